/*
 * Keeps a window for each dialog number and brings the current one to the front. Numbers outside 1
 * to 9 are ignored or answer null, and a destroyed window reads as null through its QPointer.
 */
#include "desktop/activedialog.h"

namespace zolvar {

void TActiveDialog::Register(int number, QWidget* window) {
    if (number > adNone && static_cast<std::size_t>(number) < Slots) {
        windows_[static_cast<std::size_t>(number)] = window;
    }
}

QWidget* TActiveDialog::Window(int number) const {
    if (number <= adNone || static_cast<std::size_t>(number) >= Slots) return nullptr;
    return windows_[static_cast<std::size_t>(number)];
}

bool TActiveDialog::Refocus() const {
    QWidget* window = Window(current_);
    if (window == nullptr || !window->isVisible()) return false;
    window->raise();
    window->activateWindow();
    return true;
}

}  // namespace zolvar
