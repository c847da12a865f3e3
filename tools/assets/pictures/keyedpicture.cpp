/*
 * Renders a picture in two passes, smooth content and a separate coverage mask, then joins them
 * pixel by pixel. RenderKeyed lets the mask alone decide between key, rim and content, so
 * antialiasing never blends the key into the edge. CardPicture supplies the description shared by
 * card faces and backs.
 */
#include "keyedpicture.h"

#include <QPainter>
#include <QPen>

#include "common/assetfiles.h"

namespace zolvar::assets {

namespace {

QRgb Rgb(const QColor& c) {
    return qRgb(c.red(), c.green(), c.blue());
}

// Which pixels lie inside: those the shape covers at least half.
QImage InsideMask(const QPainterPath& shape, QSize pixels, int scale) {
    QImage coverage(pixels, QImage::Format_Grayscale8);
    coverage.fill(0);
    QPainter p(&coverage);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    p.fillPath(shape, Qt::white);
    return coverage;
}

}  // namespace

QImage RenderKeyed(const TKeyedPicture& picture, int scale, const TPaint& paint) {
    const QSize pixels = (picture.Size * scale).toSize();
    QImage content(pixels, QImage::Format_RGB32);
    content.fill(Qt::white);
    {
        QPainter p(&content);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                         QPainter::TextAntialiasing);
        p.scale(scale, scale);
        p.setClipPath(picture.Shape);
        // A painter callback may change the transform or replace the clip; the restore undoes both
        // before the border is drawn.
        p.save();
        paint(p);
        p.restore();
        // Half of a doubled pen falls inside the clip: a border of EdgeWidth.
        p.setPen(QPen(picture.Edge, 2 * picture.EdgeWidth));
        p.setBrush(Qt::NoBrush);
        p.drawPath(picture.Shape);
    }

    const QImage mask = InsideMask(picture.Shape, pixels, scale);
    auto inside = [&](int x, int y) {
        // Beyond the image counts as outside, so a shape that touches the picture's edge still
        // gets a rim there.
        if (x < 0 || y < 0 || x >= pixels.width() || y >= pixels.height()) return false;
        return mask.pixelColor(x, y).red() >= 128;
    };
    const QRgb key = Rgb(picture.Key);
    const QRgb edge = Rgb(picture.Edge);
    QImage result(pixels, QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            QRgb c = key;
            if (inside(x, y)) {
                const bool rim = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) ||
                                 !inside(x, y + 1);
                c = rim ? edge : (content.pixel(x, y) | 0xff000000u);
                // The game would show the table through such a pixel.
                if (c == key) c = qRgb(qRed(c), qGreen(c) ^ 1, qBlue(c));
            }
            result.setPixel(x, y, c);
        }
    }
    return result;
}

QPainterPath CardShape() {
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0, 0, CardWidth, CardHeight), 5, 5);
    return shape;
}

TKeyedPicture CardPicture() {
    return {QSizeF(CardWidth, CardHeight), CardShape(), QColor(CardKey.R, CardKey.G, CardKey.B),
            QColor(70, 70, 70), 1};
}

}  // namespace zolvar::assets
