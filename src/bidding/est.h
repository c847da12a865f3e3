#pragma once

#include <array>
#include <memory>
#include <string>

#include "bidding/suit.h"
#include "cards/card.h"
#include "cards/cardmemory.h"
#include "cards/gamemode.h"

namespace zolvar {

// A seat's hand estimates: how safe a betl or a durch would be, how strong a
// trump game is for the declarer or a defender, the chances of a hundred and
// a seven, and which two cards to lay in the talon. Every estimate starts
// again from the stored memory (through Setup, which clears all results) and
// leaves behind the talon, the four suit views of its best combination and
// its result fields, which the caller reads right after it.
//
// With Trump = 0 only the betl and durch estimates and the queries that name
// no trumps have a meaning; the trump queries then answer 0 or false.
//
// Talon: slots 1..2, 0 = no card. An estimate may leave a slot 0, and the
// caller must mend it: the trump-game estimate when the combination it keeps
// could not lay its cards (no allowed discard was possible, e.g. six small
// trumps with only tens and aces beside them); the betl estimate when a
// combination whose suit could not lay its share stays best (its score is
// then at most about 1); the durch estimate only on a hand of fewer than n
// cards. In a trump game the talon may also name trumps (x = -1 or -2),
// among them the trump card itself.
class TEst {
  public:
    TEst();
    virtual ~TEst() = default;
    TEst(const TEst&) = delete;
    TEst& operator=(const TEst&) = delete;

    std::array<std::unique_ptr<TSuit>, SuitCount + 1> Suits;  // slots 1..4
    TCardMemory Memory;
    TModeCode Mode{};                // 0 until Setup
    std::array<TCardNo, 3> Talon{};  // slots 1..2
    int Trump = 0;                   // trump suit 1..4, 0 = no trumps
    TCardNo BetlStart = 0;
    int BetlResult = 0;
    int DurchResult = 0;
    int GoodResult = 0;
    int Pts100 = 0;
    int Pts7 = 0;

    const TSuit& Suit(int suit) const { return *Suits[suit]; }

    void Setup(const TCardMemory& memory, TModeCode mode, int trump);

    // n: cards still to be laid in the talon (0, 1 or 2). Virtual so that
    // tests of the decisions can set the results they need.
    virtual int EstBetl(int n);
    virtual int EstDurch(int n);
    // Result in GoodResult, Pts100, Pts7 (Trump must be 1..4).
    virtual void EstGoodAttack(int n);
    virtual void EstGoodDefence();

    int TotalTensAces() const;
    int SuitsHeld() const;
    int Aces() const;
    int AcesOutsideTrump() const;
    int MarriagePoints() const;
    int OpenMarriagePoints() const;
    int TopRunSum() const;
    int TrumpCount() const;
    int TrumpStrength() const;
    int TrumpTensAces() const;
    bool TrumpMarriage() const;
    bool TrumpOberOrKingKnown() const;
    bool TrumpSeven() const;
    bool TrumpAce() const;
    int TrumpTopRun() const;
    int BareAcesOutsideTrump() const;
    int TotalLossPoints() const;
    // Both 0 when no card is held.
    double AvgStrength() const;
    double AvgRank() const;
    // Suits without a card are passed over; the first among equals. A suit
    // qualifies only below 8 cards, so 0 when no card is held or the hand is
    // one whole suit.
    int ShortestSuit() const;
    // The first among equals (suit 1 when no card is held).
    int LongestSuit() const;
    bool TrumpLenNoShort() const;

    std::string DescribeBetl() const;
    std::string DescribeDurch() const;
    std::string DescribeGoodAttack() const;

  private:
    using TScratch = std::array<TSuit, SuitCount + 1>;  // slots 1..4
    static TScratch MakeScratch();
    void Adopt(const TScratch& t, int a, int b);
    void HundredChance(const TScratch& t, int sum);
    void SevenChance(const TScratch& t);
    const TSuit* TrumpView() const {
        return Trump >= 1 && Trump <= SuitCount ? &Suit(Trump) : nullptr;
    }
    std::string Describe(const char* name, int result) const;
};

}  // namespace zolvar
