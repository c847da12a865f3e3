#pragma once

#include <memory>

#include "desktop/gamecommands.h"
#include "game/game.h"

namespace zolvar {

class TMainForm;

// The game controller as the main window drives it: built from the window's
// table, questions, step timer, bill and history windows and sound player.
class TDesktopGame : public TGameCommands {
  public:
    // The program seeds from the clock; tests keep the seed they set.
    explicit TDesktopGame(TMainForm& form, TSeeding seeding = TSeeding::FromClock);

    void New() override { game_.New(); }
    void ShowCards() override { game_.ShowCards(); }
    void FindBestMove() override { game_.FindBestMove(); }
    void HumanButtonClick() override { game_.HumanButtonClick(); }
    void TimerTimer() override { game_.TimerTimer(); }
    void SetAutoplay(bool on) override { autoplay_ = on; }

    TGame& Game() { return game_; }

  private:
    TGame game_;
    bool autoplay_ = false;
};

std::unique_ptr<TGameCommands> MakeDesktopGame(TMainForm& form);

}  // namespace zolvar
