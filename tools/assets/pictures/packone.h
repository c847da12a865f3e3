#pragma once

class QPainter;

namespace zolvar::assets {

// Pack 1, single-headed: draws the face of card 1..32 in card units (84 x 136)
// on the white ground of the card.
void DrawPackOneFace(QPainter& p, int card);

}  // namespace zolvar::assets
