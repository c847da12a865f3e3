/*
 * Paints a card back in card units, pairing one of four colour sets with one of four repeating
 * patterns. DrawBack lays the paper, clips to the rounded field, runs the chosen pattern, covers
 * its middle with the medallion, then drops the clip to draw the borders. The pattern helpers
 * leave their pens and brushes set on the painter, so whatever is drawn next must choose its own.
 */
#include "backs.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

#include "common/assetfiles.h"

namespace zolvar::assets {

namespace {

constexpr qreal W = CardWidth;
constexpr qreal H = CardHeight;
const QRectF Field(5, 5, W - 10, H - 10);

struct TBackStyle {
    QColor Ground, Light, Dark;
};

void Lattice(QPainter& p, const TBackStyle& s) {
    // Diagonal lines both ways, a dot where they cross.
    p.setPen(QPen(s.Light, 0.7));
    // Each line moves H sideways on its way down, so starts from -H to W + H are needed to fill
    // both lower corners.
    for (qreal d = -H; d < W + H; d += 7) {
        p.drawLine(QPointF(d, 0), QPointF(d + H, H));
        p.drawLine(QPointF(d, 0), QPointF(d - H, H));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(s.Light);
    for (qreal y = 0; y <= H; y += 7) {
        for (qreal x = std::fmod(y, 7.0) == 0 ? 0 : 3.5; x <= W; x += 7) {
            p.drawEllipse(QPointF(x + 3.5 * (static_cast<int>(y / 7) % 2), y), 0.9, 0.9);
        }
    }
}

void Rings(QPainter& p, const TBackStyle& s) {
    // Overlapping circles: a chain of small rosettes.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(s.Light, 0.6));
    for (qreal y = 0; y <= H + 8; y += 8) {
        for (qreal x = 0; x <= W + 8; x += 8) p.drawEllipse(QPointF(x, y), 5.6, 5.6);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(s.Dark);
    for (qreal y = 4; y <= H; y += 8) {
        // Offset by 4, each dot sits midway between four ring centres, about 5.66 from each and so
        // just outside their radius of 5.6.
        for (qreal x = 4; x <= W; x += 8) p.drawEllipse(QPointF(x, y), 1.1, 1.1);
    }
}

void Checks(QPainter& p, const TBackStyle& s) {
    // A fine tartan: broad bands of the dark shade, thin lines of the light.
    p.setPen(Qt::NoPen);
    QColor band = s.Dark;
    // The bands are translucent, so the squares where two of them cross come out darker, as in
    // woven cloth.
    band.setAlpha(150);
    p.setBrush(band);
    for (qreal x = 0; x < W; x += 12) p.drawRect(QRectF(x, 0, 5, H));
    for (qreal y = 0; y < H; y += 12) p.drawRect(QRectF(0, y, W, 5));
    p.setPen(QPen(s.Light, 0.5));
    for (qreal x = 8.5; x < W; x += 12) p.drawLine(QPointF(x, 0), QPointF(x, H));
    for (qreal y = 8.5; y < H; y += 12) p.drawLine(QPointF(0, y), QPointF(W, y));
}

void Weave(QPainter& p, const TBackStyle& s) {
    // A basket weave of short strokes.
    for (qreal y = 0; y < H; y += 6) {
        for (qreal x = 0; x < W; x += 6) {
            // Tiles alternate like a chessboard: tile (0, 0) gets level strokes, its neighbour at
            // x = 6 has the sum 1 and gets upright ones.
            const bool across = (static_cast<int>(x / 6) + static_cast<int>(y / 6)) % 2 == 0;
            p.setPen(QPen(s.Light, 0.6));
            for (qreal k = 1.5; k < 6; k += 1.5) {
                if (across) {
                    p.drawLine(QPointF(x + 0.5, y + k), QPointF(x + 5.5, y + k));
                } else {
                    p.drawLine(QPointF(x + k, y + 0.5), QPointF(x + k, y + 5.5));
                }
            }
        }
    }
}

void Medallion(QPainter& p, const TBackStyle& s) {
    const QPointF centre(W / 2, H / 2);
    // The gradient is round but the ellipse is 20 high, so its top and bottom beyond radius 16
    // stay plain Ground.
    QRadialGradient fill(centre, 16);
    fill.setColorAt(0, s.Ground.lighter(135));
    fill.setColorAt(1, s.Ground);
    p.setPen(QPen(s.Light, 1.4));
    p.setBrush(fill);
    p.drawEllipse(centre, 14, 20);
    p.setPen(QPen(s.Light, 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 11, 17);
    // A four-petalled flower in the middle.
    p.setPen(QPen(s.Dark, 0.5));
    p.setBrush(s.Light);
    for (int k = 0; k < 4; ++k) {
        p.save();
        p.translate(centre);
        p.rotate(45 + 90 * k);
        QPainterPath petal;
        petal.moveTo(0, 0);
        petal.cubicTo(2.6, -2.5, 2.6, -6.5, 0, -8);
        petal.cubicTo(-2.6, -6.5, -2.6, -2.5, 0, 0);
        p.drawPath(petal);
        p.restore();
    }
    p.setBrush(s.Dark);
    p.drawEllipse(centre, 1.6, 1.6);
}

}  // namespace

void DrawBack(QPainter& p, int design) {
    static const TBackStyle styles[] = {
        {QColor(158, 28, 40), QColor(240, 190, 180), QColor(95, 10, 20)},
        {QColor(32, 62, 145), QColor(185, 205, 245), QColor(15, 30, 85)},
        {QColor(20, 88, 58), QColor(225, 200, 120), QColor(8, 50, 30)},
        {QColor(120, 72, 36), QColor(240, 215, 170), QColor(70, 38, 15)},
    };
    // Colours and patterns are paired by number, so a further design needs a row above, a new
    // divisor here and a case below.
    const TBackStyle& s = styles[design % 4];
    p.fillRect(QRectF(0, 0, W, H), QColor(250, 248, 242));
    p.save();
    QPainterPath field;
    field.addRoundedRect(Field, 3, 3);
    // The patterns overrun the field and rely on this clip. It replaces the caller's clip until
    // the restore below.
    p.setClipPath(field);
    p.fillRect(Field, s.Ground);
    switch (design) {
        case 0:
            Lattice(p, s);
            break;
        case 1:
            Rings(p, s);
            break;
        case 2:
            Checks(p, s);
            break;
        default:
            Weave(p, s);
            break;
    }
    Medallion(p, s);
    // Without the field clip the outline keeps its full width instead of losing the outer half.
    p.restore();
    p.setPen(QPen(s.Dark, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(field);
    p.setPen(QPen(s.Ground, 0.5));
    p.drawRoundedRect(Field.adjusted(-2, -2, 2, 2), 4, 4);
}

}  // namespace zolvar::assets
