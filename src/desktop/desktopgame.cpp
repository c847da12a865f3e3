#include "desktop/desktopgame.h"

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
      autoPlayer_(*form.Table(), &form.Questions(),
                  [&form] {
                      QPushButton& button = form.Button();
                      if (button.isHidden() || !button.isEnabled()) return false;
                      button.click();
                      return true;
                  }),
      game_(*form.Table(), autoPlayer_, form.GameTimer(), form.BillForm(), form, form.History(),
            seeding) {
    autoPlayer_.Attach(game_);
    game_.SetWaves(&form.Waves());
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
    if (!TalonBegun()) autoPlayer_.SetActive(true);
    AutoplayTick();
    autoplayTimer_.start();
}

bool TDesktopGame::TalonBegun() const {
    const TGameState state = game_.State();
    return (state == gsTalonForBad || state == gsTalonForGood) && game_.Talon().Count > 0 &&
           !autoPlayer_.Active();
}

void TDesktopGame::AutoplayTick() {
    autoplayTimer_.setInterval(std::max(MinAutoplayMs, EffectiveDelays(GameSetting.Delays).Card));
    if (!autoplay_) return;
    if (!autoPlayer_.Active()) {
        if (TalonBegun()) return;
        autoPlayer_.SetActive(true);
    }
    autoPlayer_.Step();
}

std::unique_ptr<TGameCommands> MakeDesktopGame(TMainForm& form) {
    return std::make_unique<TDesktopGame>(form);
}

}  // namespace zolvar
