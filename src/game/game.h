#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bidding/player.h"
#include "cards/card.h"
#include "cards/gameflek.h"
#include "cards/gamemode.h"
#include "cards/legalmoves.h"
#include "cards/pack.h"
#include "cards/talon.h"
#include "cards/trick.h"
#include "common/log.h"
#include "game/gamecontext.h"
#include "game/gameio.h"
#include "game/gameobserver.h"
#include "game/gamerecord.h"
#include "game/history.h"
#include "money/bill.h"
#include "money/moneylog.h"
#include "settings/gamesetting.h"
#include "settings/gamestats.h"
#include "strong/strongseat.h"
#include "table/table.h"
#include "table/waves.h"

namespace zolvar {

enum TGameState : std::uint8_t {
    gsUnknown = 0,
    gsSleep = 1,
    gsSelectTrump = 2,
    gsTrumpSelected = 3,
    gsTalonForBad = 4,
    gsTalonForGood = 5,
    gsAfterTalonForBad = 6,
    gsAfterTalonForGood = 7,
    gsBadsuit = 8,
    gsCompTalon = 9,
    gsCompBadTalon = 10,
    gsCompBadSuit = 11,
    gsSuitQuestion = 12,
    gsBeforeGoodQuestion = 13,
    gsBeforeGoodQuestion2 = 14,
    gsGoodQuestion = 15,
    gsBadQuestion = 16,
    gsWaitTalon = 17,
    gsBeforePlay = 18,
    gsPlay = 19,
    gsTrick = 20,
    gsCaught = 21,
    gsBill = 22,
    gsNext = 23,
    gsSkipped = 24,
    gsShown = 25,
};

// What the step timer waits for before the next step: nothing, one of the
// delays of the settings, or a second.
enum TTimerKind : int {
    tkAtOnce = 0,
    tkTrump = 1,
    tkTalon = 2,
    tkBubble = 3,
    tkLastBubble = 4,
    tkCard = 5,
    tkTrick = 6,
    tkSecond = 7,
};

// " State = " and the state's name; "state not found!" for 17, 25 and any
// value outside the states.
std::string StateName(int state);

// The program seeds the context's random source from the clock when it
// creates the controller; tests and the simulator keep their own seed.
enum class TSeeding { FromClock, Keep };

// The game controller: one hand at a time, driven by four events (the step
// timer, the end of a card box's animations, a click on the human's card, the
// table button). Each step does its work and arms the next trigger. The
// controller owns the pack, the seats, the talon, the tricks, the mode and the
// flek record; it borrows the table, the questions, the timer, the bill
// window, the main window, the history and its context: the settings
// (credits, prices, delays, names), the statistics, the money log and the
// random source.
class TGame {
  public:
    TGame(TTable& table, TQuestions& questions, TStepTimer& timer, TBillPresenter& bill,
          TGameHost& host, THandHistory& history, TGameContext& context, TSeeding seeding);
    ~TGame();
    TGame(const TGame&) = delete;
    TGame& operator=(const TGame&) = delete;

    // The sound player (null = silent) and the listener (null = none).
    void SetWaves(TWaves* waves) { waves_ = waves; }
    void SetObserver(TGameObserver* observer) { observer_ = observer; }
    // The runner of the strong level's choices (null = at once).
    void SetDecisionRunner(TDecisionRunner* runner) { decisions_ = runner; }
    // A seat's level from the next hand on instead of the settings' (the
    // simulator's matches); plStandard.. or -1 to follow the settings again.
    void SetSeatLevel(int compass, int level) { seatLevels_[Slot(compass)] = level; }
    // A choice of the strong level runs on the decision runner.
    bool Thinking() const { return thinking_; }
    // Lets the runner choose the card of the seat on turn at its level other
    // than standard (standard settles ties) and hands it to use while the
    // seat is still to lay it; false when there is no runner to do it, or
    // the seat plays standard, or a choice runs already.
    bool ThinkFor(TCardNo standard, std::function<void(TCardNo)> use);
    // The same for a hatter's game and talon: use gets the seat's bid at
    // its level, standard settling ties; it is the caller's to check that the
    // bid is still wanted.
    bool ThinkBid(TPlayer& seat, TCardNo trumpCard, const TStrongBid& standard,
                  std::function<void(const TStrongBid&)> use);
    // The same for a hatter's trump card, from the seven cards it has seen.
    bool ThinkTrump(TPlayer& seat, TCardNo standard, std::function<void(TCardNo)> use);
    // Counts the hands begun, a record's included: what was decided for one
    // is no longer wanted in the next, even for the same cards.
    int Deals() const { return deals_; }
    // Hears every line of the game log, which itself is never activated.
    std::function<void(const std::string&)> OnLog;

    // Events. The front calls TimerTimer when the step timer fires and
    // HumanButtonClick when the table button is pressed; the card boxes call
    // the animation handlers, the human's hand box the click while enabled.
    void TimerTimer();
    void HumanCardAnimated();
    void CompCardAnimated();
    void DropAnimated();
    void TrickAnimated();
    void TrumpAnimated();
    void HumanCardClick(TCardNo card);
    void HumanButtonClick();
    // A key on the table (the drawing machine's OnKey): the arrows move the
    // highlight over HumanChoices; Enter chooses the card under it as a
    // click on it does, or presses the table button when that is all there
    // is to press. The first key only shows the highlight.
    void TableKey(TTableKey key);

    // Menu commands. New: "Nová". LayDown: "Vyložit karty" for whoever
    // declares, with the main window's refusal. Hint: "Najít tah".
    void New();
    void LayDown();
    void Hint();
    // Lays the declarer's cards down when his cards decide the rest; false
    // when it may not happen now.
    bool ShowCards();
    // The card the seat on turn would lay.
    TCardNo FindBestMove();
    TPlayer& SeatPlayer(int compass) { return Seat(compass); }
    // The seat's choices at its level.
    TStrongSeat& StrongSeat(int compass) { return *strongSeats_[Slot(compass)]; }
    // Opens a game record and starts its deal. A record that cannot be read
    // or is not valid throws EZolvarError before anything changes.
    void LoadRecord(const std::filesystem::path& file);
    // Starts a checked deal as LoadRecord does.
    void PlayDeal(const TRecordDeal& deal);
    // Writes the current deal's record; returns the name written.
    std::filesystem::path SaveRecord(const std::string& fileName) const;

    // Helpers the steps share.
    std::string StateName() const { return zolvar::StateName(state_); }
    // The delay of the kind and one millisecond more; immediate: at once.
    void SetTimer(TTimerKind kind, bool immediate = false);
    void EnableHumanClick();
    void DisableHumanClick();
    void ShowButton(bool enabled, const std::string& caption);
    void HideButton();
    // The table button is shown and enabled.
    bool ButtonReady() const { return buttonShown_ && buttonEnabled_; }
    void SortHumanHand(THand& hand) const;

    // What a hand is at.
    TGameState State() const { return state_; }
    const TGameMode& Mode() const { return mode_; }
    const TGameFlek& Flek() const { return flek_; }
    int Hatter() const { return hatter_; }
    int Turn() const { return turn_; }
    int DeclarerSeat() const { return declarer_->Compass; }
    TCardNo TrumpCard() const { return trumpCard_; }
    const TTalon& Talon() const { return talon_; }
    const TTricks& Tricks() const { return tricks_; }
    // The answers given so far in this trump game's flek rounds.
    const std::vector<TFlekStep>& FlekSteps() const { return flekSteps_; }
    // Those of the betl's or durch's rounds now running.
    const std::vector<TFlekBadStep>& FlekBadSteps() const { return badSteps_; }
    // A betl or durch the hatter announced, nobody taking it over.
    bool HattersOwnBadGame() const;
    const TPack& Pack() const { return pack_; }
    const TPlayer& Player(int compass) const { return *players_[Slot(compass)]; }
    const std::string& DealRecord() const { return dealRecord_; }
    bool HumanClickEnabled() const;
    // The cards that a click of the human acts on now, in table order: his
    // hand's from the left, then the trump card laid aside.
    std::vector<TCardNo> HumanChoices() const;

  private:
    // Seeds before anything that draws a number is made.
    struct TSeed {
        TSeed(TRandom& random, TSeeding seeding);
    };

    static std::size_t Slot(int compass) { return static_cast<std::size_t>(compass); }
    TPlayer& Seat(int compass) { return *players_[Slot(compass)]; }
    std::array<const THand*, 4> Hands() const;
    int TrumpSuit() const { return CardSuit(trumpCard_); }
    void Log(const std::string& text);
    void LogHandler(const char* name);
    void LogMode();
    void PlaySound(int category);
    void StartHand();

    // The start of a hand.
    void Init();
    void Deal();
    void DealTo(TPlayer& seat, int count);

    // The bidding.
    void SelectTrump();
    // A computer hatter lays card aside for trumps and chooses its game.
    void HatterShowsTrump(TCardNo card);
    void HatterBids(const TStrongBid& bid);
    void ShowHands();
    void HumanTrumpClick(TCardNo card);
    void HumanConfirmsTrump();
    void HumanTalonClick(TCardNo card);
    bool TalonClickActs(TCardNo card) const;
    void HumanConfirmsTalon();
    void CompLaysTrump();
    void CompDiscards();
    void CompBadDiscards();
    void SuitQuestion();
    void TakeTalon();
    void AnnounceGood();
    void GoodQuestion();
    // Applies the answer of the seat on turn in a trump game's flek round.
    void GoodAnswer(const TFlekAnswer& answer);
    void BadQuestion();
    // The same in a betl's or durch's round, a take-over included.
    void BadAnswer(const TFlekBadAnswer& answer);
    void EndBidding(TGameState next);
    void ShowLabels();

    // The play and the end of a hand.
    void StartPlay();
    void FirstTrick();
    void Play();
    void SelectCard(TCardNo card);
    void PlayCardAnimated();
    // Lets the runner choose the card of a computer player of a level
    // other than standard; false when it chooses at once.
    bool Think();
    // Runs work on the decision runner while seat thinks, then done; false
    // when it cannot (as ThinkFor).
    bool ThinkAside(TPlayer& seat, std::function<void(const std::atomic<bool>&)> work,
                    std::function<void()> done);
    // ThinkAside for a choice: use gets what think found, standard when it
    // was stopped.
    template <class T>
    bool ThinkChoice(TPlayer& seat, const T& standard,
                     std::function<T(const std::atomic<bool>&)> think,
                     std::function<void(const T&)> use) {
        // The worker's answer; the runner hands over only a card.
        auto chosen = std::make_shared<T>(standard);
        return ThinkAside(
            seat,
            [chosen, think = std::move(think)](const std::atomic<bool>& stop) {
                *chosen = think(stop);
            },
            [chosen, use = std::move(use)] { use(*chosen); });
    }
    void StopThinking();
    void TrickCollected();
    bool BetlLost() const;
    bool DurchLost() const;
    void EndOfHand();
    void ClearTable();

    // The cards the human's seat may lay now.
    TLegalMoves HumanMoves() const;
    // Hands HumanChoices to the keyboard's highlight; called wherever they
    // may change.
    void OfferChoices();

    TSeed seed_;
    TTable& table_;
    TQuestions& questions_;
    TStepTimer& timer_;
    TBillPresenter& bill_;
    TGameHost& host_;
    THandHistory& history_;
    TGameContext& context_;
    TGameSetting& setting_;
    TGameStats& stats_;
    TMoneyLog& moneyLog_;
    TWaves* waves_ = nullptr;
    TGameObserver* observer_ = nullptr;
    TDecisionRunner* decisions_ = nullptr;
    std::array<int, 4> seatLevels_{-1, -1, -1, -1};
    bool thinking_ = false;

    TLog log_;
    TGameState state_ = gsUnknown;
    TGameMode mode_;
    TGameFlek flek_;
    std::vector<TFlekStep> flekSteps_;
    std::vector<TFlekBadStep> badSteps_;
    int hatter_;
    int deals_ = 0;
    TPack pack_;
    std::array<std::unique_ptr<TPlayer>, 4> players_;          // by Compass, slot 0 empty
    std::array<std::unique_ptr<TStrongSeat>, 4> strongSeats_;  // beside players_
    TPlayer* human_;
    TPlayer* hatterPlayer_;
    TPlayer* declarer_;
    // Whose talon the seat taking it for a bad game gets: the hatter's after
    // "Špatná", the betl declarer's when a betl is taken over for durch.
    TPlayer* talonGiver_;
    TCardNo trumpCard_ = 0;
    bool buttonShown_ = false;
    bool buttonEnabled_ = false;
    TTalon talon_;
    TTricks tricks_;
    int turn_ = 0;
    std::string dealRecord_;
};

}  // namespace zolvar
