/*
 * Draws the four suit signs as vector shapes and supplies the colours that go with each suit.
 * DrawSuitSign moves and scales the painter so that a unit box falls on the wanted place, and the
 * shape functions then work in that box without knowing the final size. Each shape is built from
 * back to front, so the order of its drawing calls decides what is hidden. The painter's state is
 * saved and restored around the whole sign, which lets the shapes change pen and brush freely.
 */
#include "suitsigns.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace zolvar::assets {

namespace {

// Every sign is drawn in a box from -1 to 1 on both axes, y pointing down.

QPen Outline(const QColor& c, qreal width = 0.07) {
    // The width is in box units and scales with the sign: 0.07 on a sign 17 tall becomes 0.07 *
    // 8.5, about 0.6 card units. Small and large signs thus keep the same proportions.
    QPen pen(c, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

void Heart(QPainter& p) {
    QPainterPath h;
    // The outline starts at the bottom tip, climbs the left side to the notch at (0, -0.6) and
    // comes down the right side with the x values mirrored. A change to one half needs the same
    // change in the other.
    h.moveTo(0, 0.96);
    h.cubicTo(-0.3, 0.62, -0.9, 0.22, -0.9, -0.3);
    h.cubicTo(-0.9, -0.72, -0.62, -0.94, -0.36, -0.94);
    h.cubicTo(-0.16, -0.94, -0.04, -0.82, 0, -0.6);
    h.cubicTo(0.04, -0.82, 0.16, -0.94, 0.36, -0.94);
    h.cubicTo(0.62, -0.94, 0.9, -0.72, 0.9, -0.3);
    h.cubicTo(0.9, 0.22, 0.3, 0.62, 0, 0.96);

    QRadialGradient fill(QPointF(-0.3, -0.45), 1.5);
    fill.setColorAt(0, QColor(250, 80, 80));
    fill.setColorAt(0.55, QColor(214, 24, 36));
    fill.setColorAt(1, QColor(150, 8, 22));
    p.setPen(Outline(QColor(110, 0, 12)));
    p.setBrush(fill);
    p.drawPath(h);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawEllipse(QPointF(-0.45, -0.5), 0.17, 0.11);
}

void Bell(QPainter& p) {
    const QPointF centre(0, 0.14);
    const qreal r = 0.8;
    const QColor line(105, 55, 0);

    // The loop it hangs by.
    p.setPen(Outline(line, 0.07));
    p.setBrush(QColor(235, 180, 40));
    p.drawEllipse(QPointF(0, -0.76), 0.16, 0.13);

    QRadialGradient fill(QPointF(-0.3, -0.2), 1.3);
    fill.setColorAt(0, QColor(255, 238, 140));
    fill.setColorAt(0.5, QColor(240, 185, 35));
    fill.setColorAt(1, QColor(185, 110, 0));
    p.setBrush(fill);
    // The ball reaches up to 0.14 - 0.8 = -0.66 and the loop down to -0.63, so drawing the ball
    // second hides the join.
    p.drawEllipse(centre, r, r);

    // The red band round its middle, two rings of rivets above.
    QPainterPath ball;
    ball.addEllipse(centre, r, r);
    // The band is drawn out to x = -1 and 1, wider than the ball, and the clip cuts it to the
    // round edge. The restore lifts the clip again before the rivets and the slit.
    p.save();
    p.setClipPath(ball);
    p.setPen(Outline(line, 0.05));
    p.setBrush(QColor(205, 35, 30));
    QPainterPath band;
    band.moveTo(-1, -0.02);
    band.quadTo(0, 0.14, 1, -0.02);
    band.lineTo(1, 0.26);
    band.quadTo(0, 0.42, -1, 0.26);
    band.closeSubpath();
    p.drawPath(band);
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 60, 0));
    // The square term sets the outer rivets a little lower: x = 0.45 gives y = -0.2395, x = 0.15
    // gives -0.2755.
    for (qreal x : {-0.45, -0.15, 0.15, 0.45})
        p.drawEllipse(QPointF(x, -0.28 + 0.2 * x * x), 0.06, 0.06);

    // The slit with its round ends.
    p.setPen(Outline(QColor(60, 30, 0), 0.09));
    p.drawLine(QPointF(-0.3, 0.64), QPointF(0.3, 0.64));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 30, 0));
    p.drawEllipse(QPointF(-0.33, 0.64), 0.09, 0.09);
    p.drawEllipse(QPointF(0.33, 0.64), 0.09, 0.09);

    // The band has painted over the inner half of the ball's outline at both sides, so the outline
    // is drawn once more without a fill.
    p.setPen(Outline(line));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawEllipse(QPointF(-0.38, -0.28), 0.16, 0.1);
}

void Leaf(QPainter& p) {
    QPainterPath leaf;
    leaf.moveTo(0, -1.0);
    leaf.cubicTo(0.2, -0.72, 0.86, -0.5, 0.86, 0.0);
    leaf.cubicTo(0.86, 0.42, 0.5, 0.62, 0.0, 0.42);
    leaf.cubicTo(-0.5, 0.62, -0.86, 0.42, -0.86, 0.0);
    leaf.cubicTo(-0.86, -0.5, -0.2, -0.72, 0, -1.0);

    const QColor line(10, 70, 25);
    // The stalk first, so the blade covers its top.
    QPainterPath stalk;
    stalk.moveTo(0, 0.3);
    stalk.cubicTo(0.02, 0.6, 0.05, 0.8, 0.18, 0.98);
    p.setPen(Outline(line, 0.15));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stalk);

    QRadialGradient fill(QPointF(-0.3, -0.3), 1.5);
    fill.setColorAt(0, QColor(130, 210, 100));
    fill.setColorAt(0.5, QColor(50, 150, 60));
    fill.setColorAt(1, QColor(15, 95, 35));
    p.setPen(Outline(line));
    p.setBrush(fill);
    p.drawPath(leaf);

    // Veins.
    p.setPen(Outline(QColor(20, 90, 30), 0.05));
    p.drawLine(QPointF(0, 0.4), QPointF(0, -0.8));
    for (qreal y : {-0.5, -0.2, 0.1}) {
        // Side veins get longer further down, where the blade is wider: 0.42 at y = -0.5, 0.495 at
        // -0.2 and 0.57 at 0.1.
        const qreal reach = 0.42 + 0.25 * (y + 0.5);
        p.drawLine(QPointF(0, y + 0.15), QPointF(reach, y - 0.08));
        p.drawLine(QPointF(0, y + 0.15), QPointF(-reach, y - 0.08));
    }
}

void Acorn(QPainter& p) {
    const QColor line(70, 38, 8);
    QPainterPath stalk;
    stalk.moveTo(0, 0.5);
    stalk.cubicTo(0.02, 0.7, 0.06, 0.85, 0.2, 0.98);
    p.setPen(Outline(line, 0.15));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stalk);

    QPainterPath nut;
    nut.moveTo(0, -1.0);
    nut.cubicTo(0.32, -0.94, 0.56, -0.5, 0.52, 0.1);
    // The flat base at y = 0.1 lies below the cup's rim, so the cup drawn later covers it, as it
    // does the top of the stalk.
    nut.lineTo(-0.52, 0.1);
    nut.cubicTo(-0.56, -0.5, -0.32, -0.94, 0, -1.0);
    QLinearGradient nutFill(QPointF(-0.5, 0), QPointF(0.5, 0));
    nutFill.setColorAt(0, QColor(250, 205, 100));
    nutFill.setColorAt(0.45, QColor(225, 150, 45));
    nutFill.setColorAt(1, QColor(160, 90, 20));
    p.setPen(Outline(line));
    p.setBrush(nutFill);
    p.drawPath(nut);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawEllipse(QPointF(-0.22, -0.45), 0.08, 0.22);

    QPainterPath cup;
    cup.moveTo(-0.64, -0.06);
    cup.cubicTo(-0.68, 0.42, -0.32, 0.62, 0, 0.62);
    cup.cubicTo(0.32, 0.62, 0.68, 0.42, 0.64, -0.06);
    cup.cubicTo(0.3, 0.06, -0.3, 0.06, -0.64, -0.06);
    QLinearGradient cupFill(QPointF(-0.6, 0), QPointF(0.6, 0));
    cupFill.setColorAt(0, QColor(160, 130, 60));
    cupFill.setColorAt(1, QColor(95, 70, 25));
    // The pen is still off from the highlight, so this lays down the fill alone. The outline waits
    // until after the hatch, which would otherwise cross it.
    p.setBrush(cupFill);
    p.drawPath(cup);
    // The cup's scales: a cross-hatch.
    p.save();
    p.setClipPath(cup);
    p.setPen(Outline(QColor(70, 45, 10), 0.05));
    // The lines overshoot the cup on purpose and the clip trims them. Each step draws one line
    // falling to the right and its mirror falling to the left.
    for (qreal d = -1.4; d <= 1.4; d += 0.22) {
        p.drawLine(QPointF(d - 0.8, -0.2), QPointF(d + 0.2, 0.8));
        p.drawLine(QPointF(d + 0.8, -0.2), QPointF(d - 0.2, 0.8));
    }
    p.restore();
    p.setPen(Outline(line));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cup);
}

}  // namespace

void DrawSuitSign(QPainter& p, int suit, QPointF centre, qreal height) {
    p.save();
    // Translate has to come before scale, or the centre would be multiplied by the scale too. Half
    // the height is the factor because the box is 2 units tall.
    p.translate(centre);
    p.scale(height / 2, height / 2);
    switch (suit) {
        case 1:
            Heart(p);
            break;
        case 2:
            Bell(p);
            break;
        case 3:
            Leaf(p);
            break;
        default:
            Acorn(p);
            break;
    }
    p.restore();
}

// The values fill Main, Dark and Pale by position. A suit outside 1 to 3 gets the acorn's colours,
// matching the fallback in DrawSuitSign.
TSuitColors SuitColors(int suit) {
    switch (suit) {
        case 1:
            return {QColor(200, 30, 40), QColor(170, 15, 30), QColor(253, 236, 230)};
        case 2:
            return {QColor(232, 172, 40), QColor(170, 90, 0), QColor(253, 244, 220)};
        case 3:
            return {QColor(45, 135, 60), QColor(20, 105, 40), QColor(234, 246, 228)};
        default:
            return {QColor(150, 95, 40), QColor(115, 65, 20), QColor(245, 236, 222)};
    }
}

}  // namespace zolvar::assets
