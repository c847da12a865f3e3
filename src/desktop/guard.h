#pragma once

#include <QApplication>
#include <QString>
#include <exception>

class QWidget;

namespace zolvar {

// Every handler that Qt calls (menu commands, clicks, timers, frames) runs
// through Guarded: an exception never unwinds into Qt's event loop; its text
// is shown in an error box and the program goes on.

// An error message box with the main window's caption (the program's title).
void ShowError(QWidget* parent, const QString& text);

// The text of the exception being handled.
QString CurrentErrorText();

// Runs f; true when it returned normally.
template <class F>
bool Guarded(QWidget* parent, F&& f) noexcept {
    try {
        f();
        return true;
    } catch (...) {
        ShowError(parent, CurrentErrorText());
        return false;
    }
}

// The last line of defence: an exception that a handler let through is shown
// as Guarded shows it, instead of ending the program.
class TGuardedApplication : public QApplication {
  public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace zolvar
