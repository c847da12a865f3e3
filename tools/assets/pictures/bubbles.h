#pragma once

#include "keyedpicture.h"

namespace zolvar::assets {

// The speech bubble of seat 1..3: its body where the text goes, its tail
// pointing at the seat's cards (seat 1 down and left to the human's hand,
// seat 2 left and up to the hand along the left edge, seat 3 up to the hand
// along the top).
TKeyedPicture BubblePicture(int seat);
void DrawBubbleInside(QPainter& p, int seat);

}  // namespace zolvar::assets
