#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QSizeF>

#include <functional>

class QPainter;

namespace zolvar::assets {

// A picture that the game draws with one colour key left transparent. Inside
// `Shape` lies what the painter draws, framed by a border line; outside it
// lies the key. The silhouette is hard: no pixel mixes the key with anything,
// every pixel on the rim has the Edge colour, and no pixel inside equals the
// key. Lengths are in picture units (pixels of the picture at scale 1).
struct TKeyedPicture {
    QSizeF Size;
    QPainterPath Shape;
    QColor Key;
    QColor Edge;
    qreal EdgeWidth = 1;
};

using TPaint = std::function<void(QPainter&)>;

// Renders the picture at `scale` times its size. `paint` draws in picture
// units, clipped to the shape, onto an opaque white ground.
QImage RenderKeyed(const TKeyedPicture& picture, int scale, const TPaint& paint);

// The rounded outline of a card face or back.
QPainterPath CardShape();

// A card picture: the card outline, the green key and a dark grey rim.
TKeyedPicture CardPicture();

}  // namespace zolvar::assets
