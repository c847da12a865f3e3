#pragma once

// The keyboard at the card table: its keys, and the painting of its highlight.

#include <QtCore/qnamespace.h>
#include <array>
#include <optional>

#include "table/dxmachine.h"

class QKeyEvent;
class QPainter;
class QRect;

namespace zolvar {

// The keys of the card table and what each does there; the manual lists
// them. Tab, Qt's own, leads on to the table's button.
struct TTableKeyBinding {
    Qt::Key Key;
    TTableKey Command;
};
inline constexpr std::array<TTableKeyBinding, 5> TableKeys = {{
    {Qt::Key_Left, kyLeft},
    {Qt::Key_Right, kyRight},
    {Qt::Key_Return, kyChoose},
    {Qt::Key_Enter, kyChoose},
    {Qt::Key_Space, kyChoose},
}};

// The table's key of a press without Ctrl, Alt or Shift; none for any other,
// nor for a repeat of a held Enter or Space.
std::optional<TTableKey> TableKeyOf(const QKeyEvent& event);

// The highlight's bands just inside the edge of the card's place.
void PaintCardMarker(QPainter& painter, const QRect& card);

}  // namespace zolvar
