#include "bidding/suit.h"

#include <gtest/gtest.h>

#include <string>

#include "support/cardtext.h"
#include "support/memorytext.h"

namespace zolvar {
namespace {

using test::Card;
using test::MemoryOf;

TSuit SuitOf(int suit, const std::string& held, const std::string& gone = "") {
    TSuit s(suit);
    s.Load(MemoryOf(held, gone));
    return s;
}

TEST(SuitTest, LoadReadsHeldAndGoneAndClearsResults) {
    TCardMemory memory = MemoryOf("1A 2A", "1X");
    memory.Remember(Card("17"), 1, stInTalon);
    memory.Remember(Card("1K"), 3, stInHand);  // another seat's king, shown with its ober
    TSuit other(1);
    TSuit s(1);
    s.Score = 55;
    s.KeyCard = 3;
    s.Discards = {0, 4, 5};
    s.States[rkEight] = TSuit::ssHeld;
    s.TrumpSuit = &other;
    s.Load(memory);

    // The memory's owner is not asked: a card in any hand reads as held.
    const std::array<std::int32_t, 9> expected = {0, 2, 0, 0, 2, 0, 0, 1, 1};
    EXPECT_EQ(s.States, expected);
    EXPECT_EQ(s.Count, 2);
    EXPECT_EQ(s.Score, 0);
    EXPECT_EQ(s.KeyCard, 0);
    EXPECT_EQ(s.Discards, (std::array<TCardNo, 3>{}));
    EXPECT_EQ(s.TrumpSuit, &other);
}

TEST(SuitTest, AssignCopiesAllButTheTrumpSuit) {
    TSuit source = SuitOf(3, "3A 37 38");
    source.Score = 7;
    source.KeyCard = Card("3A");
    source.DiscardLowest(1);
    TSuit other(1);
    TSuit target(2);
    target.TrumpSuit = &other;
    target.Assign(source);
    EXPECT_EQ(target.Suit, 3);
    EXPECT_EQ(target.States, source.States);
    EXPECT_EQ(target.Count, 2);
    EXPECT_EQ(target.Discards[1], Card("37"));
    EXPECT_EQ(target.Score, 7);
    EXPECT_EQ(target.KeyCard, Card("3A"));
    EXPECT_EQ(target.TrumpSuit, &other);
}

TEST(SuitTest, SimpleQueries) {
    const TSuit s = SuitOf(1, "1A 1X 1Q 17", "1K");
    EXPECT_TRUE(s.Has(rkAce));
    EXPECT_FALSE(s.Has(rkKing));
    EXPECT_FALSE(s.HasMarriage());
    EXPECT_TRUE(s.OberOrKingKnown());
    EXPECT_EQ(s.TensAces(), 2);
    EXPECT_EQ(s.RankSum(), 8 + 4 + 6 + 1);
    EXPECT_EQ(s.GoneRankSum(), 7);
    EXPECT_FALSE(s.BareAce());
    EXPECT_FALSE(s.UnguardedTen());

    EXPECT_TRUE(SuitOf(2, "2Q 2K").HasMarriage());
    EXPECT_TRUE(SuitOf(2, "", "2Q").OberOrKingKnown());
    EXPECT_FALSE(SuitOf(2, "2A 2X").OberOrKingKnown());
    EXPECT_TRUE(SuitOf(2, "2A", "27").BareAce());
    EXPECT_TRUE(SuitOf(2, "2X 27 28").UnguardedTen());
    EXPECT_FALSE(SuitOf(2, "2X 2Q").UnguardedTen());
}

TEST(SuitTest, Strength) {
    const struct {
        const char* held;
        int strength;
    } cases[] = {
        {"", 0},       {"1X", 0},  // a bare ten counts nothing
        {"1X 17", 20}, {"1A", 18}, {"1A 1X 1K 1Q 1J 19 18 17", 79},
    };
    for (const auto& c : cases) EXPECT_EQ(SuitOf(1, c.held).Strength(), c.strength) << c.held;
}

TEST(SuitTest, TopRunCountsSeenPowersFromTheAceDown) {
    EXPECT_EQ(SuitOf(1, "1K", "1A 1X").TopRun(), 3);
    EXPECT_EQ(SuitOf(1, "1K 1Q").TopRun(), 0);
    EXPECT_EQ(SuitOf(1, "1A 1K").TopRun(), 1);  // the ten lies between them
    EXPECT_EQ(SuitOf(1, "17", "1A 1X 1K 1Q 1J 19 18").TopRun(), 8);
}

TEST(SuitTest, Discards) {
    TSuit s = SuitOf(1, "1A 1X 1Q");
    s.DiscardPreferred(2);  // only the ober may go; the second step finds nothing
    EXPECT_EQ(s.Count, 2);
    EXPECT_EQ(s.States[rkOber], TSuit::ssGone);
    EXPECT_EQ(s.Discards, (std::array<TCardNo, 3>{0, Card("1Q"), 0}));

    s = SuitOf(1, "17 19 1J 1K");
    s.DiscardPreferred(2);  // unter before nine before seven before king
    EXPECT_EQ(s.Discards, (std::array<TCardNo, 3>{0, Card("1J"), Card("19")}));

    s = SuitOf(1, "17 19 1K");
    s.DiscardHighest(2);
    EXPECT_EQ(s.Discards, (std::array<TCardNo, 3>{0, Card("1K"), Card("19")}));
    EXPECT_EQ(s.Count, 1);

    s = SuitOf(1, "17 19 1K");
    s.DiscardLowest(2);
    EXPECT_EQ(s.Discards, (std::array<TCardNo, 3>{0, Card("17"), Card("19")}));

    s = SuitOf(1, "1K");
    s.DiscardLowest(2);
    EXPECT_EQ(s.Discards, (std::array<TCardNo, 3>{0, Card("1K"), 0}));
    EXPECT_EQ(s.Count, 0);
}

TEST(SuitTest, LossPoints) {
    TSuit trump(1);
    const struct {
        int suit;
        const char* held;
        int loss;
    } cases[] = {
        // Suits other than trumps, by count.
        {2, "", 0},
        {2, "27", 15},
        {2, "2X", 20},
        {2, "2A", 0},
        {2, "2A 27", 10},
        {2, "2X 2K", 10},
        {2, "2X 27", 20},
        {2, "27 28", 20},
        {2, "2A 2X", 0},
        {2, "2A 27 28", 12},
        {2, "2X 27 28", 20},
        {2, "2X 2K 27", 12},
        {2, "2X 27 28 29", 12},
        {2, "2K 27 28", 22},
        {2, "27 28 29", 24},
        {2, "2A 2X 27 28", 2},
        // The trump suit.
        {1, "1A 1X", 0},
        {1, "1A 17", 10},
        {1, "1A 1K 1Q 1J 19 18 17", 0},  // seven trumps with the ace: the ten falls
        {1, "1X 17", 10},
        {1, "17 18", 20},
        {1, "17 18 19 1J 1Q 1K", 20},
        {1, "1X 17 18", 10},
    };
    for (const auto& c : cases) {
        TSuit s = SuitOf(c.suit, c.held);
        s.TrumpSuit = &trump;
        EXPECT_EQ(s.LossPoints(), c.loss) << c.held;
    }
    // Without trumps every suit is judged as a plain suit.
    EXPECT_EQ(SuitOf(1, "1X 17 18").LossPoints(), 20);
}

TEST(SuitTest, TrumpScaleStepsAndRounding) {
    const struct {
        const char* trump;  // its strength in the comment
        int a, result;
    } cases[] = {
        {"1X 17", 10, 0},               // 20: not above 20, so 0 %
        {"1A 17", 10, 2},               // 23: 20 %
        {"1A 17", 12, 2},               // 2.4
        {"1A 17", 6, 1},                // 1.2
        {"1A 1K", 12, 2},               // 30: not above 30, still 20 %
        {"1A 1X", 12, 4},               // 33: 30 %, 3.6
        {"1A 1X 1Q", 10, 4},            // 44: 40 %
        {"1A 1X 1K", 5, 2},             // 45: 50 %, 2.5 rounds to even
        {"1A 1X 1K", 15, 8},            // 7.5 rounds to even
        {"1A 1X 1K", 3, 2},             // 1.5
        {"1A 1X 1K", 1, 0},             // 0.5
        {"1A 1X 1K 19 18 17", 10, 8},   // 60: 80 %
        {"1A 1X 1K 1Q 19", 12, 11},     // 61: 90 %, 10.8
        {"1A 1X 1K 1Q 19 18", 20, 20},  // 66: 100 %
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TSuit::TrumpScale(c.a, SuitOf(1, c.trump)), c.result) << c.trump << " " << c.a;
    }
}

TEST(SuitTest, RoundEven) {
    EXPECT_EQ(RoundEven(2.5), 2);
    EXPECT_EQ(RoundEven(3.5), 4);
    EXPECT_EQ(RoundEven(104.060401), 104);
    EXPECT_EQ(RoundEven(0.49), 0);
    EXPECT_EQ(RoundEven(-2.5), -2);
    EXPECT_EQ(RoundEven(-2.6), -3);
}

TEST(SuitTest, EvaluateDiscardOutsideTrumps) {
    // Trumps: ace, ten, king, ober, nine; strength 61, so 90 %: TrumpScale
    // gives 9 of 10, 11 of 12, 5 of 6 and 18 of 20.
    const TSuit trump = SuitOf(1, "1A 1X 1K 1Q 19");
    const struct {
        const char* held;
        int n;
        bool attack;
        int score;
    } cases[] = {
        {"", 0, true, 18},             // void: TrumpScale(20)
        {"2A", 0, true, 19},           // 10 + TrumpScale(10)
        {"2X", 0, true, 0},            // bare ten
        {"2X 2K", 0, true, 10},        // Min(10, 11)
        {"2X 27", 0, true, 2},         // 3 - 1
        {"2X 2Q", 0, true, 5},         // 6 - 1
        {"27", 0, true, 4},            // TrumpScale(6) - Count
        {"2A 27", 0, true, 12},        // 10 + 2
        {"2A 2K 2Q 27", 0, true, 32},  // 10 + 20 + 2
        {"2K 2Q 27 28", 2, true, 18},  // seven and eight go: 20 - 2
        {"2A 2X 27", 0, true, 22},     // 10 + 10 + 2
        {"2A 2X 27", 2, true, -100},   // only one card may go
        {"2A 2X 2J", 2, true, -100},
        {"2A 2X 27", 0, false, 13},  // 10 + 8 - 5
        {"2X", 0, false, 0},
        {"27", 0, false, 5},
    };
    for (const auto& c : cases) {
        TSuit s = SuitOf(2, c.held);
        s.EvaluateDiscard(c.n, trump, c.attack);
        EXPECT_EQ(s.Score, c.score) << c.held << " n=" << c.n << " attack=" << c.attack;
    }

    // A weaker trump suit (33, 30 %): the ten with the king gets only 4.
    TSuit s = SuitOf(2, "2X 2K");
    s.EvaluateDiscard(0, SuitOf(1, "1A 1X"), true);
    EXPECT_EQ(s.Score, 4);

    s = SuitOf(2, "2K 2Q 27 28");
    s.EvaluateDiscard(2, trump, true);
    EXPECT_EQ(s.Discards, (std::array<TCardNo, 3>{0, Card("28"), Card("27")}));
}

TEST(SuitTest, EvaluateDiscardOfTheTrumpSuit) {
    const struct {
        const char* held;
        int n, score;
    } cases[] = {
        {"1A 1X 1K 1Q 19", 0, 70},        // 10 + 10 + 40 + 10 for five
        {"1A 1X 1K 1Q 19", 2, 25},        // nine and ober go; 10 + 10 + TrumpScale(10) of 45
        {"1A 1K 1Q 1J 19 18 17", 0, 70},  // 10 + 10 (seven without the ten) + 40 + 10
        {"1A 1X 17 18", 0, 30},           // four with ten and ace
        {"1A 17 18", 0, 12},              // 10 + TrumpScale(10) of 28
        {"17 18", 0, 0},
    };
    for (const auto& c : cases) {
        TSuit s = SuitOf(1, c.held);
        s.EvaluateDiscard(c.n, s, true);
        EXPECT_EQ(s.Score, c.score) << c.held << " n=" << c.n;
    }
}

TEST(SuitTest, EvalBetl) {
    const struct {
        const char* held;
        const char* gone;
        int n;
        bool lead;
        int score;
        const char* keyCard;
        const char* discard;
        int count;
    } cases[] = {
        // Holes 0.
        {"17 18", "", 0, false, 101, "", "", 2},
        {"", "", 0, false, 101, "", "", 0},
        {"", "", 0, true, 1, "", "", 0},                        // nothing to lead
        {"17 18", "", 0, true, 101, "18", "", 2},               // cards above: lead the highest
        {"17 18", "19 1X 1J 1Q 1K 1A", 0, true, 1, "", "", 2},  // none above: no credit
        {"17 18 19", "", 1, false, 101, "", "17", 2},           // lowest goes
        {"17 18 1A", "", 1, false, 101, "", "1A", 2},           // ace goes, then no hole
        // Not led: BetlSafety by (Holes, Risky, Out).
        {"17 19", "", 0, false, 100, "", "", 2},    // (1, 1, 6): 99
        {"17 19 1J", "", 0, false, 71, "", "", 3},  // (2, 2, 5): 70
        {"17 18 1A", "", 0, false, 1, "", "", 3},   // (5, 1, 5): no row, nothing gone
        {"18 1K", "1A", 0, false, 17, "", "", 2},   // no row: 2 x 8
        // Led, nothing above the highest card.
        {"17 19", "1X 1J 1Q 1K 1A", 0, true, 101, "17", "", 2},  // one hole and the seven
        {"17 1X", "1J 1Q 1K 1A", 0, true, 51, "17", "", 2},      // two holes and the seven
        {"18 1X", "19 1J 1Q 1K 1A", 0, true, 1, "", "", 2},      // no seven
        // Led, one risky card.
        {"17 18 1J", "", 0, true, 101, "1J", "", 3},
        // Led, the highest set aside: (Risky 1, Holes 1, Out 5) gives 70.
        {"17 19 1J", "", 0, true, 71, "1J", "", 3},
        // After the ace is laid aside: (1, 1, 4) gives 40.
        {"17 19 1J 1A", "", 1, true, 41, "1J", "1A", 3},
        // (2, 1, 4) has no lead row: 2 x the seven gone.
        {"18 1X 1K", "17", 0, true, 3, "1K", "", 3},
        // Too few cards to lay one aside and still lead.
        {"17", "", 1, true, 1, "", "", 1},
    };
    for (const auto& c : cases) {
        TSuit s = SuitOf(1, c.held, c.gone);
        s.EvalBetl(c.n, c.lead);
        const std::string label = std::string(c.held) + " / " + c.gone +
                                  " n=" + std::to_string(c.n) + (c.lead ? " lead" : "");
        EXPECT_EQ(s.Score, c.score) << label;
        EXPECT_EQ(s.KeyCard, *c.keyCard ? Card(c.keyCard) : 0) << label;
        EXPECT_EQ(s.Discards[1], *c.discard ? Card(c.discard) : 0) << label;
        EXPECT_EQ(s.Count, c.count) << label;
    }
}

TEST(SuitTest, EvalBetlSetAsideKeepsTheCardCounted) {
    TSuit s = SuitOf(1, "17 19 1J");
    s.EvalBetl(0, true);
    EXPECT_EQ(s.States[rkUnter], TSuit::ssAside);
    EXPECT_TRUE(s.Has(rkUnter));
    EXPECT_EQ(s.Count, 3);
    EXPECT_EQ(s.RankSum(), 1 + 3 + 5);
}

TEST(SuitTest, EvalDurch) {
    const struct {
        const char* held;
        const char* gone;
        int n, score;
    } cases[] = {
        {"1A 1K 1Q", "17 18 19 1X 1J", 0, 106},  // no gaps: 100 + 3 + 3
        {"", "", 0, 100},
        {"1A", "", 2, 0},
        {"1A 1K 17", "", 1, 104},         // the seven goes
        {"1A 1Q", "", 0, 3},              // (1, 6): no row
        {"1A 1J", "17 18 19 1X", 0, 83},  // out 2, gaps 2, run 1
        {"1A 1K 1Q 19", "", 0, 97},       // (3, 4): 90
        {"1A 1K 19 18", "", 0, 76},       // (2, 4): 70
        {"1A 1K 1J", "17 18", 0, 85},     // (2, 3): 80
        {"1A 1K 1Q 17", "18", 0, 107},    // run 3 covers the 3 out
    };
    for (const auto& c : cases) {
        TSuit s = SuitOf(1, c.held, c.gone);
        s.EvalDurch(c.n);
        EXPECT_EQ(s.Score, c.score) << c.held << " / " << c.gone << " n=" << c.n;
    }
}

}  // namespace
}  // namespace zolvar
