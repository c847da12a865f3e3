#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "bidding/player.h"
#include "cards/gameflek.h"
#include "cards/gamemode.h"
#include "money/bill.h"

namespace zolvar {

// The controller reaches the world outside the engine only through these
// interfaces. The desktop implements them with Qt; tests and the simulator
// with instant, scripted versions.

// The questions put to the human (seat 1). Each call blocks until answered;
// a question closed without an answer gives its preset.
class TQuestions {
  public:
    virtual ~TQuestions() = default;

    // true = "Dobrá" (the trump game stands), false = "Špatná".
    virtual bool AskSuit() = 0;
    // gmGame to gm107; pay = "Zaplatím".
    virtual TModeCode AskGood(bool& pay) = 0;
    // gmBetl or gmDurch.
    virtual TModeCode AskBad() = 0;
    virtual TFlekAnswer AskFlek(const TGameMode& mode, const TGameFlek& flek, bool canFlekSeven,
                                bool canFlekGame) = 0;
    virtual TFlekBadAnswer AskFlekBad(const TGameMode& mode, const TGameFlek& flek,
                                      bool canFlek) = 0;
};

// The controller's step timer: one shot at a time; the controller disables it
// at the start of every step and enables it to arm the next.
class TStepTimer {
  public:
    virtual ~TStepTimer() = default;

    virtual void SetInterval(int ms) = 0;
    virtual int Interval() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool Enabled() const = 0;
};

// Shows a finished hand's bill; true when the person asked for the next hand.
class TBillPresenter {
  public:
    virtual ~TBillPresenter() = default;

    virtual bool ShowBill(const TBillResult& bill) = 0;
};

// The rest of the main window that the controller drives.
class TGameHost {
  public:
    virtual ~TGameHost() = default;

    // The menu items "Nová" and "Možnosti...".
    virtual void EnableNewAndOptions(bool enabled) = 0;
    // The button on the table at (350, 350); an empty caption keeps the old one.
    virtual void ShowTableButton(bool enabled, const std::string& caption) = 0;
    virtual void HideTableButton() = 0;
    // The hint's message box, titled "Nejlepší tah".
    virtual void ShowHint(const std::string& text) = 0;
    // A message box with an error icon.
    virtual void ShowError(const std::string& text, const std::string& caption) = 0;
    // Lets pending user-interface work run, then waits 300 ms (instant in
    // tests and the simulator).
    virtual void ProcessPendingAndPause() = 0;
};

// Runs a card choice that takes long (the strong level's) away from the
// controller's thread: the desktop on a thread of its own, so that the window
// keeps drawing. Without a runner the controller chooses at once.
class TDecisionRunner {
  public:
    virtual ~TDecisionRunner() = default;
    // Starts work, at most one at a time; done gets its card later, on the
    // controller's thread.
    virtual void Start(std::function<TCardNo(const std::atomic<bool>& stop)> work,
                       std::function<void(TCardNo)> done) = 0;
    // Stops a running work and waits for its end; its done is never called.
    virtual void Cancel() = 0;
};

}  // namespace zolvar
