/*
 * Wraps a repeating QTimer whose timeouts run the handler held in OnTimer, inside Guarded.
 */
#include "desktop/steptimer.h"

#include "desktop/guard.h"

namespace zolvar {

TQtStepTimer::TQtStepTimer(QWidget* errorParent) : errorParent_(errorParent) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &TQtStepTimer::Fire);
}

void TQtStepTimer::SetInterval(int ms) {
    timer_.setInterval(std::max(ms, 0));
}

void TQtStepTimer::SetEnabled(bool enabled) {
    // start() on a running QTimer would begin its interval anew, so a repeated enable must not
    // reach it.
    if (enabled == timer_.isActive()) return;
    if (enabled) {
        timer_.start();
    } else {
        timer_.stop();
    }
}

void TQtStepTimer::Fire() {
    if (!OnTimer) return;
    // Called through a copy, so that a handler may replace OnTimer while it runs.
    auto handler = OnTimer;
    Guarded(errorParent_, handler);
}

}  // namespace zolvar
