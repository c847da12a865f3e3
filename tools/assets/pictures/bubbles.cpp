#include "bubbles.h"

#include <QLinearGradient>
#include <QPainter>

#include "common/assetfiles.h"

namespace zolvar::assets {

namespace {

// The text stands high in seat 1's bubble and low in the others' (the text
// offsets of the bubbles), so the body sits at the top or at the bottom and
// the tail takes the rest.
QRectF Body(int seat) {
    return seat == 1 ? QRectF(1, 1, BubbleWidth - 2, 66) : QRectF(1, 29, BubbleWidth - 2, 66);
}

QPainterPath Tail(int seat) {
    QPainterPath tail;
    switch (seat) {
        case 1:
            tail.moveTo(36, 60);
            tail.quadTo(30, 82, 12, 94);
            tail.quadTo(46, 84, 66, 60);
            break;
        case 2:
            tail.moveTo(18, 50);
            tail.quadTo(12, 24, 2, 5);
            tail.quadTo(26, 22, 52, 36);
            break;
        default:
            tail.moveTo(46, 36);
            tail.quadTo(42, 18, 30, 2);
            tail.quadTo(56, 16, 78, 36);
            break;
    }
    tail.closeSubpath();
    return tail;
}

}  // namespace

TKeyedPicture BubblePicture(int seat) {
    QPainterPath body;
    body.addRoundedRect(Body(seat), 24, 24);
    QPainterPath shape = body.united(Tail(seat)).simplified();
    return {QSizeF(BubbleWidth, BubbleHeight), shape, QColor(BubbleKey.R, BubbleKey.G, BubbleKey.B),
            QColor(45, 45, 45), 1.5};
}

void DrawBubbleInside(QPainter& p, int seat) {
    const QRectF body = Body(seat);
    QLinearGradient fill(QPointF(0, body.top()), QPointF(0, body.bottom()));
    fill.setColorAt(0, QColor(255, 253, 238));
    fill.setColorAt(1, QColor(250, 243, 215));
    p.fillRect(QRectF(0, 0, BubbleWidth, BubbleHeight), fill);
}

}  // namespace zolvar::assets
