#pragma once

#include <QTimer>
#include <memory>

#include "desktop/decisionthread.h"
#include "desktop/gamecommands.h"
#include "game/autoplayer.h"
#include "game/game.h"

namespace zolvar {

class TMainForm;

// The game controller as the main window drives it: built from the window's
// table, questions, step timer, bill and history windows and sound player.
// The questions reach the person's dialogs through the autoplayer, which in
// demo mode answers them and plays the human's seat itself.
class TDesktopGame : public TGameCommands, private TQuestions {
  public:
    // The program seeds from the clock; tests keep the seed they set.
    explicit TDesktopGame(TMainForm& form, TSeeding seeding = TSeeding::FromClock);

    void New() override { game_.New(); }
    void LayDown() override { game_.LayDown(); }
    void Hint() override { game_.Hint(); }
    void HumanButtonClick() override { game_.HumanButtonClick(); }
    void TimerTimer() override { game_.TimerTimer(); }
    void LoadRecord(const std::filesystem::path& file) override { game_.LoadRecord(file); }
    std::filesystem::path SaveRecord(const std::string& fileName) override {
        return game_.SaveRecord(fileName);
    }
    // Off at once; on from the next question or click. A talon the person has
    // begun to choose stays his until it is laid.
    void SetAutoplay(bool on) override;

    TGame& Game() { return game_; }
    const TAutoPlayer& AutoPlayer() const { return autoPlayer_; }

  private:
    bool TalonBegun() const;
    void AutoplayTick();
    // Demo mode switched on takes over here at the latest: a question put
    // right after the person laid his talon is the demo's.
    void TakeOverIfDue();

    bool AskSuit() override;
    TModeCode AskGood(bool& pay) override;
    TModeCode AskBad() override;
    TFlekAnswer AskFlek(const TGameMode& mode, const TGameFlek& flek, bool canFlekSeven,
                        bool canFlekGame) override;
    TFlekBadAnswer AskFlekBad(const TGameMode& mode, const TGameFlek& flek, bool canFlek) override;

    TMainForm& form_;
    TAutoPlayer autoPlayer_;
    // Outlives the controller, which stops its thinking as it goes.
    TThreadDecisionRunner decisions_;
    TGame game_;
    bool autoplay_ = false;
    // While the demo runs: looks for the human's next move at the pace of a
    // computer's card.
    QTimer autoplayTimer_;
};

std::unique_ptr<TGameCommands> MakeDesktopGame(TMainForm& form);

}  // namespace zolvar
