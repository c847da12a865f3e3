#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <optional>

#include "settings/gamesetting.h"

class QWidget;

namespace zolvar {

// The main window's place as the settings keep it.

// Sides beyond this are no window's.
inline constexpr int MaxWindowSide = 16384;
// Of a window put back at its place, at least this square lies on a screen.
inline constexpr int MinVisible = 64;

// Where the window is now: its normal geometry (the inside, menu and table,
// also while maximised or full screen) and whether it is maximised.
TWindowPlace PlaceOf(const QWidget& window);

// The geometry to give the window back, or nullopt for the default window:
// no place kept, a side below the minimum or above MaxWindowSide, or not a
// MinVisible square of it on any of the screens.
std::optional<QRect> RestorableGeometry(const TWindowPlace& place, QSize minimum,
                                        const QList<QRect>& screens);

}  // namespace zolvar
