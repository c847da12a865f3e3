#pragma once

#include <functional>
#include <memory>

#include "bidding/player.h"
#include "cards/card.h"
#include "game/gameio.h"

namespace zolvar {

class TGame;
class TTable;

// Plays the human's seat with a computer player's decisions, through the
// human's own path: clicks on his hand box, presses of the table button and
// answers to the questions. It decides with a seat of its own that sees what
// the human's seat knows (his hand, his card memory and the talon he laid
// last) and keeps the estimates of its own decisions, so it decides as a
// computer in seat 1 would:
// - the trump card of ChooseTrump (at the strong level, its search);
// - on confirming it, the game of ChooseGame and the talon that the game
//   would lay (a bad game: the trump card is clicked back first);
// - after taking the talon for a bad game, ChooseBadGame and its talon;
// - AnswerSuit, AnswerFlek and AnswerFlekBad for the questions;
// - its seat's ChooseCard in play (a betl's first lead is the one its
//   estimate left; the hint's when the person chose the game). It never lays
//   its cards down.
// Switched off, it passes the questions on to the person's own and does
// nothing by itself: the desktop's "Hrát za mě" switches it.
class TAutoPlayer : public TQuestions {
  public:
    // person: the questions put to the person while it is off (null: every
    // question gets its preset). pressButton presses the table button as the
    // person would and answers false when the button is hidden or disabled.
    // random: its game's random source, for its seat's card choice.
    TAutoPlayer(TTable& table, TQuestions* person, std::function<bool()> pressButton,
                TRandom& random);
    ~TAutoPlayer() override;
    TAutoPlayer(const TAutoPlayer&) = delete;
    TAutoPlayer& operator=(const TAutoPlayer&) = delete;

    // The controller, made with this as its questions.
    void Attach(TGame& game) { game_ = &game; }

    // Off when made.
    bool Active() const { return active_; }
    // Switched on, it decides afresh: the person may have played on while it
    // was off.
    void SetActive(bool active);

    // When the game waits for the human and no card moves: makes his next
    // click or presses the button. False when there was nothing to do (not
    // his turn, cards on their way, the button not yet enabled, or off).
    // A host calls it whenever the controller comes to rest.
    bool Step();

    bool AskSuit() override;
    TModeCode AskGood(bool& pay) override;
    TModeCode AskBad() override;
    TFlekAnswer AskFlek(const TGameMode& mode, const TGameFlek& flek, bool canFlekSeven,
                        bool canFlekGame) override;
    TFlekBadAnswer AskFlekBad(const TGameMode& mode, const TGameFlek& flek, bool canFlek) override;

  private:
    // What it decided when the game and the talon were chosen together.
    struct TPlan {
        bool Made = false;
        TModeCode Mode{};
        bool Pay = false;
        TTalonCards Talon{};
        TCardMask Hand = 0;  // the cards it was made for, the trump card among them
    };

    bool Ready() const;
    bool PlansBadGame() const;
    TPlayer& Seat();
    bool PlanAsHatter(TCardNo trumpCard, bool search);
    void PlanBadGame();
    bool PlanTrump();
    bool ChooseTrump();
    bool LayTalon();
    bool TakeTalon();
    bool PlayCard();
    bool Click(TCardNo card);
    bool PressButton();

    TTable& table_;
    TQuestions* person_;
    std::function<bool()> pressButton_;
    TGame* game_ = nullptr;
    bool active_ = false;
    std::unique_ptr<TPlayer> seat_;
    TPlan plan_;
    // The trump card it chose, and for which of the game's hands.
    struct TTrumpPlan {
        int Deal = 0;
        TCardNo Card = 0;
    };
    TTrumpPlan trump_;
};

}  // namespace zolvar
