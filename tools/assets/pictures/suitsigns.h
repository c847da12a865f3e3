#pragma once

#include <QColor>
#include <QPointF>

class QPainter;

namespace zolvar::assets {

// The four German suit signs, by suit 1..4: heart ("Červená"), bell ("Kule"),
// leaf ("Zelená"), acorn ("Žaludy").

// Draws the sign upright with its centre at `centre`, `height` tall (about
// 0.9 of that wide).
void DrawSuitSign(QPainter& p, int suit, QPointF centre, qreal height);

// The suit's colours: Main for robes and fills, Dark for lines and indices,
// Pale for tinted grounds.
struct TSuitColors {
    QColor Main, Dark, Pale;
};
TSuitColors SuitColors(int suit);

}  // namespace zolvar::assets
