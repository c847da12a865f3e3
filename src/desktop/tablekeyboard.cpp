#include "desktop/tablekeyboard.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <algorithm>

#include "desktop/qtpictures.h"

namespace zolvar {

std::optional<TTableKey> TableKeyOf(const QKeyEvent& event) {
    // Enter and the arrows of the number pad count as the others.
    if ((event.modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) != Qt::NoModifier) {
        return std::nullopt;
    }
    for (const TTableKeyBinding& binding : TableKeys) {
        if (binding.Key != event.key()) continue;
        // Held down, Enter chooses once: a repeat would take the choice back,
        // or lay the next card as well.
        if (binding.Command == kyChoose && event.isAutoRepeat()) return std::nullopt;
        return binding.Command;
    }
    return std::nullopt;
}

void PaintCardMarker(QPainter& painter, const QRect& card) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    double inset = 0;
    for (const TMarkerBand& band : MarkerBands) {
        // A pen runs along the middle of its path.
        const double edge = inset + band.Width / 2.0;
        const double radius = std::max(0.0, MarkerRadius - edge);
        QPen pen(ToQColor(band.Color), band.Width);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.drawRoundedRect(QRectF(card).adjusted(edge, edge, -edge, -edge), radius, radius);
        inset += band.Width;
    }
    painter.restore();
}

}  // namespace zolvar
