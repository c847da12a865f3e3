#pragma once

class QPainter;

namespace zolvar::assets {

// Card back `design` (index into BackFiles of common/assetfiles.h), in card
// units.
void DrawBack(QPainter& p, int design);

}  // namespace zolvar::assets
