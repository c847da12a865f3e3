#pragma once

class QPainter;

namespace zolvar::assets {

// The upright figures of pack 1 in their frame, in card units: rank 5 the
// unter (suit sign at the bottom), 6 the ober (suit sign held up high), 7 the
// king (crowned).
void DrawFigure(QPainter& p, int suit, int rank);

}  // namespace zolvar::assets
