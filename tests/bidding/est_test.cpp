#include "bidding/est.h"

#include <gtest/gtest.h>

#include <string>

#include "cards/gamemode.h"
#include "support/cardtext.h"
#include "support/memorytext.h"

namespace zolvar {
namespace {

using test::Card;
using test::MemoryOf;

TEST(EstTest, SetupLoadsTheSuitsAndClearsTheResults) {
    TEst est;
    est.Setup(MemoryOf("1A 1X 1K 1Q 17 18 2A 2X 3A 3X 4A 4X"), gmGame, 1);
    est.EstGoodAttack(2);
    ASSERT_NE(est.GoodResult, 0);
    est.Setup(MemoryOf("27 28", "2A"), gmBetl, 2);
    EXPECT_EQ(est.Mode, gmBetl);
    EXPECT_EQ(est.Trump, 2);
    EXPECT_EQ(est.Talon, (std::array<TCardNo, 3>{}));
    EXPECT_EQ(est.GoodResult, 0);
    EXPECT_EQ(est.Pts100, 0);
    EXPECT_EQ(est.Pts7, 0);
    EXPECT_EQ(est.Suit(2).Count, 2);
    EXPECT_EQ(est.Suit(2).States[rkAce], TSuit::ssGone);
    EXPECT_EQ(est.Suit(1).Count, 0);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(est.Suit(s).TrumpSuit, &est.Suit(2));

    est.Setup(MemoryOf("27 28"), gmBetl, 0);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(est.Suit(s).TrumpSuit, nullptr);
}

TEST(EstTest, EachEstimateStartsFromTheMemoryAndClearsTheOthersResults) {
    TEst est;
    est.Setup(MemoryOf("1A 1K 1Q 1J 1X 2A 2K 2Q 3A 4A 27 37"), gmDurch, 0);
    EXPECT_EQ(est.EstDurch(2), 121);
    est.EstBetl(2);
    EXPECT_EQ(est.DurchResult, 0);
    EXPECT_EQ(est.Suit(2).Count, 4);  // the durch talon is back in the suit views
}

TEST(EstTest, Queries) {
    // Trumps 1: ace, ten, ober, seven held, king gone. Suit 2: ace, king,
    // ober. Suit 3: ten, seven, eight. Suit 4: ace held, seven gone.
    TEst est;
    est.Setup(MemoryOf("1A 1X 1Q 17 2A 2K 2Q 3X 37 38 4A", "1K 47"), gmGame, 1);
    EXPECT_EQ(est.TotalTensAces(), 5);
    EXPECT_EQ(est.SuitsHeld(), 4);
    EXPECT_EQ(est.Aces(), 3);
    EXPECT_EQ(est.AcesOutsideTrump(), 2);
    EXPECT_EQ(est.MarriagePoints(), 20);
    EXPECT_EQ(est.OpenMarriagePoints(), 40);  // suits 3 and 4
    EXPECT_EQ(est.TopRunSum(), 3 + 1 + 0 + 1);
    EXPECT_EQ(est.TrumpCount(), 4);
    EXPECT_EQ(est.TrumpStrength(), 18 + 15 + 11 + 5);
    EXPECT_EQ(est.TrumpTensAces(), 2);
    EXPECT_FALSE(est.TrumpMarriage());
    EXPECT_TRUE(est.TrumpOberOrKingKnown());
    EXPECT_TRUE(est.TrumpSeven());
    EXPECT_TRUE(est.TrumpAce());
    EXPECT_EQ(est.TrumpTopRun(), 4);
    EXPECT_EQ(est.BareAcesOutsideTrump(), 1);
    EXPECT_EQ(est.TotalLossPoints(), 0 + 12 + 20 + 0);
    EXPECT_DOUBLE_EQ(est.AvgStrength(), 133.0 / 11);
    EXPECT_DOUBLE_EQ(est.AvgRank(), 55.0 / 11);
    EXPECT_EQ(est.ShortestSuit(), 4);
    EXPECT_EQ(est.LongestSuit(), 1);
    EXPECT_FALSE(est.TrumpLenNoShort());

    // Without trumps every marriage counts 20 and no suit is trumps.
    est.Setup(MemoryOf("1A 1X 1Q 17 2A 2K 2Q 3X 37 38 4A", "1K 47"), gmBetl, 0);
    EXPECT_EQ(est.MarriagePoints(), 20);
    EXPECT_EQ(est.OpenMarriagePoints(), 40);
    EXPECT_EQ(est.AcesOutsideTrump(), 3);
    EXPECT_EQ(est.BareAcesOutsideTrump(), 1);
    EXPECT_EQ(est.TrumpCount(), 0);
    EXPECT_FALSE(est.TrumpSeven());
    EXPECT_EQ(est.TotalLossPoints(), 2 + 12 + 20 + 0);
}

TEST(EstTest, TrumpLenNoShort) {
    TEst est;
    est.Setup(MemoryOf("17 18 19 27 28 37 38 47 48"), gmGame, 1);
    EXPECT_TRUE(est.TrumpLenNoShort());
    est.Setup(MemoryOf("17 18 27 28 37 38 47 48"), gmGame, 1);
    EXPECT_FALSE(est.TrumpLenNoShort());
}

TEST(EstTest, ShortestAndLongestSuit) {
    const struct {
        const char* held;
        int shortest, longest;
    } cases[] = {
        {"17 18 19 1X 1J 27 37 38 39 47", 2, 1},  // two one-card suits: the lower
        {"27 37 38 39 47 48", 2, 3},              // the void suit 1 is passed over
        {"17 18 27 28 29 37 38 47 48 49", 1, 2},  // 2, 3, 2, 3 cards
        {"17 18 19 27 28 29 37 38 47 48", 3, 1},  // 3, 3, 2, 2 cards
        {"17 18 19 1X 1J 1Q 1K 1A", 0, 1},        // one whole suit: none is below 8
        {"", 0, 1},
    };
    for (const auto& c : cases) {
        TEst est;
        est.Setup(MemoryOf(c.held), gmGame, 1);
        EXPECT_EQ(est.ShortestSuit(), c.shortest) << c.held;
        EXPECT_EQ(est.LongestSuit(), c.longest) << c.held;
    }
}

TEST(EstTest, AveragesOfAnEmptyHandAreZero) {
    TEst est;
    est.Setup(TCardMemory{}, gmBetl, 0);
    EXPECT_EQ(est.AvgRank(), 0.0);
    EXPECT_EQ(est.AvgStrength(), 0.0);
}

TEST(EstTest, BetlOfBottomRunsLeadsTheFirstSuitTried) {
    // Every suit is a run from the seven up, nothing else seen: each suit is
    // 101 whether it is led (cards above, lead its highest) or not. All 64
    // combinations give 101^4 / 100^3 = 104.06; the first (lead suit 1) keeps
    // the tie, so the lead card is the nine of suit 1.
    TEst est;
    est.Setup(MemoryOf("17 18 19 27 28 37 38 39 47 48"), gmBetl, 0);
    EXPECT_EQ(est.EstBetl(0), 104);
    EXPECT_EQ(est.BetlResult, 104);
    EXPECT_EQ(est.BetlStart, Card("19"));
    EXPECT_EQ(est.Talon, (std::array<TCardNo, 3>{}));
    EXPECT_EQ(est.DescribeBetl(), "EstBetl= 104  Talon = (0, 0) BetlStart = 19\r\n");
}

TEST(EstTest, BetlKeepsTheEarlierOfEqualCombinations) {
    // Suit 1 whole, 27, 37, 47 48. Not led, every suit is 101 with any
    // discard (no holes: the lowest cards go). Suit 1 led is 1 (nothing
    // above it); suits 2..4 led are 101 unless they must keep a card they
    // cannot (27 or 37 after laying one aside, 47 48 after laying two).
    // The first combination at 101^4 = 104.06 is a = b = 1 (seven and eight
    // of suit 1 go) with suit 2 led; e.g. a = 2, b = 3 gives the same later.
    TEst est;
    est.Setup(MemoryOf("17 18 19 1X 1J 1Q 1K 1A 27 37 47 48"), gmBetl, 0);
    EXPECT_EQ(est.EstBetl(2), 104);
    EXPECT_EQ(est.Talon, (std::array<TCardNo, 3>{0, Card("17"), Card("18")}));
    EXPECT_EQ(est.BetlStart, Card("27"));
}

TEST(EstTest, BetlWithOneCardToLay) {
    // 17 18 19 1X | 27 28 2J | 37 | 47 48 4X, one card to lay (b adds none).
    // Suit 1: 101 in every role (no holes, cards above).
    // Suit 2: not led 76 ((2, 1, 5) gives 75), led 101 (one risky card,
    //   lead 2J); with the unter laid aside 101 either way (lead 28).
    // Suit 3: 101, except led after laying its only card aside: 1.
    // Suit 4: not led 100 ((1, 1, 5) gives 99), led 101 (lead 4X); with the
    //   ten laid aside 101 either way (lead 48).
    // a = 1: best is suit 2 led, 101^3 x 100 = 103.03. a = 2 (2J goes): all
    // four at 101 first with suit 4 led, 104.06; a = 4 with suit 2 led ties
    // later and does not replace it.
    TEst est;
    est.Setup(MemoryOf("17 18 19 1X 27 28 2J 37 47 48 4X"), gmBetl, 0);
    EXPECT_EQ(est.EstBetl(1), 104);
    EXPECT_EQ(est.Talon, (std::array<TCardNo, 3>{0, Card("2J"), 0}));
    EXPECT_EQ(est.BetlStart, Card("4X"));
}

TEST(EstTest, BetlLeadSetAsideStaysCounted) {
    // Only 17 19 1J. Led, suit 1 sets the unter aside and scores 71
    // ((1, 1, 5) gives 70); the void suits give 101 not led. Led from a void
    // suit gives 1. Best: suit 1 led, 71 x 1.01^3 = 73.15.
    TEst est;
    est.Setup(MemoryOf("17 19 1J"), gmBetl, 0);
    EXPECT_EQ(est.EstBetl(0), 73);
    EXPECT_EQ(est.BetlStart, Card("1J"));
    EXPECT_EQ(est.Suit(1).States[rkUnter], TSuit::ssAside);
    EXPECT_EQ(est.Suit(1).Count, 3);
    EXPECT_DOUBLE_EQ(est.AvgRank(), 3.0);
    EXPECT_EQ(est.ShortestSuit(), 1);
}

TEST(EstTest, DurchTakesTheLaterOfEqualCombinations) {
    // 1A 1K 1Q 1J 1X | 2A 2K 2Q 27 | 3A 37 | 4A.
    // Suit 1: 110 / 108 / 106 for 0 / 1 / 2 laid aside (no gaps).
    // Suit 2: 97 ((3, 4) gives 90, + 3 + 4) / 106 (seven gone) / 104.
    // Suit 3: 3 / 102 (seven gone) / 100 (void).  Suit 4: 102 / 100 / 0.
    // Best: seven of suit 2 and seven of suit 3, 110 x 106 x 102 x 102 /
    // 100^3 = 121.31; a = 3, b = 2 ties a = 2, b = 3 later and takes it.
    TEst est;
    est.Setup(MemoryOf("1A 1K 1Q 1J 1X 2A 2K 2Q 27 3A 37 4A"), gmDurch, 0);
    EXPECT_EQ(est.EstDurch(2), 121);
    EXPECT_EQ(est.Talon, (std::array<TCardNo, 3>{0, Card("37"), Card("27")}));
    EXPECT_EQ(est.BetlStart, 0);
    EXPECT_EQ(est.DescribeDurch(), "EstDurch= 121  Talon = (37, 27)\r\n");
}

TEST(EstTest, DurchOfAWholeSuitAndSingletons) {
    // Suit 1 whole: 116 / 114 / 112. 27 and 37: 1 kept, 100 laid aside, 0
    // for two. 47 48: 2 / 1 / 100. Best: 27 and 37 go, 116 x 2 / 100 = 2.32,
    // twice (a = 2, b = 3 and a = 3, b = 2): the later one stays.
    TEst est;
    est.Setup(MemoryOf("17 18 19 1X 1J 1Q 1K 1A 27 37 47 48"), gmDurch, 0);
    EXPECT_EQ(est.EstDurch(2), 2);
    EXPECT_EQ(est.Talon, (std::array<TCardNo, 3>{0, Card("37"), Card("27")}));
}

TEST(EstTest, GoodAttackWithEightTrumps) {
    // All eight trumps, the aces of 2, 3, 4 and the ten of 2: x = 12 - 8 - 6
    // = -2, so only a = b = 1 (two trumps) is allowed. Trumps lay the unter
    // and the nine: 10 + 10 + 40 + 10 = 70, charged 20 for the two trumps.
    // The rest see trumps of strength 66 (100 %): 2A 2X 20, 3A 20, 4A 20.
    // Total 110. Loss 0 and a trump marriage: Pts100 100; the seven with six
    // trumps left: Pts7 100.
    TEst est;
    est.Setup(MemoryOf("17 18 19 1X 1J 1Q 1K 1A 2A 2X 3A 4A"), gmGame, 1);
    est.EstGoodAttack(2);
    EXPECT_EQ(est.GoodResult, 110);
    EXPECT_EQ(est.Pts100, 100);
    EXPECT_EQ(est.Pts7, 100);
    EXPECT_EQ(est.Talon, (std::array<TCardNo, 3>{0, Card("1J"), Card("19")}));
    EXPECT_EQ(est.TrumpCount(), 6);
    EXPECT_EQ(est.DescribeGoodAttack(),
              "EstGoodAttack= 110  Talon = (1J, 19) Trumps = 1\r\nPts100 = 100, Pts7 = 100\r\n");
}

TEST(EstTest, GoodAttackWithNothingToLayLeavesTheTalonEmpty) {
    // Six small trumps, tens and aces beside them: x = 0, so no trump may go,
    // and no other card may. Trumps 40 + 10 = 50 (strength 46, 50 %); each
    // A X pair 10 + Min(10, 6) = 16, -100 when asked to lay a card. Best
    // -18, reached by a = b = 2, 3 and 4; the last keeps it, laying nothing.
    TEst est;
    est.Setup(MemoryOf("17 18 19 1J 1Q 1K 2X 2A 3X 3A 4X 4A"), gmGame, 1);
    est.EstGoodAttack(2);
    EXPECT_EQ(est.GoodResult, -18);
    EXPECT_EQ(est.Talon, (std::array<TCardNo, 3>{}));
    EXPECT_EQ(est.Pts100, 0);
    EXPECT_EQ(est.Pts7, 100);
}

TEST(EstTest, GoodAttackTakesTheLaterOfEqualCombinations) {
    // Trumps 1A 1X 1K 1Q 19 17 (strength 66, 100 %): 70. x = 12 - 6 - 3 = 3:
    // no trump goes. 2A 27 28: 12 / 12 / 20 for 0 / 1 / 2 laid aside.
    // 3K 3Q: 18 / 5 / 20. 4J: 5 / 20 / -100.
    // (2,2) 113, (2,3) 92, (2,4) 120, (3,3) 107, (3,4) 107, (4,4) 0.
    // (4,2) ties (2,4) at 120 later: the unter of suit 4, then the eight of
    // suit 2. Loss 0 + 10 + 20 + 0 = 30: no hundred. Seven with six trumps.
    TEst est;
    est.Setup(MemoryOf("1A 1X 1K 1Q 19 17 2A 27 28 3K 3Q 4J"), gmGame, 1);
    est.EstGoodAttack(2);
    EXPECT_EQ(est.GoodResult, 120);
    EXPECT_EQ(est.Talon, (std::array<TCardNo, 3>{0, Card("4J"), Card("28")}));
    EXPECT_EQ(est.Pts100, 0);
    EXPECT_EQ(est.Pts7, 100);
    EXPECT_EQ(est.TotalLossPoints(), 30);
}

TEST(EstTest, GoodAttackHundredAfterLayingTwoSmallCards) {
    // Trumps 1A 1X 1K 1Q 19 17: 70. 2A 27 28: 12 / 12 / 20. 3A 3K 3Q: 32 /
    // 12 / 20. Suit 4 void: 20, -100 for any card. Best (2,2): 142, both small
    // cards of suit 2. Loss 0 + 0 + 12 + 0 = 12 with a trump marriage: 100.
    TEst est;
    est.Setup(MemoryOf("1A 1X 1K 1Q 19 17 2A 27 28 3A 3K 3Q"), gmGame, 1);
    est.EstGoodAttack(2);
    EXPECT_EQ(est.GoodResult, 142);
    EXPECT_EQ(est.Talon, (std::array<TCardNo, 3>{0, Card("28"), Card("27")}));
    EXPECT_EQ(est.Pts100, 100);
    EXPECT_EQ(est.Pts7, 100);
}

TEST(EstTest, GoodAttackSuitsBeforeTrumpsSeeThemComplete) {
    // Six trumps 7 9 X J K A and A X in each other suit: x = 12 - 6 - 8 = -2,
    // so only the unter and nine of trumps may go. Trumps then 7 X K A: 10 +
    // 10 + 10 (four with ten and ace) - 20 = 10. Complete trumps have strength
    // 63 (90 %), the rest 50 (60 %): an A X pair is 10 + Min(10, 11) = 20
    // before the trump suit, 10 + 7 = 17 after it.
    const struct {
        const char* held;
        int trump, good;
        const char* talon;
    } cases[] = {
        {"1X 1A 2X 2A 3X 3A 47 49 4X 4J 4K 4A", 4, 10 + 3 * 20, "4J 49"},
        {"17 19 1X 1J 1K 1A 2X 2A 3X 3A 4X 4A", 1, 10 + 3 * 17, "1J 19"},
    };
    for (const auto& c : cases) {
        TEst est;
        est.Setup(MemoryOf(c.held), gmGame, c.trump);
        est.EstGoodAttack(2);
        EXPECT_EQ(est.GoodResult, c.good) << c.held;
        EXPECT_EQ(test::Texts({est.Talon[1], est.Talon[2]}), c.talon) << c.held;
        EXPECT_EQ(est.Pts100, 0) << c.held;  // no marriage
        EXPECT_EQ(est.Pts7, 70) << c.held;   // seven with four trumps and an ace
    }
}

TEST(EstTest, GoodAttackChancesReadTheSuitsBeforeTheyTakeTheCombination) {
    // Trumps 4: 48 49 4X 4J 4A, 30 (strength 51, 60 %). x = 12 - 5 - 7 = 0.
    // 1X 1A: 17, -100 for any card. 2X 2Q 2K 2A: 39 / 19 / 17 (ober, then
    // king go). 3A: 16, -100 for a card.
    // (1,1) -15 is adopted first, with no card laid (suit 1 cannot lay).
    // (2,2) 80 lays the marriage of suit 2 and wins; its chances still see
    // (1,1)'s suits, marriage and all: MarriagePoints 20, loss 0, so 100.
    TEst est;
    est.Setup(MemoryOf("1X 1A 2X 2Q 2K 2A 3A 48 49 4X 4J 4A"), gmGame, 4);
    est.EstGoodAttack(2);
    EXPECT_EQ(est.GoodResult, 80);
    EXPECT_EQ(est.Talon, (std::array<TCardNo, 3>{0, Card("2Q"), Card("2K")}));
    EXPECT_EQ(est.Pts100, 100);
    EXPECT_EQ(est.Pts7, 0);
    EXPECT_EQ(est.MarriagePoints(), 0);  // the suit views now hold the combination
}

TEST(EstTest, GoodAttackChances) {
    // Nothing to lay (n = 0): every combination is the hand itself, so the
    // sum is the suits' scores and the loss the hand's TotalLossPoints.
    // Trumps 1A 1X 1K 1Q 17 score 70 (strength 61, 90 %) and lose 0.
    const struct {
        const char* held;
        int good, pts100, pts7;
        const char* why;
    } cases[] = {
        {"1A 1X 1K 1Q 17 2A 2X 3A 3X 4A", 129, 100, 70, "20 + 20 + 19, loss 0"},
        {"1A 1X 1K 1Q 17 2A 27 28 3A 3X 37", 122, 100, 70, "12 + 22 + 18, loss 12 + 2"},
        {"1A 1X 1K 1Q 17 2A 2X 3A 3X 47", 114, 90, 70, "20 + 20 + 4, loss 15"},
        {"1A 1X 1K 1Q 17 2A 2X 3A 3X 4X", 110, 90, 70, "20 + 20 + 0, loss 20"},
        {"1A 1X 1K 1Q 17 2A 2X 3K 37 38", 105, 80, 70, "20 - 3 + 18, loss 22"},
        {"1A 1X 1K 1Q 17 2A 3A 37 38 47", 105, 70, 70, "19 + 12 + 4, loss 12 + 15"},
        {"1A 1X 1K 1Q 17 27 3A 37 38 4A 4X 47", 108, 70, 70, "4 + 12 + 22, loss 29"},
        {"1A 1X 1K 1Q 17 27 37 4A 4X", 98, 0, 70, "4 + 4 + 20, loss 30"},
        // Four trumps with one of ten and ace: only ace, marriage, loss < 15.
        {"1A 1K 1Q 17 2A 2X 3A 3X 4A 4X", 103, 100, 70, "55 + 3 x 16, loss 10"},
        {"1X 1K 1Q 17 2A 2X 3A 3X 4A 4X", 99, 0, 70, "54 + 3 x 15, no trump ace"},
        {"1K 1Q 17 18 2A 2X 3A 3X 4A 4X", 85, 0, 70, "43 + 3 x 14: four trumps, no ten or ace"},
        {"1K 1Q 17 18", 61, 0, 70, "43 + 3 x 6: fewer than 80; marriage beside the seven"},
        {"1A 1X 17 18 19 2A 2X 3A 3K 3Q", 88, 0, 70, "no trump marriage, loss 12"},
        {"1A 1K 1Q 17 18 27 3A 3X 37 4A", 98, 0, 70, "one of ten and ace, loss 27"},
        {"1K 1Q 17 18 19 2A 2X", 76, 0, 70, "50 + 14 + 6 + 6: fewer than 80"},
        {"1K 1Q 17 18 19 2A 2X 4A 4X", 84, 90, 70, "50 + 14 + 6 + 14, loss 20"},
        {"1A 1X 1K 1Q 17 18 2A 2X 3A 3X", 130, 100, 100, "70 + 20 + 20 + 20: six trumps"},
        {"1A 1X 1K 1Q 2A 2X 3A 3X 4A 4X", 124, 100, 0, "70 + 3 x 18, no seven"},
        {"1X 17 18 19 2X 2K 3X 3K 4X 4K", 18, 0, 0, "12 + 3 x 2, no ace, no marriage"},
    };
    for (const auto& c : cases) {
        TEst est;
        est.Setup(MemoryOf(c.held), gmGame, 1);
        est.EstGoodAttack(0);
        EXPECT_EQ(est.GoodResult, c.good) << c.held << ": " << c.why;
        EXPECT_EQ(est.Pts100, c.pts100) << c.held << ": " << c.why;
        EXPECT_EQ(est.Pts7, c.pts7) << c.held << ": " << c.why;
        EXPECT_EQ(est.Talon, (std::array<TCardNo, 3>{}));
    }
}

TEST(EstTest, GoodDefence) {
    const struct {
        const char* held;
        const char* gone;
        int good, pts100, pts7;
        const char* why;
    } cases[] = {
        // Trump 17 alone: 0 (strength 5, 0 %); each A X pair 10 + 8 - 5.
        {"17 2A 2X 3A 3X 4A 4X 47 48 49", "", 39, 0, 100, "the seven of trumps"},
        // Trumps 70 (strength 56, 70 %); 2A 27 28 10; 3A 37 12; 4A 10 + 7.
        // Trump marriage, ten and ace, loss 0 + 12 + 10 + 0: "100 proti".
        {"1A 1X 1K 1Q 2A 27 28 3A 37 4A", "", 109, 80, 80, "four trumps"},
        {"1A 1X 1K 1Q 18 2A 27 28 3A 37", "", -1, 80, 100, "five trumps"},
        // Three trumps, two or more in each other suit.
        {"1X 18 19 2A 27 3X 37 4X 47 48", "", -1, 0, 70, "tens or aces in 4 suits and an ace"},
        {"1X 18 19 2X 27 3X 37 4X 47 48", "", -1, 0, 0, "no ace, trump ober and king unseen"},
        {"1X 18 19 2X 27 3X 37 4X 47 48", "1Q", -1, 0, 70, "no ace, trump ober gone"},
        {"1A 18 19 2A 27 3K 37 4Q 47 48", "1K", -1, 0, 70, "trump ace, king gone, two aces"},
        {"1A 18 19 2A 27 3K 37 4Q 47 48", "", -1, 0, 0, "trump ace, ober and king unseen"},
        // Three trumps, a suit of one card.
        {"1A 18 19 2A 3A 4A 47 48 49 4K", "", -1, 0, 70, "four aces"},
        {"1A 18 19 2A 3A 37 38 4X 47 48", "", -1, 0, 70, "all suits, three aces, trump ace"},
        {"1A 1X 18 2K 3K 37 4K 47 48 49", "", -1, 0, 70, "all suits, trump ten and ace"},
        {"1A 1X 18 2K 27 28 29 3K 37 38", "", -1, 0, 0, "suit 4 void"},
    };
    for (const auto& c : cases) {
        TEst est;
        est.Setup(MemoryOf(c.held, c.gone), gmGame, 1);
        est.EstGoodDefence();
        if (c.good != -1) {
            EXPECT_EQ(est.GoodResult, c.good) << c.held << ": " << c.why;
        }
        EXPECT_EQ(est.Pts100, c.pts100) << c.held << ": " << c.why;
        EXPECT_EQ(est.Pts7, c.pts7) << c.held << ": " << c.why;
        EXPECT_EQ(est.Talon, (std::array<TCardNo, 3>{}));
    }
}

TEST(EstTest, TrumpEstimatesWithoutTrumpsDoNothing) {
    TEst est;
    est.Setup(MemoryOf("17 18 19 1X 27 28 2J 37 47 48"), gmBetl, 0);
    est.EstGoodAttack(2);
    EXPECT_EQ(est.GoodResult, -100);
    EXPECT_EQ(est.Talon, (std::array<TCardNo, 3>{}));
    est.EstGoodDefence();
    EXPECT_EQ(est.GoodResult, 0);
    EXPECT_EQ(est.Pts7, 0);
}

}  // namespace
}  // namespace zolvar
