/*
 * Turns a window's geometry into the place the settings keep, and checks a kept place against size
 * limits and the present screens before it is used again.
 */
#include "desktop/windowplace.h"

#include <QWidget>

namespace zolvar {

TWindowPlace PlaceOf(const QWidget& window) {
    const Qt::WindowStates state = window.windowState();
    const bool normal = !(state & (Qt::WindowMaximized | Qt::WindowFullScreen));
    // While maximised or full screen, geometry() is the enlarged rectangle; normalGeometry() is
    // the one to return to.
    const QRect rect = normal ? window.geometry() : window.normalGeometry();
    return {rect.x(), rect.y(), rect.width(), rect.height(), (state & Qt::WindowMaximized) != 0};
}

std::optional<QRect> RestorableGeometry(const TWindowPlace& place, QSize minimum,
                                        const QList<QRect>& screens) {
    if (place.Width < minimum.width() || place.Height < minimum.height() ||
        place.Width > MaxWindowSide || place.Height > MaxWindowSide) {
        return std::nullopt;
    }
    // Far off every screen the sum would overflow; such a place is off them.
    constexpr int Far = 1 << 24;
    if (place.Left < -Far || place.Left > Far || place.Top < -Far || place.Top > Far) {
        return std::nullopt;
    }
    const QRect rect(place.Left, place.Top, place.Width, place.Height);
    for (const QRect& screen : screens) {
        // Each screen is judged by itself: a window showing 40 pixels of its width on each of two
        // screens is refused. With no screens the answer is nullopt.
        const QRect seen = rect.intersected(screen);
        if (seen.width() >= MinVisible && seen.height() >= MinVisible) return rect;
    }
    return std::nullopt;
}

}  // namespace zolvar
