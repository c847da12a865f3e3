#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "bidding/answers.h"
#include "bidding/bidsituation.h"
#include "bidding/est.h"
#include "cards/card.h"
#include "cards/cardmemory.h"
#include "cards/gameflek.h"
#include "cards/gamemode.h"
#include "cards/hand.h"
#include "cards/talon.h"
#include "cards/trick.h"
#include "common/log.h"
#include "common/random.h"
#include "money/bill.h"
#include "settings/gamesetting.h"

namespace zolvar {

// One seat at the table: its hand, what it knows of the cards, its hand
// estimate and the marriage points the bill credits to it, and the bidding
// decisions of a computer player. The human's seat is the same class; the
// controller runs some decisions for it only for their effect on the
// marriage points.
class TPlayer {
  public:
    // random: the game's random source, for the card choice; est: the
    // estimate the seat judges with (a plain TEst when null).
    TPlayer(int compass, TRandom& random, std::unique_ptr<TEst> est = nullptr);

    ~TPlayer();
    TPlayer(const TPlayer&) = delete;
    TPlayer& operator=(const TPlayer&) = delete;

    TLog Log;  // never activated
    // Names the seat's log and its brains' log in the folder.
    void SetLogDir(const std::filesystem::path& dir);
    int Compass;
    THand Hand;
    TCardMemory Memory;
    std::unique_ptr<TEst> Est;
    int Marriages = 0;
    bool HasTrumpMarriage = false;
    int TalonRankSum = 0;  // rank positions of the last two cards laid to the talon
    // The level the game plays the seat at, and the prices the strong level
    // weighs the hand with; the controller sets both as a hand begins.
    TPlayerLevel Level = plStandard;
    TBillPrices Prices;
    // The betl or durch in play is one the hatter announced himself, nobody
    // taking it over; the table sets it as play begins.
    bool HattersBadGame = false;
    // The answers of a trump game's flek rounds, in order; the table sets
    // them as play begins.
    std::vector<TFlekStep> FlekSteps;
    // The estimates behind the last ChooseGame or AnswerSuit, for a reader
    // of the code in a debugger; written nowhere.
    std::string Diagnosis;

    // Bookkeeping. Reset leaves Marriages to the next count.
    void Reset();
    void ReceiveCard(TCardNo card);
    void TakeCard(TCardNo card);
    void Remember(TCardNo card, int owner, TCardState state);
    void MarkTalon(const TTalon& talon);
    void ForgetTalon();
    bool HoldsCard(TCardNo card) const { return Memory.Holds(Compass, card); }
    bool HoldsMarriage(int suit) const;
    void CountMarriages(TCardNo trumpCard);
    // A seat's line of a game record: card numbers separated by single
    // blanks. Throws EZolvarError on a malformed number, leaving the hand as
    // it was.
    void LoadHandText(const std::string& text);
    std::string HandText() const;

    // Decisions of the bidding.
    TCardNo ChooseTrump() const;
    // What the hatter knows as it chooses trumps: the first seven cards.
    TTrumpSituation TrumpSituation() const;
    TModeCode ChooseGame(const TGameMode& mode, TCardNo trumpCard, bool& pay);
    // A computer hatter's game and talon at the standard level: ChooseGame
    // and the talon it leaves.
    TStrongBid StandardBid(const TGameMode& mode, TCardNo trumpCard);
    // What the hatter knows as it chooses; trumpCard may lie aside already.
    TBidSituation BidSituation(TCardNo trumpCard) const;
    // The talon TalonChoice lays for the bid's game from now on; the
    // standard level's bid needs none.
    void Plan(const TStrongBid& bid) { planned_ = {bid.Mode, bid.Talon}; }
    // The two cards the seat lays for the game it announced (mode; the trump
    // card when that is a trump game), from the estimate that ran last. In a
    // trump game a slot left empty or naming the trump card gets the weakest
    // card that may be laid.
    TTalonCards TalonChoice(const TGameMode& mode, TCardNo trumpCard) const;
    // Lays TalonChoice: out of the hand, recorded in the talon.
    TTalonCards ChooseTalon(const TGameMode& mode, TCardNo trumpCard);
    TModeCode ChooseBadGame(const TGameMode& mode);
    // A betl declarer's estimate of the cards he holds now, whose lead his
    // first standard card is.
    void EstimateBetl();
    bool AnswerSuit();
    TFlekAnswer AnswerFlek(const TGameMode& mode, TCardNo trumpCard, bool canFlekSeven,
                           bool canFlekGame, const TGameFlek& flek, int declarer);
    TFlekBadAnswer AnswerFlekBad(const TGameMode& mode, int declarer, bool canFlek,
                                 const TGameFlek& flek);
    // What the seat knows as it answers in a trump game's flek round; flek
    // as the turn opened it, steps the answers given before.
    TFlekSituation FlekSituation(const TGameMode& mode, TCardNo trumpCard, const TGameFlek& flek,
                                 bool canFlekSeven, bool canFlekGame, int declarer,
                                 const std::vector<TFlekStep>& steps) const;
    // The same in a betl's or durch's flek rounds; hattersOwn: the hatter
    // announced the game and nobody took it over.
    TFlekBadSituation FlekBadSituation(const TGameMode& mode, const TGameFlek& flek, bool canFlek,
                                       int declarer, bool hattersOwn,
                                       const std::vector<TFlekBadStep>& steps) const;

    // The card of the standard level the seat lays to the current trick (a
    // computer's move or the human's hint): a betl declarer's first lead from
    // the estimate, else the choice of a brain made for the mode.
    TCardNo ChooseCard(const TGameMode& mode, TCardNo trumpCard, const TTricks& tricks,
                       const TGameFlek& flek, int declarer);

    // Steps of the decisions above.
    bool PreferBetl(const TGameMode& mode, TCardNo trumpCard);
    bool FlekGame(const TGameMode& mode, const TGameFlek& flek, int declarer);
    bool FlekSeven(const TGameMode& mode, const TGameFlek& flek, int declarer);
    bool SevenAgainstOK(const TGameFlek& flek) const;

  private:
    TRandom& random_;
    // The talon of the bid Plan keeps, for that bid's game.
    struct TPlannedTalon {
        TModeCode Mode{};
        TTalonCards Cards{};
    };
    TPlannedTalon planned_;
    std::filesystem::path logDir_;
    void SetupEst(TModeCode mode, int trump) { Est->Setup(Memory, mode, trump); }
    void TakeMarriages();
    TCardNo WeakestDiscard(TCardNo trumpCard, const TTalonCards& chosen) const;
};

}  // namespace zolvar
