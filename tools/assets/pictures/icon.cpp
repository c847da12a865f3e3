#include "icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

#include "suitsigns.h"

namespace zolvar::assets {

namespace {

// Drawn in a square of Side units, scaled to the wanted size.
constexpr qreal Side = 256;
constexpr qreal CardW = 96;
constexpr qreal CardH = 150;

void DrawTable(QPainter& p) {
    QRadialGradient felt(QPointF(Side * 0.45, Side * 0.4), Side * 0.6);
    felt.setColorAt(0, QColor(40, 160, 60));
    felt.setColorAt(1, QColor(0, 100, 20));
    p.setPen(QPen(QColor(0, 70, 15), 6));
    p.setBrush(felt);
    p.drawRoundedRect(QRectF(8, 8, Side - 16, Side - 16), 48, 48);
}

// One card, rotated by `angle` degrees about a point below the fan. The cards
// in front hide the right of those behind, so the sign sits to the left on
// all but the front card.
void DrawCard(QPainter& p, qreal angle, int suit, bool front) {
    p.save();
    p.translate(Side / 2, Side * 0.92);
    p.rotate(angle);
    const QRectF card(-CardW / 2, -CardH - 30, CardW, CardH);
    p.setPen(QPen(QColor(60, 60, 60), 4));
    p.setBrush(QColor(252, 250, 244));
    p.drawRoundedRect(card, 10, 10);
    // At menu sizes only a big sign reads.
    if (front) {
        DrawSuitSign(p, suit, card.center() + QPointF(0, -4), 62);
    } else {
        DrawSuitSign(p, suit, card.topLeft() + QPointF(27, 42), 40);
    }
    p.restore();
}

}  // namespace

QImage RenderIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    p.scale(size / Side, size / Side);
    DrawTable(p);
    // Leaf, bell, heart from the back of the fan to the front.
    constexpr std::array<std::pair<qreal, int>, 3> fan = {{{-24, 3}, {0, 2}, {24, 1}}};
    for (const auto& [angle, suit] : fan) DrawCard(p, angle, suit, suit == fan.back().second);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace zolvar::assets
