#pragma once

// The controller's fronts for a run without a window (the simulator, tests):
// a step timer that fires when the runner says so, a main window that only
// records what the controller shows on it, and the runner's step.

#include <string>
#include <vector>

#include "game/gameio.h"

namespace zolvar {

class TGame;
class TTable;

// Fires only when StepHeadless finds it armed; the interval is kept for
// whoever wants to read it, never waited for.
class TInstantTimer : public TStepTimer {
  public:
    void SetInterval(int ms) override { interval_ = ms; }
    int Interval() const override { return interval_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    bool Enabled() const override { return enabled_; }

  private:
    int interval_ = 0;
    bool enabled_ = false;
};

// The main window as the controller sees it, without the window: the menu
// items' and the table button's state, the messages it would show, and a
// pause that does not wait.
class TInstantHost : public TGameHost {
  public:
    void EnableNewAndOptions(bool enabled) override { MenuEnabled = enabled; }
    void ShowTableButton(bool enabled, const std::string& caption) override;
    void HideTableButton() override { ButtonVisible = false; }
    void ShowHint(const std::string& text) override { Hints.push_back(text); }
    void ShowError(const std::string& text, const std::string& caption) override;
    void ProcessPendingAndPause() override { ++Pauses; }

    // What a person could press now.
    bool ButtonReady() const { return ButtonVisible && ButtonEnabled; }

    bool MenuEnabled = true;
    bool ButtonVisible = false;
    bool ButtonEnabled = false;
    std::string Caption;
    std::vector<std::string> Hints;
    std::vector<std::string> Errors;  // caption ": " text
    int Pauses = 0;
};

// One step of a run without a window: a frame while cards move, else the
// timer's shot when it is armed. False when neither is due: the game then
// waits for the human, or rests until "Nová".
bool StepHeadless(TGame& game, TTable& table, TInstantTimer& timer);

}  // namespace zolvar
