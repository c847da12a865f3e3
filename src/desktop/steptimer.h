#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

#include "game/gameio.h"

class QWidget;

namespace zolvar {

// The controller's step timer (`GameTimer`): a repeating timer that the
// controller disables at the start of each step. Errors of a step are shown
// in a message box over the main window.
class TQtStepTimer : public QObject, public TStepTimer {
    Q_OBJECT

  public:
    explicit TQtStepTimer(QWidget* errorParent);

    void SetInterval(int ms) override;
    int Interval() const override { return timer_.interval(); }
    // Enabling a running timer changes nothing.
    void SetEnabled(bool enabled) override;
    bool Enabled() const override { return timer_.isActive(); }

    std::function<void()> OnTimer;

    // One tick, as the timer gives it.
    void Fire();

  private:
    QWidget* errorParent_;
    QTimer timer_;
};

}  // namespace zolvar
