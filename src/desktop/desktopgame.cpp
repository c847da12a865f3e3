/*
 * Ties the game controller to the main window's parts and puts an autoplayer between the
 * controller's questions and the person's dialogs. In demo mode a timer also ticks, for the moves
 * that no question asks for. Both paths switch the autoplayer on through TakeOverIfDue, which
 * holds back while a talon the person has begun is unfinished.
 */
#include "desktop/desktopgame.h"

#include <QApplication>
#include <QPushButton>
#include <algorithm>

#include "desktop/billform.h"
#include "desktop/guard.h"
#include "desktop/mainform.h"
#include "desktop/questions.h"
#include "desktop/steptimer.h"
#include "settings/gamesetting.h"

namespace zolvar {

namespace {

// The demo's least pause between two looks, so that a pace of 0 does not spin.
constexpr int MinAutoplayMs = 50;

}  // namespace

TDesktopGame::TDesktopGame(TMainForm& form, TSeeding seeding)
    : form_(form),
      autoPlayer_(
          *form.Table(), &form.Questions(),
          [&form] {
              QPushButton& button = form.Button();
              // isHidden() asks about the button's own state, so it still counts as pressable
              // while the window around it is not shown. False tells the autoplayer that nothing
              // was pressed.
              if (button.isHidden() || !button.isEnabled()) return false;
              button.click();
              return true;
          },
          form.Context().Random),
      decisions_(&form),
      game_(*form.Table(), *this, form.GameTimer(), form.BillForm(), form, form.History(),
            form.Context(), seeding) {
    autoPlayer_.Attach(game_);
    game_.SetWaves(&form.Waves());
    game_.SetDecisionRunner(&decisions_);
    QObject::connect(&autoplayTimer_, &QTimer::timeout, &autoplayTimer_,
                     [this] { Guarded(&form_, [this] { AutoplayTick(); }); });
}

void TDesktopGame::SetAutoplay(bool on) {
    autoplay_ = on;
    if (!on) {
        autoPlayer_.SetActive(false);
        autoplayTimer_.stop();
        return;
    }
    // The first look comes now rather than after a whole interval, and it sets the interval that
    // start() then uses.
    AutoplayTick();
    autoplayTimer_.start();
}

// True while the person is partway through the talon: a talon state, at least one card put there,
// and the autoplayer not in charge. An empty talon does not count, so the demo may take over that
// choice from its start.
bool TDesktopGame::TalonBegun() const {
    const TGameState state = game_.State();
    return (state == gsTalonForBad || state == gsTalonForGood) && game_.Talon().Count > 0 &&
           !autoPlayer_.Active();
}

void TDesktopGame::AutoplayTick() {
    // Read anew on each tick, so a changed pace takes effect without restarting the demo. An
    // effective card delay of 20 gives 50 ms, one of 300 stays 300.
    autoplayTimer_.setInterval(
        std::max(MinAutoplayMs, EffectiveDelays(form_.Context().Setting.Delays).Card));
    if (!autoplay_) return;
    // A question the person is answering stays his; the demo goes on after it.
    if (QApplication::activeModalWidget() != nullptr) return;
    TakeOverIfDue();
    // Still inactive here when a begun talon held the takeover back; the next tick tries again.
    if (autoPlayer_.Active()) autoPlayer_.Step();
}

void TDesktopGame::TakeOverIfDue() {
    if (autoplay_ && !autoPlayer_.Active() && !TalonBegun()) autoPlayer_.SetActive(true);
}

bool TDesktopGame::AskSuit() {
    TakeOverIfDue();
    return autoPlayer_.AskSuit();
}

TModeCode TDesktopGame::AskGood(bool& pay) {
    TakeOverIfDue();
    return autoPlayer_.AskGood(pay);
}

TModeCode TDesktopGame::AskBad() {
    TakeOverIfDue();
    return autoPlayer_.AskBad();
}

TFlekAnswer TDesktopGame::AskFlek(const TGameMode& mode, const TGameFlek& flek, bool canFlekSeven,
                                  bool canFlekGame) {
    TakeOverIfDue();
    return autoPlayer_.AskFlek(mode, flek, canFlekSeven, canFlekGame);
}

TFlekBadAnswer TDesktopGame::AskFlekBad(const TGameMode& mode, const TGameFlek& flek,
                                        bool canFlek) {
    TakeOverIfDue();
    return autoPlayer_.AskFlekBad(mode, flek, canFlek);
}

std::unique_ptr<TGameCommands> MakeDesktopGame(TMainForm& form) {
    return std::make_unique<TDesktopGame>(form);
}

}  // namespace zolvar
