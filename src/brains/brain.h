#pragma once

#include <array>

#include "cards/card.h"
#include "cards/cardmemory.h"
#include "cards/gameflek.h"
#include "cards/gamemode.h"
#include "cards/legalmoves.h"
#include "cards/trick.h"
#include "common/log.h"
#include "common/random.h"

namespace zolvar {

// The side a brain plays for, from the declarer's seat (Setup).
enum TRole : int {
    rlNone = 0,            // not set up: a brain that only judges or answers
    rlDeclarer = 1,        // the brain plays the declarer's cards
    rlAfterDeclarer = 2,   // the defender who plays right after the declarer
    rlBeforeDeclarer = 3,  // the other defender, who plays right before him
};

// A brain chooses the card a computer player lays to the current trick. It
// works on a copy of the seat's card memory, lives for one decision, and
// chooses among candidates through scored offers. The base class answers the
// questions every strategy asks; descendants add the strategies.
class TBrain {
  public:
    // The card choice draws from random (Offer, RandomLegal).
    TBrain(int seat, TRandom& random);
    virtual ~TBrain() = default;

    TBrain(const TBrain&) = delete;
    TBrain& operator=(const TBrain&) = delete;

    int Compass;  // own seat; 0 for a brain that only judges tricks
    int Declarer = 0;
    TRole Role = rlNone;
    int Partner = 0;   // the other defender; 0 for the declarer
    int Opponent = 0;  // the declarer; 0 for the declarer
    TLegalMoves LegalMoves;
    TCardMemory Memory;
    const TGameMode* Mode;  // borrowed from the controller
    int Trump = 0;          // trump suit 1..4
    const TGameFlek* Flek;  // borrowed
    const TTricks* Tricks;  // borrowed: the tricks of the hand so far
    int BestScore = 0;
    TCardNo BestCard = 0;
    TLog Log;  // never activated
    TRandom& Random;

    void SetGame(const TGameMode& mode, int trumpSuit);
    void Assign(const TCardMemory& memory, const TGameMode& mode, int trumpSuit);
    void Setup(const TCardMemory& memory, const TGameMode& mode, const TTricks& tricks,
               const TGameFlek& flek, int declarer, int trumpSuit);

    // The strategies leave their choice in BestCard, as a rule through Offer.
    virtual void PlayAsDeclarer() {}
    virtual void PlayAsDefender() {}
    virtual TCardNo HighestLegal(int suit) const;
    virtual TCardNo LowestLegal(int suit) const;
    virtual bool MayHold(int suit, int seat) const;
    // Computes the legal moves, runs the strategy and falls back to a random
    // legal card when the strategy chose none or an illegal one.
    virtual TCardNo ChooseCard();

    // Replaces BestCard at random when the score is high enough: two above the
    // best always wins, equal wins 10 times in 21, lower never.
    void Offer(int score, TCardNo card);
    TCardNo RandomLegal();

    // Strength of a card within its suit in the mode's rank order, and back.
    bool TrumpGame() const { return Mode->IsTrumpGame(); }
    int LevelOf(TCardNo card) const { return CardStrength(card, TrumpGame()); }
    int RankAtLevel(int level) const { return TrumpGame() ? PowerRank(level) : level; }
    TCardNo CardAtLevel(int suit, int level) const { return MakeCard(suit, RankAtLevel(level)); }

    bool Holds(TCardNo card) const { return Memory.Holds(Compass, card); }
    bool IsMine(TCardNo card) const { return Memory[card].Owner == Compass; }
    int GoneBy(TCardNo card) const;
    bool IsLive(TCardNo card) const;
    bool IsOut(TCardNo card) const { return IsLive(card) && !Holds(card); }

    bool HoldsAce(int suit) const { return Holds(MakeCard(suit, rkAce)); }
    bool HoldsKing(int suit) const { return Holds(MakeCard(suit, rkKing)); }
    bool HoldsOber(int suit) const { return Holds(MakeCard(suit, rkOber)); }
    bool HoldsUnter(int suit) const { return Holds(MakeCard(suit, rkUnter)); }
    bool HoldsEight(int suit) const { return Holds(MakeCard(suit, rkEight)); }
    bool HoldsSeven(int suit) const { return Holds(MakeCard(suit, rkSeven)); }
    static bool IsAce(TCardNo card) { return CardRank(card) == rkAce; }
    static bool IsTen(TCardNo card) { return CardRank(card) == rkTen; }
    static bool IsOber(TCardNo card) { return CardRank(card) == rkOber; }

    int CountIn(int suit) const { return Memory.CountIn(Compass, suit); }
    bool HasSuit(int suit) const { return CountIn(suit) > 0; }
    int MineCount(int suit) const;
    int DealtCount(int suit) const;
    int GoneCount(int suit) const;
    int LiveCount(int suit) const { return RankCount - GoneCount(suit); }
    int OutCount(int suit) const { return LiveCount(suit) - CountIn(suit); }

    TCardNo HighestLive(int suit) const;
    TCardNo LowestLive(int suit) const;
    TCardNo MyHighest(int suit) const;
    TCardNo MyLowest(int suit) const;
    bool HoldsMaster(int suit) const;
    int RunFrom(int suit, TCardNo card) const;
    int TopWinners(int suit) const { return RunFrom(suit, HighestLive(suit)); }
    int TotalTopWinners() const;
    int LiveAboveMyLowest(int suit) const;
    int LiveBelowMyHighest(int suit) const;
    bool SuitIsSure(int suit) const;
    bool OthersSure(int suit) const;
    bool CanClaim() const;

    // Trick number 0 means the current trick.
    TTrickEntry PlayAt(int position, int trick) const { return Tricks->GetEntry(position, trick); }
    std::array<TTrickEntry, 3> TwoPlays(int trick) const;    // slots 1..2
    std::array<TTrickEntry, 4> ThreePlays(int trick) const;  // slots 1..3
    int PositionIn(int seat, int trick) const { return Tricks->PositionOf(seat, trick); }
    TCardNo VoidProof(int suit, int seat) const;
    TCardNo LastPlayedIn(int seat, int suit) const;
    static bool SameSuit(TCardNo a, TCardNo b, TCardNo c = 0);
    TCardNo BetterCard(TCardNo winning, TCardNo card) const;
    int TrickWinner(const TTrick& trick) const;

  private:
    // What Tricks points to before a hand's situation is given: no tricks.
    TTricks noTricks_;

    // The extreme card of a suit among those that pass the filter.
    template <typename Pred>
    TCardNo Strongest(int suit, Pred pred) const;
    template <typename Pred>
    TCardNo Weakest(int suit, Pred pred) const;
};

inline int Max(int a, int b) {
    return a > b ? a : b;
}

}  // namespace zolvar
