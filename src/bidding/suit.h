#pragma once

#include <array>
#include <cstdint>

#include "cards/card.h"
#include "cards/cardmemory.h"

namespace zolvar {

// One suit of one seat's cards as its card memory knows them, with the
// judgements the hand estimates ask of it: strength, card points at risk,
// and value after laying some of its cards to the talon in a trump game, a
// betl or a durch. Plain data; an estimate owns the views it works on.
class TSuit {
  public:
    // States, by rank position.
    static constexpr int ssUnseen = 0;  // in another hand or unknown
    static constexpr int ssHeld = 1;
    static constexpr int ssGone = 2;   // played, in a talon, or laid aside here
    static constexpr int ssAside = 3;  // held, but set aside by the betl evaluation

    explicit TSuit(int suit = 0) : Suit(suit) {}

    int Suit;
    std::array<std::int32_t, RankCount + 1> States{};  // by rank position 1..8; slot 0 unused
    int Count = 0;                                     // ranks held (see ssAside below)
    std::array<TCardNo, 3> Discards{};  // laid aside by the last discard, slots 1..2; 0 = none
    TCardNo KeyCard = 0;                // the betl evaluation's lead card; 0 = none
    int Score = 0;                      // result of the last evaluation
    const TSuit* TrumpSuit = nullptr;   // not owned; nullptr when there are no trumps

    // Resets everything but Suit and TrumpSuit and reads the suit's cards:
    // a card with an owner is held when in hand, else gone.
    void Load(const TCardMemory& memory);
    // Copies everything but TrumpSuit.
    void Assign(const TSuit& other);

    // Held means state ssHeld or ssAside. Setting a rank aside keeps it in
    // Count; only Load and the discards change Count.
    bool Has(int rank) const { return States[rank] == ssHeld || States[rank] == ssAside; }
    bool HasMarriage() const { return Has(rkOber) && Has(rkKing); }
    bool OberOrKingKnown() const {
        return States[rkOber] != ssUnseen || States[rkKing] != ssUnseen;
    }
    int TensAces() const { return (Has(rkTen) ? 1 : 0) + (Has(rkAce) ? 1 : 0); }
    int Strength() const;
    int TopRun() const;
    bool UnguardedTen() const { return Has(rkTen) && !Has(rkAce) && !Has(rkOber) && !Has(rkKing); }
    int RankSum() const;
    bool BareAce() const { return Has(rkAce) && Count == 1; }
    int GoneRankSum() const;

    // Each lays aside up to n held cards, one per step; a step without a
    // candidate lays nothing aside and leaves its Discards slot 0.
    void DiscardPreferred(int n);
    void DiscardHighest(int n);
    void DiscardLowest(int n);

    // Card points the suit may cost its holder in a trump game.
    int LossPoints() const;
    // a scaled by the strength of the trump suit.
    static int TrumpScale(int a, const TSuit& trump);
    // Score: the suit's value in a trump game after laying n cards aside;
    // -100 when fewer than n cards other than tens and aces are held.
    void EvaluateDiscard(int n, const TSuit& trump, bool attack);
    // Score: the suit's safety in a betl after laying n cards aside, in
    // percent plus 1; KeyCard names the card to lead when lead is set.
    void EvalBetl(int n, bool lead);
    // Score: the suit's safety in a durch after laying n cards aside.
    void EvalDurch(int n);

  private:
    struct TBetlShape {
        int High = 0;  // highest held rank, 0 if none
        int Holes = 0;
        int Out = 0;
        int Above = 0;
        int Risky = 0;
    };
    TBetlShape BetlShape() const;
    void Credit(int v, int kind);
    void LayAside(int step, int rank);
    TCardNo LowestHeld() const;
    TCardNo HighestHeld() const;
};

// Rank weights of Strength, by rank position.
extern const std::array<int, RankCount + 1> SuitWeights;
// Ranks DiscardPreferred tries, in order: never a ten or an ace.
extern const std::array<int, 6> DiscardOrder;

struct TScaleStep {
    int Threshold, Percent;
};
extern const std::array<TScaleStep, 10> TrumpScaleSteps;

struct TBetlSafetyRow {
    int Holes, Risky, Out, Percent;
};
struct TBetlLeadSafetyRow {
    int Risky, Holes, Out, Percent;
};
struct TDurchSafetyRow {
    int Run, Out, Percent;
};
extern const std::array<TBetlSafetyRow, 30> BetlSafety;
extern const std::array<TBetlLeadSafetyRow, 7> BetlLeadSafety;
extern const std::array<TDurchSafetyRow, 3> DurchSafety;

// Round half to even.
int RoundEven(double x);

}  // namespace zolvar
