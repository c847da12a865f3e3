// The threshold tests of the bidding, each at its threshold and a step
// beside it. Every row changes a base record of facts and states the value
// worked out by hand; the base is chosen so that no other term moves.

#include "bidding/bidrules.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "bidding/seattext.h"
#include "support/memorytext.h"

namespace zolvar {
namespace {

using namespace bidrules;

// Everything a row may touch lies here, so that Check can copy it whole and the rule's lambda can
// pick what it passes on: Concede gets f alone, DefenderFlekSeven gets f, mode, flek and seat.
struct TCase {
    TBidFacts f;
    TGameMode mode;
    TGameFlek flek;
    int marriages = 0;  // the seat's Marriages
    // GameFlekFirst is set against this number: in the rows 1 stands for the other defender and 2
    // for the seat itself.
    int seat = 2;
};

struct TRow {
    // Labels shorten the fact names: TC is TrumpCount, TTA is TrumpTensAces and TOKK is
    // TrumpOberOrKingKnown. The label is printed when the row fails, so it should name the facts
    // that were changed.
    const char* label;
    std::function<void(TCase&)> change;
    int expected;  // a value, or 0/1 for a rule
};

// Runs each row on its own copy of base, so a change never reaches the next row and the order of
// the rows does not matter. EXPECT_EQ lets the remaining rows run after a failure.
template <typename Rule>
void Check(const TCase& base, const std::vector<TRow>& rows, Rule rule) {
    for (const TRow& row : rows) {
        TCase c = base;
        row.change(c);
        EXPECT_EQ(rule(c), row.expected) << row.label;
    }
}

// For rows that test the base as it stands. Check calls change unconditionally, and an empty
// std::function would throw.
void None(TCase&) {}

// ---- ChooseGame: conceding ("Zaplatím") and PreferBetl ----

TEST(BidRulesTest, Concede) {
    // Four separate rules lead to a 1 here: a GoodResult of at most 20; a net result of -40 or
    // less after losses; both marriage fields 0 with a GoodResult of at most 25; and a weak hand.
    // The base misses each: 60 is above both limits, the net result is 60 - (10 + 7) = 43, and its
    // trumps are too good for the weak hand.
    TCase base;  // no rule holds
    base.f.GoodResult = 60;
    base.f.TotalLossPoints = 10;
    base.f.OpenMarriagePoints = 20;
    base.f.MarriagePoints = 20;
    base.f.TrumpTensAces = 1;
    base.f.TrumpCount = 5;
    base.f.TotalTensAces = 4;
    Check(base,
          {
              {"base", None, 0},
              {"GoodResult 20", [](TCase& c) { c.f.GoodResult = 20; }, 1},
              {"GoodResult 21", [](TCase& c) { c.f.GoodResult = 21; }, 0},
              // 50 - (loss + Round(20 / 3) = 7) <= -40 from loss 83 on.
              {"loss 83",
               [](TCase& c) {
                   // GoodResult 50 clears the limits of 20 and 25, so the net result alone
                   // decides: 50 - (83 + 7) = -40.
                   c.f.GoodResult = 50;
                   c.f.TotalLossPoints = 83;
               },
               1},
              {"loss 82",
               [](TCase& c) {
                   // 50 - (82 + 7) = -39, one point short of conceding.
                   c.f.GoodResult = 50;
                   c.f.TotalLossPoints = 82;
               },
               0},
              // Round(80 / 3) = 27, not 26: from loss 63 on.
              {"open 80, loss 63",
               [](TCase& c) {
                   c.f.GoodResult = 50;
                   c.f.OpenMarriagePoints = 80;
                   c.f.TotalLossPoints = 63;
               },
               1},
              {"open 80, loss 62",
               [](TCase& c) {
                   // 50 - (62 + 27) = -39.
                   c.f.GoodResult = 50;
                   c.f.OpenMarriagePoints = 80;
                   c.f.TotalLossPoints = 62;
               },
               0},
              {"no marriages anywhere, GoodResult 25",
               [](TCase& c) {
                   // The limit rises from 20 to 25 when both marriage fields are 0. TrumpTensAces
                   // stays 1, so the weak hand rule cannot be the one that answers.
                   c.f.OpenMarriagePoints = 0;
                   c.f.MarriagePoints = 0;
                   c.f.GoodResult = 25;
               },
               1},
              {"no marriages anywhere, GoodResult 26",
               [](TCase& c) {
                   c.f.OpenMarriagePoints = 0;
                   c.f.MarriagePoints = 0;
                   c.f.GoodResult = 26;
               },
               0},
              {"open 20, own 0, GoodResult 25",
               [](TCase& c) {
                   // Twenty open points are enough to bring the limit back to 20, so 25 no longer
                   // concedes; the net result is 25 - 17 = 8.
                   c.f.MarriagePoints = 0;
                   c.f.TrumpTensAces = 0;  // keeps the last rule off through TC 5
                   c.f.GoodResult = 25;
               },
               0},
          },
          [](const TCase& c) { return Concede(c.f) ? 1 : 0; });

    // GoodResult stays 60, which keeps the other rules quiet, so the 1 comes from this rule. Each
    // row below breaks one of its four conditions and expects 0: all four are needed together.
    TCase weak = base;  // the last rule: TTA 0, TC 4, no marriage, 3 tens and aces
    weak.f.TrumpTensAces = 0;
    weak.f.TrumpCount = 4;
    weak.f.MarriagePoints = 0;
    weak.f.TotalTensAces = 3;
    Check(weak,
          {
              {"weak", None, 1},
              {"TTA 1", [](TCase& c) { c.f.TrumpTensAces = 1; }, 0},
              {"TC 5", [](TCase& c) { c.f.TrumpCount = 5; }, 0},
              {"marriage 20", [](TCase& c) { c.f.MarriagePoints = 20; }, 0},
              {"tens and aces 4", [](TCase& c) { c.f.TotalTensAces = 4; }, 0},
          },
          [](const TCase& c) { return Concede(c.f) ? 1 : 0; });
}

// A 1 needs a large enough x, enough open points (40 pass, 20 do not), and a hand not too strong
// in trumps, aces or tens. From 100 open points on x no longer matters, but the limits on trumps
// and aces stay.
TEST(BidRulesTest, PreferBetl) {
    // x = open + 90 - GoodResult = 60 + 90 - 30 = 120: just enough.
    TCase base;
    base.f.OpenMarriagePoints = 60;
    base.f.GoodResult = 30;
    base.f.TrumpCount = 4;
    base.f.Aces = 1;
    base.f.TotalTensAces = 3;
    // The second argument is the trump suit, and it sets the x that is needed: 120 for suit 2, 115
    // for suit 1.
    auto trump2 = [](const TCase& c) { return PreferBetl(c.f, 2) ? 1 : 0; };
    auto hearts = [](const TCase& c) { return PreferBetl(c.f, 1) ? 1 : 0; };
    Check(base,
          {
              {"x 120", None, 1},
              {"x 119", [](TCase& c) { c.f.GoodResult = 31; }, 0},
              {"open 20",
               [](TCase& c) {
                   // x is 20 + 90 + 100 = 210, far above the limit, so the refusal comes from the
                   // open points alone.
                   c.f.OpenMarriagePoints = 20;
                   c.f.GoodResult = -100;
               },
               0},
              {"open 40, x 120",
               [](TCase& c) {
                   // x stays at 40 + 90 - 10 = 120, so this row shows that 40 open points pass.
                   c.f.OpenMarriagePoints = 40;
                   c.f.GoodResult = 10;
               },
               1},
              // Below 100 open points: a long trump suit with an ace keeps the game.
              {"TC 5, an ace", [](TCase& c) { c.f.TrumpCount = 5; }, 0},
              {"TC 5, no ace",
               [](TCase& c) {
                   // Without an ace five trumps are still allowed; the row with six trumps is
                   // refused even then.
                   c.f.TrumpCount = 5;
                   c.f.Aces = 0;
               },
               1},
              {"aces 3", [](TCase& c) { c.f.Aces = 3; }, 0},
              {"aces 2", [](TCase& c) { c.f.Aces = 2; }, 1},
              {"tens and aces 6", [](TCase& c) { c.f.TotalTensAces = 6; }, 0},
              {"tens and aces 5", [](TCase& c) { c.f.TotalTensAces = 5; }, 1},
              {"TC 6, no ace",
               [](TCase& c) {
                   c.f.TrumpCount = 6;
                   c.f.Aces = 0;
               },
               0},
          },
          trump2);
    // The same base with suit 1 as trumps: 60 + 90 - 35 = 115 passes here, though it would be
    // refused for suit 2.
    Check(base,
          {
              {"hearts, x 115", [](TCase& c) { c.f.GoodResult = 35; }, 1},
              {"hearts, x 114", [](TCase& c) { c.f.GoodResult = 36; }, 0},
          },
          hearts);

    // 100 open points: true whatever x when at most 2 aces and TC below 6.
    TCase all = base;
    all.f.OpenMarriagePoints = 100;
    all.f.GoodResult = 200;  // x = -10
    // The last row is the control: at 80 open points x counts again, and 80 + 90 - 200 = -30 is
    // too small.
    Check(all,
          {
              {"open 100", None, 1},
              {"open 100, aces 2, TC 5",
               [](TCase& c) {
                   // Five trumps with an ace are refused below 100 open points; here it takes a
                   // sixth trump or a third ace.
                   c.f.Aces = 2;
                   c.f.TrumpCount = 5;
               },
               1},
              {"open 100, TC 6", [](TCase& c) { c.f.TrumpCount = 6; }, 0},
              {"open 100, aces 3", [](TCase& c) { c.f.Aces = 3; }, 0},
              {"open 80", [](TCase& c) { c.f.OpenMarriagePoints = 80; }, 0},
          },
          trump2);
}

// ---- The declarer's game flek ----

// TC 3 with ten and ace of trumps and TOKK: nothing of the TC-based terms
// applies, g = 0 + 90 - 0 - 0 - 0 = 90.
TCase DeclarerBase(int tc) {
    // AvgStrength 10.0, TopRunSum 3, Aces 1 and TotalTensAces 2 sit at values whose terms still
    // give 0 with three trumps, so a row sees the term it moves and nothing else. SuitsHeld 4 and
    // ShortestCount 2 keep the short suit terms off. With tc 4, 5 or 6 the deductions for that
    // length come on top.
    TCase c;
    c.f.GoodResult = 0;
    c.f.MarriagePoints = 0;
    c.f.OpenMarriagePoints = 0;
    c.f.AvgStrength = 10.0;
    c.f.TopRunSum = 3;
    c.f.TrumpCount = tc;
    c.f.TrumpTensAces = 2;
    c.f.TrumpOberOrKingKnown = true;
    c.f.TrumpAce = true;
    c.f.TrumpMarriage = true;
    c.f.Aces = 1;
    c.f.TotalTensAces = 2;
    c.f.SuitsHeld = 4;
    c.f.ShortestCount = 2;
    return c;
}

// The marriages argument comes from the case and not from the facts: c.marriages and
// f.MarriagePoints are separate inputs, and rows move one without the other.
int Limit(const TCase& c) {
    return DeclarerGameLimit(c.f, c.mode, c.flek, c.marriages);
}

// The limit is what DeclarerFlekGame has to beat, so a term that lowers it makes a flek easier.
// The strength steps are strict: 10.5 exceeds only 10 and costs 4, 14.5 exceeds nine steps and
// costs 36, 14.75 exceeds all ten and costs 40. The run bonus stops at 10: seven steps of 3 make
// 21, and a sum of 12 gives no more.
TEST(BidRulesTest, DeclarerGameLimitWithThreeTrumps) {
    Check(DeclarerBase(3),
          {
              {"base", None, 90},
              // StrengthBonus: 4 for each of 10, 10.5, ..., 14.5 exceeded.
              {"strength 10.25", [](TCase& c) { c.f.AvgStrength = 10.25; }, 86},
              {"strength 10.5", [](TCase& c) { c.f.AvgStrength = 10.5; }, 86},
              {"strength 14.5", [](TCase& c) { c.f.AvgStrength = 14.5; }, 54},
              {"strength 14.75", [](TCase& c) { c.f.AvgStrength = 14.75; }, 50},
              {"unguarded ten of 3", [](TCase& c) { c.f.LongUnguardedTens = 1; }, 110},
              // RunBonus: 3 for each k of 4..10 reached.
              {"top runs 4", [](TCase& c) { c.f.TopRunSum = 4; }, 87},
              {"top runs 10", [](TCase& c) { c.f.TopRunSum = 10; }, 69},
              {"top runs 12", [](TCase& c) { c.f.TopRunSum = 12; }, 69},
              {"marriages 20", [](TCase& c) { c.f.MarriagePoints = 20; }, 110},
              {"GoodResult 10", [](TCase& c) { c.f.GoodResult = 10; }, 80},
              {"aces 2", [](TCase& c) { c.f.Aces = 2; }, 90},
              {"aces 3", [](TCase& c) { c.f.Aces = 3; }, 77},
              {"aces 4", [](TCase& c) { c.f.Aces = 4; }, 64},
              {"tens and aces 5", [](TCase& c) { c.f.TotalTensAces = 5; }, 90},
              {"tens and aces 6", [](TCase& c) { c.f.TotalTensAces = 6; }, 80},
              {"TC 2, aces 3 (+20 for TC 2)",
               [](TCase& c) {
                   // With three trumps a third ace takes 13 off (90 - 13 = 77). With two trumps it
                   // takes nothing, so the result is 90 + 20 = 110.
                   c.f.TrumpCount = 2;
                   c.f.Aces = 3;
               },
               110},
              {"TTA 1", [](TCase& c) { c.f.TrumpTensAces = 1; }, 100},
              {"no TOKK", [](TCase& c) { c.f.TrumpOberOrKingKnown = false; }, 120},
              {"seven", [](TCase& c) { c.mode.SetMode(gm7); }, 100},
              {"one flek", [](TCase& c) { c.flek.GameFleks = 1; }, 90},
              {"two fleks", [](TCase& c) { c.flek.GameFleks = 2; }, 100},
              {"two fleks, no trump marriage",
               [](TCase& c) {
                   // The second flek adds 10 and the missing trump marriage another 30: 90 + 10 +
                   // 30 = 130.
                   c.flek.GameFleks = 2;
                   c.f.TrumpMarriage = false;
               },
               130},
              // g is clamped at 0 before the open marriages are added.
              {"GoodResult 95, open 40",
               [](TCase& c) {
                   // 90 - 95 = -5 becomes 0 and then the 40 is added. Clamping after the addition
                   // would give 35 instead.
                   c.f.GoodResult = 95;
                   c.f.OpenMarriagePoints = 40;
               },
               40},
              {"GoodResult 95, open 40, one flek",
               [](TCase& c) {
                   // One flek takes 10 off when there are open marriages: 0 + 40 - 10 = 30. The
                   // earlier row with one flek and no open points stays at 90, so the deduction
                   // hangs on the open points.
                   c.f.GoodResult = 95;
                   c.f.OpenMarriagePoints = 40;
                   c.flek.GameFleks = 1;
               },
               30},
              {"GoodResult 95, no open, one flek",
               [](TCase& c) {
                   // No open points and so no deduction for the flek: the result rests on the
                   // clamp.
                   c.f.GoodResult = 95;
                   c.flek.GameFleks = 1;
               },
               0},
              {"open 40, one flek",
               [](TCase& c) {
                   // 90 + 40 - 10 = 120, the same two terms where the clamp is not reached.
                   c.f.OpenMarriagePoints = 40;
                   c.flek.GameFleks = 1;
               },
               120},
          },
          Limit);
}

// These rows also show which terms of three trumps stop here. There TTA 1 and a missing TOKK raise
// the limit by 10 and 30; with four trumps each merely loses one deduction of 5 and gives 85.
TEST(BidRulesTest, DeclarerGameLimitWithFourTrumps) {
    // 90 - 5 (TTA > 0 and TOKK) - 5 (TTA 2) = 80.
    Check(DeclarerBase(4),
          {
              {"base", None, 80},
              {"TTA 1", [](TCase& c) { c.f.TrumpTensAces = 1; }, 85},
              {"no TOKK", [](TCase& c) { c.f.TrumpOberOrKingKnown = false; }, 85},
              {"bare aces 1", [](TCase& c) { c.f.BareAcesOutsideTrump = 1; }, 80},
              {"bare aces 2", [](TCase& c) { c.f.BareAcesOutsideTrump = 2; }, 70},
              {"ace outside, 3 suits",
               [](TCase& c) {
                   // An ace outside trumps costs 5 when three suits are held; the next row shows
                   // that it costs nothing with four.
                   c.f.AcesOutsideTrump = 1;
                   c.f.SuitsHeld = 3;
               },
               75},
              {"ace outside, 4 suits", [](TCase& c) { c.f.AcesOutsideTrump = 1; }, 80},
              {"3 suits, shortest a bare ace",
               [](TCase& c) {
                   // Three suits and a shortest suit that is a bare ace act together for 10 off.
                   // The next row takes the ace away, and the deduction goes with it.
                   c.f.SuitsHeld = 3;
                   c.f.ShortestCount = 1;
                   c.f.ShortestHasAce = true;
               },
               70},
              {"3 suits, shortest one card, no ace",
               [](TCase& c) {
                   c.f.SuitsHeld = 3;
                   c.f.ShortestCount = 1;
               },
               80},
              {"2 suits", [](TCase& c) { c.f.SuitsHeld = 2; }, 70},
              {"aces 4", [](TCase& c) { c.f.Aces = 4; }, 32},
              {"aces 4, TTA 1",
               [](TCase& c) {
                   // Four aces take 48 off the base of 80, but 28 off the 85 that TTA 1 gives, so
                   // the size of the ace deduction depends on TrumpTensAces as well.
                   c.f.Aces = 4;
                   c.f.TrumpTensAces = 1;
               },
               57},
              {"seven", [](TCase& c) { c.mode.SetMode(gm7); }, 90},
          },
          Limit);
}

// Five trumps keep the base of four, but the hand weighs more: one bare ace costs 10 and two suits
// cost 20, where four trumps gave 0 and 10. A seven, worth 10 with three or four trumps, adds
// nothing at five. With six trumps TTA 1 gives back 5 + 10 = 15, hence 75, and 20 marriage points
// add 20 but cost 10, hence 70.
TEST(BidRulesTest, DeclarerGameLimitWithFiveAndSixTrumps) {
    // 90 - 10 of the TC 4 terms = 80.
    Check(DeclarerBase(5),
          {
              {"base", None, 80},
              {"bare aces 1", [](TCase& c) { c.f.BareAcesOutsideTrump = 1; }, 70},
              {"bare aces 2", [](TCase& c) { c.f.BareAcesOutsideTrump = 2; }, 60},
              {"2 suits", [](TCase& c) { c.f.SuitsHeld = 2; }, 60},
              {"3 suits, shortest a bare ace",
               [](TCase& c) {
                   // The bare ace as shortest suit costs 20 with five trumps, against 10 with
                   // four.
                   c.f.SuitsHeld = 3;
                   c.f.ShortestCount = 1;
                   c.f.ShortestHasAce = true;
               },
               60},
              {"aces 2", [](TCase& c) { c.f.Aces = 2; }, 70},
              {"seat's marriages 20", [](TCase& c) { c.marriages = 20; }, 70},
              {"seat's marriages 20, no TOKK",
               [](TCase& c) {
                   // The 10 for the seat's marriages needs TOKK. Without TOKK the result is 85:
                   // the base with its 5 for TOKK given back, and no marriage deduction.
                   c.marriages = 20;
                   c.f.TrumpOberOrKingKnown = false;
               },
               85},
              {"seven", [](TCase& c) { c.mode.SetMode(gm7); }, 80},
          },
          Limit);
    // 80 - 10 (TTA 2) - 10 (trump ace and TOKK) = 60.
    Check(DeclarerBase(6),
          {
              {"base", None, 60},
              {"aces 2", [](TCase& c) { c.f.Aces = 2; }, 40},
              {"marriage points 20", [](TCase& c) { c.f.MarriagePoints = 20; }, 70},
              {"no trump ace", [](TCase& c) { c.f.TrumpAce = false; }, 70},
              {"bare aces 1", [](TCase& c) { c.f.BareAcesOutsideTrump = 1; }, 40},
              {"2 suits", [](TCase& c) { c.f.SuitsHeld = 2; }, 30},
              {"TTA 1", [](TCase& c) { c.f.TrumpTensAces = 1; }, 75},
          },
          Limit);
}

TEST(BidRulesTest, DeclarerFlekGame) {
    // In a plain game Adj(GoodResult) must be strictly above the limit. GoodResult works on both
    // sides, raising the one and lowering the other, so the switch lies at half of 90: 45 against
    // 45 fails, 46 against 44 passes.
    auto rule = [](const TCase& c) {
        return DeclarerFlekGame(c.f, c.mode, c.flek, c.marriages) ? 1 : 0;
    };
    // g = 90 - GoodResult: Adj(GoodResult) > g from 46 on.
    Check(DeclarerBase(3),
          {
              {"GoodResult 45", [](TCase& c) { c.f.GoodResult = 45; }, 0},
              {"GoodResult 46", [](TCase& c) { c.f.GoodResult = 46; }, 1},
              // Adj takes 12: 51 - 12 = 39 against 39, 52 - 12 = 40 against 38.
              {"one flek, GoodResult 51",
               [](TCase& c) {
                   c.flek.GameFleks = 1;
                   c.f.GoodResult = 51;
               },
               0},
              {"one flek, GoodResult 52",
               [](TCase& c) {
                   c.flek.GameFleks = 1;
                   c.f.GoodResult = 52;
               },
               1},
              // Clamped: g = 0 + 100 open.
              {"open 100, GoodResult 100",
               [](TCase& c) {
                   // 100 against a limit of 100: equality is not enough.
                   c.f.OpenMarriagePoints = 100;
                   c.f.GoodResult = 100;
               },
               0},
              {"open 100, GoodResult 101",
               [](TCase& c) {
                   c.f.OpenMarriagePoints = 100;
                   c.f.GoodResult = 101;
               },
               1},
              // A hundred: Adj2(Pts100) >= 80, the game result does not count.
              {"hundred, Pts100 80",
               [](TCase& c) {
                   c.mode.SetMode(gm100);
                   c.f.Pts100 = 80;
               },
               1},
              {"hundred, Pts100 79",
               [](TCase& c) {
                   // As a plain game 200 would pass easily, since the limit would be clamped to 0.
                   c.mode.SetMode(gm100);
                   c.f.Pts100 = 79;
                   c.f.GoodResult = 200;
               },
               0},
              {"107, Pts100 80",
               [](TCase& c) {
                   // gm107 is judged by the same limit of 80 as gm100.
                   c.mode.SetMode(gm107);
                   c.f.Pts100 = 80;
               },
               1},
              {"hundred, one flek, Pts100 89",
               [](TCase& c) {
                   // Adj2 takes 10 for the flek: 89 becomes 79 and falls short of 80.
                   c.mode.SetMode(gm100);
                   c.flek.GameFleks = 1;
                   c.f.Pts100 = 89;
               },
               0},
              {"hundred, one flek, Pts100 90",
               [](TCase& c) {
                   // From 89 to 90 the adjusted value jumps from 79 to 90, because Adj2 leaves 90
                   // as it is.
                   c.mode.SetMode(gm100);
                   c.flek.GameFleks = 1;
                   c.f.Pts100 = 90;
               },
               1},
          },
          rule);
}

// ---- A defender's game flek ----

// TOKK, one trump, no tens or aces, 4 suits, 40 open points: b = 40.
TCase DefenderBase() {
    // The rows rely on tens, aces and the trump marriage being unset here. Forty open points is
    // the value whose own term is 0: 60 would add 10 and 20 would take 5 off.
    TCase c;
    c.f.TrumpOberOrKingKnown = true;
    c.f.TrumpCount = 1;
    c.f.SuitsHeld = 4;
    c.f.OpenMarriagePoints = 40;
    return c;
}

TEST(BidRulesTest, DefenderGameBar) {
    // A lower bar makes the defender flek sooner. TOKK weighs most: without it the bar is 80
    // instead of 40.
    auto bar = [](const TCase& c) { return DefenderGameBar(c.f, c.mode, c.flek); };
    Check(DefenderBase(),
          {
              {"base", None, 40},
              {"no TOKK", [](TCase& c) { c.f.TrumpOberOrKingKnown = false; }, 80},
              {"open 60", [](TCase& c) { c.f.OpenMarriagePoints = 60; }, 50},
              {"open 20", [](TCase& c) { c.f.OpenMarriagePoints = 20; }, 35},
              {"open 0", [](TCase& c) { c.f.OpenMarriagePoints = 0; }, 35},
              {"3 suits", [](TCase& c) { c.f.SuitsHeld = 3; }, 30},
              {"TTA 1, tens and aces 2, an ace",
               [](TCase& c) {
                   // TTA, two tens or aces in all, and an ace are needed together for this 10. The
                   // next two rows drop one of them each and get the plain 40.
                   c.f.TrumpTensAces = 1;
                   c.f.TotalTensAces = 2;
                   c.f.Aces = 1;
               },
               30},
              {"TTA 1, tens and aces 1, an ace",
               [](TCase& c) {
                   c.f.TrumpTensAces = 1;
                   c.f.TotalTensAces = 1;
                   c.f.Aces = 1;
               },
               40},
              {"TTA 1, tens and aces 2, no ace",
               [](TCase& c) {
                   c.f.TrumpTensAces = 1;
                   c.f.TotalTensAces = 2;
               },
               40},
              {"TC 2", [](TCase& c) { c.f.TrumpCount = 2; }, 35},
              {"TC 2, TTA 1",
               [](TCase& c) {
                   // 5 for the second trump and 5 for a ten or ace among them: 40 - 5 - 5 = 30.
                   // With one ten or ace in all and Aces still 0, the deduction of 10 from the
                   // rows above stays off.
                   c.f.TrumpCount = 2;
                   c.f.TrumpTensAces = 1;
                   c.f.TotalTensAces = 1;
               },
               30},
              {"TC 2, 3 suits",
               [](TCase& c) {
                   // 10 for three suits, 5 for two trumps and 5 more for having both: 40 - 20 =
                   // 20.
                   c.f.TrumpCount = 2;
                   c.f.SuitsHeld = 3;
               },
               20},
              {"TC 3", [](TCase& c) { c.f.TrumpCount = 3; }, 30},
              // -10 (TOKK, TTA, tens and aces, ace) -5 -5 (TC 2) -5 -8 -8 -8 (TC 3)
              {"TC 3, ten and ace of trumps",
               [](TCase& c) {
                   // The steps add up to 10 + 15 + 24 = 49, and 40 - 49 = -9: unlike the
                   // declarer's limit, the bar is not clamped at 0.
                   c.f.TrumpCount = 3;
                   c.f.TrumpTensAces = 2;
                   c.f.TotalTensAces = 2;
                   c.f.Aces = 1;
                   c.f.TrumpAce = true;
               },
               -9},
              {"TC 4", [](TCase& c) { c.f.TrumpCount = 4; }, 20},
              {"aces 2", [](TCase& c) { c.f.Aces = 2; }, 30},
              {"aces 3", [](TCase& c) { c.f.Aces = 3; }, 20},
              {"tens and aces 3", [](TCase& c) { c.f.TotalTensAces = 3; }, 35},
              // The deductions for TOKK with two tens or aces and for a
              // strong trump suit are applied in no mode.
              {"tens and aces 2, trump strength 45",
               [](TCase& c) {
                   // Together with the next row this tells the seven's own 10 from the hand: 40 in
                   // a game, 50 with a seven, and the same 50 without the tens, aces and trump
                   // strength.
                   c.f.TotalTensAces = 2;
                   c.f.TrumpStrength = 45;
               },
               40},
              {"seven, tens and aces 2, trump strength 45",
               [](TCase& c) {
                   c.mode.SetMode(gm7);
                   c.f.TotalTensAces = 2;
                   c.f.TrumpStrength = 45;
               },
               50},
              {"seven", [](TCase& c) { c.mode.SetMode(gm7); }, 50},
              {"seven, seven fleked once",
               [](TCase& c) {
                   // A seven adds 10 to the bar, and one flek on the seven takes that away again.
                   c.mode.SetMode(gm7);
                   c.flek.SevenFleks = 1;
               },
               40},
              {"seven, TTA 1",
               [](TCase& c) {
                   // A ten or ace of trumps also takes away the 10 for the seven.
                   c.mode.SetMode(gm7);
                   c.f.TrumpTensAces = 1;
                   c.f.TotalTensAces = 1;
               },
               40},
              {"one flek", [](TCase& c) { c.flek.GameFleks = 1; }, 50},
              {"one flek, trump marriage",
               [](TCase& c) {
                   // One flek adds 10, and holding the trump marriage adds another 10: 40 + 10 +
                   // 10 = 60.
                   c.flek.GameFleks = 1;
                   c.f.TrumpMarriage = true;
               },
               60},
              {"one flek, no TOKK",
               [](TCase& c) {
                   // Without TOKK the flek moves the bar the other way: 80 goes down to 70, while
                   // with TOKK 40 goes up to 50.
                   c.flek.GameFleks = 1;
                   c.f.TrumpOberOrKingKnown = false;
               },
               70},
              {"one flek, TTA 1",
               [](TCase& c) {
                   // The 10 for the flek goes away with a ten or ace of trumps. TotalTensAces and
                   // Aces stay 0, so the deduction for TOKK with an ace is not what lowers the
                   // bar.
                   c.flek.GameFleks = 1;
                   c.f.TrumpTensAces = 1;
               },
               40},
          },
          bar);
}

TEST(BidRulesTest, DefenderFlekGame) {
    // Here reaching the bar is enough: 40 against 40 gives a flek, where the declarer's rule
    // refuses equality.
    auto rule = [](const TCase& c) {
        return DefenderFlekGame(c.f, c.mode, c.flek, c.seat) ? 1 : 0;
    };
    // The rows that use this leave GoodResult at 0 unless they set it, so the comparison with the
    // bar fails and the marriages decide. GameFlekFirst = 1 gives the first flek to the other
    // defender, as the seat is 2.
    auto twoFleks = [](TCase& c) {
        c.flek.GameFleks = 2;  // b = 50, Adj(0) = -24
        c.flek.GameFlekFirst = 1;
    };
    Check(DefenderBase(),
          {
              {"GoodResult 40", [](TCase& c) { c.f.GoodResult = 40; }, 1},
              {"GoodResult 39", [](TCase& c) { c.f.GoodResult = 39; }, 0},
              {"one flek, GoodResult 62",
               [](TCase& c) {
                   // One flek moves both sides: the bar rises to 50 and Adj takes 12, so 62 - 12 =
                   // 50 just passes.
                   c.flek.GameFleks = 1;
                   c.f.GoodResult = 62;
               },
               1},
              {"one flek, GoodResult 61",
               [](TCase& c) {
                   c.flek.GameFleks = 1;
                   c.f.GoodResult = 61;
               },
               0},
              // The declarer conceded: only a good hand with a marriage fleks.
              {"conceded, GoodResult 60, marriage",
               [](TCase& c) {
                   // Without Pay a GoodResult of 40 would do. Pay raises the demand to 60 and asks
                   // for marriage points as well; the next two rows miss one of these each.
                   c.mode.Pay = true;
                   c.f.GoodResult = 60;
                   c.f.MarriagePoints = 20;
               },
               1},
              {"conceded, GoodResult 59, marriage",
               [](TCase& c) {
                   c.mode.Pay = true;
                   c.f.GoodResult = 59;
                   c.f.MarriagePoints = 20;
               },
               0},
              {"conceded, GoodResult 100, no marriage",
               [](TCase& c) {
                   c.mode.Pay = true;
                   c.f.GoodResult = 100;
               },
               0},
              {"conceded, one flek, GoodResult 62",
               [](TCase& c) {
                   // After a flek the concession no longer counts: 62 is enough, as in a game that
                   // was not conceded, and no marriage is asked for.
                   c.mode.Pay = true;
                   c.flek.GameFleks = 1;
                   c.f.GoodResult = 62;
               },
               1},
              // Two fleks, the first by the other defender.
              {"two fleks, 20, TC 2, TTA 1, aces 2",
               [&](TCase& c) {
                   // With 20 marriage points the rule asks for two trumps, a ten or ace among
                   // them, and two aces. The three rows that follow lower one of these each and
                   // expect 0.
                   twoFleks(c);
                   c.f.MarriagePoints = 20;
                   c.f.TrumpCount = 2;
                   c.f.TrumpTensAces = 1;
                   c.f.Aces = 2;
               },
               1},
              {"two fleks, 20, TC 1, TTA 1, aces 2",
               [&](TCase& c) {
                   twoFleks(c);
                   c.f.MarriagePoints = 20;
                   c.f.TrumpTensAces = 1;
                   c.f.Aces = 2;
               },
               0},
              {"two fleks, 20, TC 2, TTA 0, aces 2",
               [&](TCase& c) {
                   twoFleks(c);
                   c.f.MarriagePoints = 20;
                   c.f.TrumpCount = 2;
                   c.f.Aces = 2;
               },
               0},
              {"two fleks, 20, TC 2, TTA 1, aces 1",
               [&](TCase& c) {
                   twoFleks(c);
                   c.f.MarriagePoints = 20;
                   c.f.TrumpCount = 2;
                   c.f.TrumpTensAces = 1;
                   c.f.Aces = 1;
               },
               0},
              {"two fleks, 40",
               [&](TCase& c) {
                   // Forty marriage points need no such help: there is still one trump and no ace.
                   twoFleks(c);
                   c.f.MarriagePoints = 40;
               },
               1},
              {"two fleks, 40, the first own",
               [&](TCase& c) {
                   // twoFleks sets GameFlekFirst to 1, so the line that makes it the seat's own
                   // flek has to come after the call. With it the marriages no longer help.
                   twoFleks(c);
                   c.f.MarriagePoints = 40;
                   c.flek.GameFlekFirst = 2;
               },
               0},
              {"two fleks, GoodResult 74",
               [&](TCase& c) {
                   // The ordinary comparison still works after two fleks: 74 - 24 = 50 meets the
                   // bar of 50.
                   twoFleks(c);
                   c.f.GoodResult = 74;
               },
               1},
              // A hundred: Adj2(Pts100) >= 70.
              {"hundred, Pts100 70",
               [](TCase& c) {
                   c.mode.SetMode(gm100);
                   c.f.Pts100 = 70;
               },
               1},
              {"hundred, Pts100 69",
               [](TCase& c) {
                   // The large GoodResult would pass as a game; it is set to show that it cannot
                   // stand in for the missing point of Pts100.
                   c.mode.SetMode(gm100);
                   c.f.Pts100 = 69;
                   c.f.GoodResult = 200;
               },
               0},
              {"107, one flek, Pts100 80",
               [](TCase& c) {
                   // 80 - 10 = 70 after Adj2, just enough.
                   c.mode.SetMode(gm107);
                   c.flek.GameFleks = 1;
                   c.f.Pts100 = 80;
               },
               1},
              {"hundred, one flek, Pts100 79",
               [](TCase& c) {
                   // 79 - 10 = 69, one short.
                   c.mode.SetMode(gm100);
                   c.flek.GameFleks = 1;
                   c.f.Pts100 = 79;
               },
               0},
              {"hundred, three fleks, Pts100 90",
               [](TCase& c) {
                   // Ten for each of three fleks would leave 60 and refuse, but Adj2 takes nothing
                   // from 90.
                   c.mode.SetMode(gm100);
                   c.flek.GameFleks = 3;
                   c.f.Pts100 = 90;
               },
               1},
              {"betl",
               [](TCase& c) {
                   // A GoodResult of 200 would pass as a game; in gmBetl it does not count.
                   c.mode.SetMode(gmBetl);
                   c.f.GoodResult = 200;
               },
               0},
          },
          rule);
}

// ---- Fleks on the seven, "Sedma proti" ----

TEST(BidRulesTest, DeclarerFlekSeven) {
    // In these rows TrumpTopRun and TrumpTensAces make up for each other. With five trumps they
    // must add up to 4 (4 + 0, 3 + 1 or 2 + 2), with four trumps to 6 (4 + 2). Six trumps ask only
    // for a TopRunSum of 1. The seven must have been fleked exactly once: none and two are both
    // refused.
    TCase base;
    base.flek.SevenFleks = 1;
    base.f.TrumpCount = 5;
    base.f.TrumpTopRun = 4;
    base.f.TopRunSum = 4;
    Check(base,
          {
              {"TC 5, run 4", None, 1},
              {"seven not fleked", [](TCase& c) { c.flek.SevenFleks = 0; }, 0},
              {"seven fleked twice", [](TCase& c) { c.flek.SevenFleks = 2; }, 0},
              {"TC 6, top runs 1",
               [](TCase& c) {
                   // TrumpTopRun is cleared to show that six trumps go by TopRunSum, which adds up
                   // the runs of the four suits.
                   c.f.TrumpCount = 6;
                   c.f.TrumpTopRun = 0;
                   c.f.TopRunSum = 1;
               },
               1},
              {"TC 6, top runs 0",
               [](TCase& c) {
                   c.f.TrumpCount = 6;
                   c.f.TrumpTopRun = 0;
                   c.f.TopRunSum = 0;
               },
               0},
              {"TC 5, run 3, TTA 1",
               [](TCase& c) {
                   c.f.TrumpTopRun = 3;
                   c.f.TrumpTensAces = 1;
               },
               1},
              {"TC 5, run 3, TTA 0", [](TCase& c) { c.f.TrumpTopRun = 3; }, 0},
              {"TC 5, run 2, TTA 2",
               [](TCase& c) {
                   c.f.TrumpTopRun = 2;
                   c.f.TrumpTensAces = 2;
               },
               1},
              {"TC 5, run 2, TTA 1",
               [](TCase& c) {
                   c.f.TrumpTopRun = 2;
                   c.f.TrumpTensAces = 1;
               },
               0},
              {"TC 5, run 1, TTA 2",
               [](TCase& c) {
                   // Ten and ace of trumps cannot make up for so short a run: 1 + 2 = 3, one less
                   // than five trumps need.
                   c.f.TrumpTopRun = 1;
                   c.f.TrumpTensAces = 2;
               },
               0},
              {"TC 4, run 4, TTA 2",
               [](TCase& c) {
                   c.f.TrumpCount = 4;
                   c.f.TrumpTensAces = 2;
               },
               1},
              {"TC 4, run 3, TTA 2",
               [](TCase& c) {
                   // 3 + 2 = 5, one less than four trumps need.
                   c.f.TrumpCount = 4;
                   c.f.TrumpTopRun = 3;
                   c.f.TrumpTensAces = 2;
               },
               0},
              {"TC 4, run 4, TTA 1",
               [](TCase& c) {
                   c.f.TrumpCount = 4;
                   c.f.TrumpTensAces = 1;
               },
               0},
              {"TC 3, run 4, TTA 2",
               [](TCase& c) {
                   // The same run, ten and ace that pass with four trumps fail with three.
                   c.f.TrumpCount = 3;
                   c.f.TrumpTensAces = 2;
               },
               0},
          },
          [](const TCase& c) { return DeclarerFlekSeven(c.f, c.flek) ? 1 : 0; });
}

// Several independent reasons each suffice for a flek on the seven. Each is shown just met and
// then again with a condition missing. The base meets none of them, so a 1 comes from the facts
// its row sets. A new reason in the rule must therefore still leave this base at 0.
TEST(BidRulesTest, DefenderFlekSeven) {
    // One trump, nothing else of note, the longest suit of 4 cards.
    TCase base;
    base.mode.SetMode(gm7);
    base.f.TrumpCount = 1;
    base.f.SuitsHeld = 4;
    base.f.LongestCount = 4;
    // Some reasons need the game to have been fleked exactly once, and first by the other
    // defender. The rows "fleked by self" and "fleked twice" each undo one half of that.
    auto fleked = [](TCase& c) {
        c.flek.GameFleks = 1;
        c.flek.GameFlekFirst = 1;  // the other defender
    };
    Check(base,
          {
              {"base", None, 0},
              {"hundred, seven of trumps",
               [](TCase& c) {
                   // gm107 is refused even with the seven of trumps in hand, which is enough in
                   // gm7.
                   c.mode.SetMode(gm107);
                   c.f.TrumpSeven = true;
               },
               0},
              {"seven of trumps, open 60",
               [](TCase& c) {
                   // In gm7 the seven of trumps needs no other support while no more than 60
                   // marriage points are open.
                   c.f.TrumpSeven = true;
                   c.f.OpenMarriagePoints = 60;
               },
               1},
              {"seven of trumps, open 80",
               [](TCase& c) {
                   // Eighty open points block the seven of trumps and Pts7 alike, although 100 is
                   // far above the 60 that Pts7 needs otherwise.
                   c.f.TrumpSeven = true;
                   c.f.OpenMarriagePoints = 80;
                   c.f.Pts7 = 100;
               },
               0},
              {"seven of trumps, fleked thrice",
               [](TCase& c) {
                   // Three fleks on the seven do not stop a seat that holds the seven of trumps;
                   // the last row has three fleks without it and gets 0.
                   c.f.TrumpSeven = true;
                   c.flek.SevenFleks = 3;
               },
               1},
              {"Pts7 60", [](TCase& c) { c.f.Pts7 = 60; }, 1},
              {"Pts7 59", [](TCase& c) { c.f.Pts7 = 59; }, 0},
              {"GoodResult 81, TC 2, TOKK",
               [](TCase& c) {
                   // GoodResult must be above 80, with two trumps and TOKK beside it. The three
                   // rows that follow miss one of these each.
                   c.f.GoodResult = 81;
                   c.f.TrumpCount = 2;
                   c.f.TrumpOberOrKingKnown = true;
               },
               1},
              {"GoodResult 80, TC 2, TOKK",
               [](TCase& c) {
                   c.f.GoodResult = 80;
                   c.f.TrumpCount = 2;
                   c.f.TrumpOberOrKingKnown = true;
               },
               0},
              {"GoodResult 81, TC 1, TOKK",
               [](TCase& c) {
                   c.f.GoodResult = 81;
                   c.f.TrumpOberOrKingKnown = true;
               },
               0},
              {"GoodResult 81, TC 2, no TOKK",
               [](TCase& c) {
                   c.f.GoodResult = 81;
                   c.f.TrumpCount = 2;
               },
               0},
              {"TC 3, TTA 2, 4 suits, longest 3",
               [](TCase& c) {
                   // This reason wants an even hand, with four suits and none longer than 3, so
                   // LongestCount has to come down from the base's 4. TOKK is not needed.
                   c.f.TrumpCount = 3;
                   c.f.TrumpTensAces = 2;
                   c.f.LongestCount = 3;
               },
               1},
              {"TC 3, TTA 2, 4 suits, longest 4",
               [](TCase& c) {
                   c.f.TrumpCount = 3;
                   c.f.TrumpTensAces = 2;
               },
               0},
              {"TC 3, TTA 2, 3 suits, longest 3",
               [](TCase& c) {
                   c.f.TrumpCount = 3;
                   c.f.TrumpTensAces = 2;
                   c.f.SuitsHeld = 3;
                   c.f.LongestCount = 3;
               },
               0},
              {"TOKK, trump marriage, TC 3",
               [](TCase& c) {
                   // Beside the trump marriage a third trump is enough. With two trumps the rows
                   // below ask for 60 marriage points and an ace instead, and 40 points or no ace
                   // fail.
                   c.f.TrumpOberOrKingKnown = true;
                   c.f.TrumpMarriage = true;
                   c.f.TrumpCount = 3;
               },
               1},
              {"TOKK, trump marriage, TC 2",
               [](TCase& c) {
                   c.f.TrumpOberOrKingKnown = true;
                   c.f.TrumpMarriage = true;
                   c.f.TrumpCount = 2;
               },
               0},
              {"TOKK, trump marriage, 60, an ace",
               [](TCase& c) {
                   c.f.TrumpOberOrKingKnown = true;
                   c.f.TrumpMarriage = true;
                   c.f.TrumpCount = 2;
                   c.f.MarriagePoints = 60;
                   c.f.Aces = 1;
               },
               1},
              {"TOKK, trump marriage, 40, an ace",
               [](TCase& c) {
                   c.f.TrumpOberOrKingKnown = true;
                   c.f.TrumpMarriage = true;
                   c.f.TrumpCount = 2;
                   c.f.MarriagePoints = 40;
                   c.f.Aces = 1;
               },
               0},
              {"TOKK, trump marriage, 60, no ace",
               [](TCase& c) {
                   c.f.TrumpOberOrKingKnown = true;
                   c.f.TrumpMarriage = true;
                   c.f.TrumpCount = 2;
                   c.f.MarriagePoints = 60;
               },
               0},
              {"TOKK, strength 40, 4 suits, aces 2",
               [](TCase& c) {
                   // TrumpCount stays 1: trump strength, four suits and two aces carry this row
                   // without trump length. The three rows after it lower the strength, the aces
                   // and the suits in turn.
                   c.f.TrumpOberOrKingKnown = true;
                   c.f.TrumpStrength = 40;
                   c.f.Aces = 2;
               },
               1},
              {"TOKK, strength 39, 4 suits, aces 2",
               [](TCase& c) {
                   c.f.TrumpOberOrKingKnown = true;
                   c.f.TrumpStrength = 39;
                   c.f.Aces = 2;
               },
               0},
              {"TOKK, strength 40, 4 suits, aces 1",
               [](TCase& c) {
                   c.f.TrumpOberOrKingKnown = true;
                   c.f.TrumpStrength = 40;
                   c.f.Aces = 1;
               },
               0},
              {"TOKK, strength 40, 3 suits, aces 2",
               [](TCase& c) {
                   c.f.TrumpOberOrKingKnown = true;
                   c.f.TrumpStrength = 40;
                   c.f.SuitsHeld = 3;
                   c.f.Aces = 2;
               },
               0},
              {"TOKK, TC 3, TTA 2, an ace",
               [](TCase& c) {
                   // LongestCount is left at 4, so the reason for an even hand cannot answer for
                   // this row. Here TOKK and an ace take its place.
                   c.f.TrumpOberOrKingKnown = true;
                   c.f.TrumpCount = 3;
                   c.f.TrumpTensAces = 2;
                   c.f.Aces = 1;
               },
               1},
              {"TOKK, TC 3, TTA 2, no ace",
               [](TCase& c) {
                   c.f.TrumpOberOrKingKnown = true;
                   c.f.TrumpCount = 3;
                   c.f.TrumpTensAces = 2;
               },
               0},
              {"TOKK, TC 3, TTA 1, an ace",
               [](TCase& c) {
                   c.f.TrumpOberOrKingKnown = true;
                   c.f.TrumpCount = 3;
                   c.f.TrumpTensAces = 1;
                   c.f.Aces = 1;
               },
               0},
              // The game fleked once by the other defender.
              {"fleked, TC 3",
               [&](TCase& c) {
                   // Once the other defender has fleked the game, a third trump suffices by
                   // itself. Without that flek three trumps needed further help, such as TTA 2 or
                   // the trump marriage.
                   fleked(c);
                   c.f.TrumpCount = 3;
               },
               1},
              {"fleked, TC 2",
               [&](TCase& c) {
                   fleked(c);
                   c.f.TrumpCount = 2;
               },
               0},
              {"fleked by self, TC 3",
               [&](TCase& c) {
                   // fleked sets GameFlekFirst to 1, so this override has to follow the call; 2 is
                   // the seat itself.
                   fleked(c);
                   c.flek.GameFlekFirst = 2;
                   c.f.TrumpCount = 3;
               },
               0},
              {"fleked twice, TC 3",
               [&](TCase& c) {
                   fleked(c);
                   c.flek.GameFleks = 2;
                   c.f.TrumpCount = 3;
               },
               0},
              {"fleked, 40, tens and aces 3",
               [&](TCase& c) {
                   // With one trump and no TOKK, the marriage points and three tens or aces
                   // decide. The next two rows lower one of them each.
                   fleked(c);
                   c.f.MarriagePoints = 40;
                   c.f.TotalTensAces = 3;
               },
               1},
              {"fleked, 40, tens and aces 2",
               [&](TCase& c) {
                   fleked(c);
                   c.f.MarriagePoints = 40;
                   c.f.TotalTensAces = 2;
               },
               0},
              {"fleked, 20, tens and aces 3",
               [&](TCase& c) {
                   fleked(c);
                   c.f.MarriagePoints = 20;
                   c.f.TotalTensAces = 3;
               },
               0},
              {"fleked, TC 2, TTA 1, aces 3, 4 suits",
               [&](TCase& c) {
                   // The four suits come from the base. The rows that follow lower the aces, the
                   // trump tens and aces, the suits and the trumps, one at a time.
                   fleked(c);
                   c.f.TrumpCount = 2;
                   c.f.TrumpTensAces = 1;
                   c.f.Aces = 3;
               },
               1},
              {"fleked, TC 2, TTA 1, aces 2, 4 suits",
               [&](TCase& c) {
                   fleked(c);
                   c.f.TrumpCount = 2;
                   c.f.TrumpTensAces = 1;
                   c.f.Aces = 2;
               },
               0},
              {"fleked, TC 2, TTA 0, aces 3, 4 suits",
               [&](TCase& c) {
                   fleked(c);
                   c.f.TrumpCount = 2;
                   c.f.Aces = 3;
               },
               0},
              {"fleked, TC 2, TTA 1, aces 3, 3 suits",
               [&](TCase& c) {
                   fleked(c);
                   c.f.TrumpCount = 2;
                   c.f.TrumpTensAces = 1;
                   c.f.Aces = 3;
                   c.f.SuitsHeld = 3;
               },
               0},
              {"fleked, TC 1, TTA 1, aces 3, 4 suits",
               [&](TCase& c) {
                   fleked(c);
                   c.f.TrumpTensAces = 1;
                   c.f.Aces = 3;
               },
               0},
              // Seven fleked twice: five trumps; once or thrice: never.
              {"seven fleked twice, TC 5",
               [](TCase& c) {
                   // After two fleks on the seven trump length is what counts: five trumps pass
                   // with no ten, ace or TOKK.
                   c.flek.SevenFleks = 2;
                   c.f.TrumpCount = 5;
               },
               1},
              {"seven fleked twice, TC 4",
               [](TCase& c) {
                   // Pts7 100 would be plenty with no flek on the seven; here it does not make up
                   // for the missing fifth trump.
                   c.flek.SevenFleks = 2;
                   c.f.TrumpCount = 4;
                   c.f.Pts7 = 100;
               },
               0},
              {"seven fleked once, Pts7 100",
               [](TCase& c) {
                   // Both a high Pts7 and six trumps are set, and still a single flek on the seven
                   // ends it.
                   c.flek.SevenFleks = 1;
                   c.f.Pts7 = 100;
                   c.f.TrumpCount = 6;
               },
               0},
              {"seven fleked thrice, TC 6",
               [](TCase& c) {
                   // TrumpSeven is false here, unlike in the earlier row that passes with three
                   // fleks.
                   c.flek.SevenFleks = 3;
                   c.f.TrumpCount = 6;
               },
               0},
          },
          [](const TCase& c) { return DefenderFlekSeven(c.f, c.mode, c.flek, c.seat) ? 1 : 0; });
}

TEST(BidRulesTest, SevenAgainst) {
    // Five trumps need a TopRunSum of 3 and a seven that has not been fleked; the next two rows
    // break one of these each.
    TCase base;
    base.f.TrumpSeven = true;
    base.f.TrumpCount = 5;
    base.f.TopRunSum = 3;
    Check(base,
          {
              {"TC 5, top runs 3", None, 1},
              {"TC 5, top runs 2", [](TCase& c) { c.f.TopRunSum = 2; }, 0},
              {"TC 5, seven fleked", [](TCase& c) { c.flek.SevenFleks = 1; }, 0},
              {"TC 6, top runs 0, seven fleked",
               [](TCase& c) {
                   // Both demands made of five trumps are broken at once, and six trumps pass
                   // without them.
                   c.f.TrumpCount = 6;
                   c.f.TopRunSum = 0;
                   c.flek.SevenFleks = 1;
               },
               1},
              {"TC 4", [](TCase& c) { c.f.TrumpCount = 4; }, 0},
              {"no seven, TC 6",
               [](TCase& c) {
                   // Six trumps do not replace the seven of trumps itself.
                   c.f.TrumpSeven = false;
                   c.f.TrumpCount = 6;
               },
               0},
          },
          [](const TCase& c) { return SevenAgainst(c.f, c.flek) ? 1 : 0; });
}

// ---- Fleks on a bad game ----

TEST(BidRulesTest, BetlFlek) {
    // BetlFlek needs neither mode nor fleks, so plain columns replace the TCase rows. The talon's
    // rank sum is passed as an argument of its own, beside the facts.
    struct TBetlRow {
        const char* label;
        int suitsHeld;
        double avgRank;
        int talonRankSum;
        int shortestCount;
        bool shortestHasAce;
        bool flek;
    };
    // A low average rank or a high talon leads to a flek, and the number of suits moves both
    // limits. With four suits 4.1 passes and 4.2 does not; with two 4.9 passes and 5.0 does not;
    // with three 4.1 is already too high. The talon must exceed 10 with three suits and 12 with
    // four. Averages are written as a rank sum over ten cards.
    const TBetlRow rows[] = {
        {"base", 3, 6.0, 0, 2, false, false},
        {"4 suits, 4.1", 4, 41.0 / 10, 0, 2, false, true},
        {"4 suits, 4.2", 4, 42.0 / 10, 0, 2, false, false},
        {"3 suits, 4.1", 3, 41.0 / 10, 0, 2, false, false},
        {"2 suits, 4.9", 2, 49.0 / 10, 0, 2, false, true},
        {"2 suits, 5.0", 2, 50.0 / 10, 0, 2, false, false},
        {"3 suits, talon 11", 3, 6.0, 11, 2, false, true},
        {"3 suits, talon 10", 3, 6.0, 10, 2, false, false},
        {"4 suits, talon 11", 4, 6.0, 11, 2, false, false},
        {"4 suits, talon 13", 4, 6.0, 13, 2, false, true},
        {"4 suits, talon 12", 4, 6.0, 12, 2, false, false},
        // A suit of one card other than its ace decides alone.
        {"lone low card, 4.4", 3, 44.0 / 10, 0, 1, false, true},
        {"lone low card, 4.5", 4, 45.0 / 10, 13, 1, false, false},
        {"lone ace, talon 13", 4, 6.0, 13, 1, true, true},
    };
    for (const TBetlRow& r : rows) {
        TBidFacts f;
        f.SuitsHeld = r.suitsHeld;
        f.AvgRank = r.avgRank;
        f.ShortestCount = r.shortestCount;
        // With ShortestCount 1 this tells a lone ace from a lone low card. Only the low card
        // overrides the rest: at 4.5 even a talon of 13 gives no flek, while the lone ace still
        // allows one for its talon.
        f.ShortestHasAce = r.shortestHasAce;
        EXPECT_EQ(BetlFlek(f, r.talonRankSum), r.flek) << r.label;
    }
}

TEST(BidRulesTest, DurchFlekAndAdjustments) {
    // Both records are reused and changed step by step, so each expectation depends on the
    // assignments before it; inserting a line can shift the later ones.
    TBidFacts f;
    TGameFlek flek;
    f.Aces = 3;
    EXPECT_TRUE(DurchFlek(f, flek));
    f.Aces = 2;
    EXPECT_FALSE(DurchFlek(f, flek));
    // Four aces are more than the three needed, so the refusal comes from the flek set next.
    f.Aces = 4;
    flek.GameFleks = 1;
    EXPECT_FALSE(DurchFlek(f, flek));

    // Adj takes 12 for each flek: 50 - 24 = 26. Adj2 takes 10 for each, so 89 becomes 69, but it
    // leaves 90 untouched.
    flek.GameFleks = 2;
    EXPECT_EQ(Adj(50, flek), 26);
    EXPECT_EQ(Adj2(89, flek), 69);
    EXPECT_EQ(Adj2(90, flek), 90);
}

// ---- The record taken from a real estimate ----

TEST(BidRulesTest, FactsOfAnEstimate) {
    // Trumps 1: ace, ten, seven, king gone. Suit 2: ten, nine, eight (an
    // unguarded ten of three). Suit 3: bare ace. Suit 4: ober, king.
    TEst est;
    // The first string is the hand of nine cards, each a suit digit and a rank with X for the ten;
    // the second lists the cards gone. The last argument makes suit 1 trumps.
    est.Setup(test::MemoryOf("1A 1X 17 2X 29 28 3A 4Q 4K", "1K"), gmGame, 1);
    // Has to run before Of takes the record, because GoodResult is compared below with what the
    // estimate holds afterwards.
    est.EstGoodDefence();
    const TBidFacts f = TBidFacts::Of(est);
    EXPECT_EQ(f.GoodResult, est.GoodResult);
    EXPECT_EQ(f.Pts7, 100);  // the seven of trumps
    EXPECT_EQ(f.TrumpCount, 3);
    EXPECT_EQ(f.TrumpTensAces, 2);
    // The king of trumps counts as known because it is gone, though the seat holds neither ober
    // nor king. For the trump marriage, checked next, a gone king does not help.
    EXPECT_TRUE(f.TrumpOberOrKingKnown);
    EXPECT_FALSE(f.TrumpMarriage);
    EXPECT_TRUE(f.TrumpSeven);
    EXPECT_TRUE(f.TrumpAce);
    // The sum over the three trumps held, 38; the gone king adds nothing.
    EXPECT_EQ(f.TrumpStrength, 18 + 15 + 5);
    // A gone card continues the run. The ober, neither held nor gone, ends it, so the seven does
    // not count.
    EXPECT_EQ(f.TrumpTopRun, 3);  // ace, ten, king gone
    EXPECT_EQ(f.Aces, 2);
    EXPECT_EQ(f.AcesOutsideTrump, 1);
    EXPECT_EQ(f.BareAcesOutsideTrump, 1);
    // The ace and ten of suit 1, the ten of suit 2 and the ace of suit 3.
    EXPECT_EQ(f.TotalTensAces, 4);
    EXPECT_EQ(f.SuitsHeld, 4);
    // Ober and king of suit 4, which is not the trump suit and so counts 20.
    EXPECT_EQ(f.MarriagePoints, 20);
    // 20 for each suit whose ober and king are both still out. The gone king rules out suit 1, and
    // the marriage in suit 4 is the seat's own.
    EXPECT_EQ(f.OpenMarriagePoints, 40);  // suits 2 and 3
    EXPECT_EQ(f.TotalLossPoints, est.TotalLossPoints());
    // Suits 1 to 4 in turn. Suit 2 gives 0 although its ten is held, because its ace is not.
    EXPECT_EQ(f.TopRunSum, 3 + 0 + 1 + 0);
    EXPECT_DOUBLE_EQ(f.AvgStrength, est.AvgStrength());
    // The ranks stand in the order of the hand and add up to 43. The ten counts 4, below the
    // ober's 6 and the king's 7, whereas in the top run above it comes right after the ace.
    EXPECT_DOUBLE_EQ(f.AvgRank, (8 + 4 + 1 + 4 + 3 + 2 + 8 + 6 + 7) / 9.0);
    EXPECT_EQ(f.LongUnguardedTens, 1);
    EXPECT_EQ(f.ShortestCount, 1);  // suit 3
    EXPECT_TRUE(f.ShortestHasAce);
    EXPECT_TRUE(f.ShortestIsBareAce());
    EXPECT_EQ(f.LongestCount, 3);  // suit 1, first of the two suits of three

    // No card held: ShortestSuit names no suit.
    est.Setup(test::MemoryOf(""), gmBetl, 0);
    const TBidFacts none = TBidFacts::Of(est);
    // With a count of 0 both questions below must be answered no. Otherwise a missing ace in a
    // suit that does not exist would look like a lone low card, which decides BetlFlek alone.
    EXPECT_EQ(none.ShortestCount, 0);
    EXPECT_FALSE(none.ShortestIsBareAce());
    EXPECT_FALSE(none.ShortestIsOneNonAce());
}

}  // namespace
}  // namespace zolvar
