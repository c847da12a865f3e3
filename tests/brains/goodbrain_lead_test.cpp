// The defender's lead in the trump games: the scores of a pass and the card
// laid.

#include <string>

#include "brains/goodbrain_test.h"

namespace zolvar {
namespace {

using test::Card;
using test::ExpectScores;
using test::GoodBrainTest;
using test::TPosition;
using TPass = TGoodBrain::TDefenderPass;

using test::afterDeclarer;
using test::beforeDeclarer;
using test::declarer;

// Six tricks without trumps, a seventh, and an eighth in which trumps fall.
const std::string sixTricks =
    "1:17 2:18 3:19 1:1X 2:1J 3:1Q 1:27 2:28 3:29 1:2X 2:2J 3:2Q "
    "1:37 2:38 3:39 1:3X 2:3J 3:3Q";
const std::string sevenTricks = sixTricks + " 1:3K 2:1K 3:2K";
const std::string eightTricks = sevenTricks + " 1:3A 2:49 3:4X";

TEST_F(GoodBrainTest, AgainstTheSevenTopTrumpsNeedAFlekExceptAtTrickNine) {
    const struct {
        const std::string* tricks;
        int sevenFleks;
        const char* hand;
        int hi;
    } cases[] = {
        {&sixTricks, 1, "4A 4X 1A 2A", 1002},  {&sixTricks, 0, "4A 4X 1A 2A", 2},
        {&sixTricks, 1, "4A 48 1A 2A", 2},  // one top winner
        {&sevenTricks, 1, "4A 4X 48", 1002},   {&sevenTricks, 0, "4A 4X 48", 2},
        {&sevenTricks, 1, "4A 1A 2A", 2},                                      // a single trump
        {&eightTricks, 0, "4A 48", 100000002}, {&eightTricks, 0, "4A 1A", 2},  // not only trumps
        {&eightTricks, 0, "4K 48", 2},
    };
    for (const auto& c : cases) {
        TPosition p(afterDeclarer, gm7, 4, declarer);
        p.Flek.SevenFleks = c.sevenFleks;
        p.Flek.SevenFlekFirst = c.sevenFleks > 0 ? 3 : 0;
        p.Hand(c.hand).Played(*c.tricks);
        TPass pass(4);
        Brain(p).DefenderLeadsAgainstSeven(pass);
        ExpectScores(pass, {c.hi, 5, 1, 0}, c.hand + (" after " + *c.tricks));
    }
}

TEST_F(GoodBrainTest, AtTrickNineUnderTheSevenTheAceOfTrumpsIsLed) {
    TPosition p(afterDeclarer, gm7, 4, declarer);
    p.Hand("4A 48").Played(eightTricks);
    EXPECT_EQ(Brain(p).ChooseCard(), Card("4A"));
}

// The partner led suit 1 and the declarer ruffed it.
TEST_F(GoodBrainTest, AgainstAFlekkedSevenSideSuitsAreLed) {
    const struct {
        const char* what;
        int sevenFleks;
        int firstFlek;
        int suit;
        test::TDefenderScores scores;
    } cases[] = {
        {"no flek", 0, 0, 1, {2, 5, 1, 0}},
        {"own flek", 1, afterDeclarer, 1, {102, 5, 1, 12100}},
        // Back to the suit the partner led last, though no card of suit 3
        // (the partner's seat) is held.
        {"partner's flek, his suit", 1, 3, 1, {2, 5, 1, 17100}},
        {"partner's flek, another suit", 1, 3, 2, {2, 5, 1, 10130}},
    };
    for (const auto& c : cases) {
        TPosition p(afterDeclarer, gm7, 4, declarer);
        p.Flek.SevenFleks = c.sevenFleks;
        p.Flek.SevenFlekFirst = c.firstFlek;
        p.Hand("1A 19 2X 28 48 49").Played("3:17 1:4Q 2:18");
        TPass pass(c.suit);
        Brain(p).DefenderLeadsAgainstSeven(pass);
        ExpectScores(pass, c.scores, c.what);
    }
}

TEST_F(GoodBrainTest, ThePartnersSevenAgainstDrawsEvenTrumps) {
    TPosition p(afterDeclarer, gmGame, 4, declarer);
    p.Mode.SevenAgainst = true;
    p.Mode.SevenAgainstCompass = 3;
    p.Hand("4A 4X 19").Played("2:48 3:49 1:17");
    const struct {
        int suit;
        int bonus;
    } cases[] = {{4, 10000}, {1, 0}};
    for (const auto& c : cases) {
        TPass pass(c.suit);
        Brain(p).DefenderLeadsForSevenAgainst(pass);
        ExpectScores(pass, {2, 5, 1, c.bonus}, "suit " + std::to_string(c.suit));
    }
}

// Two of the rules for a side suit hold at trick 9 only.
TEST_F(GoodBrainTest, TheLastTwoTricksRules) {
    const struct {
        const char* what;
        const char* hand;
        const char* tricks;
        test::TDefenderScores scores;
    } cases[] = {
        // The lone master trump beside the suit.
        {"master trump, trick 9",
         "4A 1A",
         "1:17 2:18 3:19 1:1X 2:1J 3:1Q 1:27 2:28 3:29 1:2X 2:2J 3:2Q "
         "1:37 2:38 3:39 1:3X 2:3J 3:3Q 1:3K 2:49 3:4X 1:4J 2:4Q 3:4K",
         {107, 5, 1, -5}},
        {"master trump, trick 8",
         "4A 1A 2K",
         "1:17 2:18 3:19 1:1X 2:1J 3:1Q 1:27 2:28 3:29 1:2X 2:2J 3:2Q "
         "1:37 2:38 3:39 1:3X 2:3J 3:3Q 1:3K 2:49 3:4X",
         {7, 5, 1, -20}},
        // A small trump under the one trump out, and the declarer ruffs the
        // suit: lead it so that he has to.
        {"his last trump, trick 9",
         "48 19",
         "1:47 2:49 3:4X 2:17 3:18 1:4J 1:4Q 2:4K 3:27 1:28 2:1X 3:29 "
         "1:2X 2:1J 3:2J 1:2Q 2:1Q 3:37 1:38 2:3J 3:39 1:3X 2:1K 3:3Q",
         {2, 15, 1, 100020}},
        {"his last trump, trick 8",
         "48 19 1K",
         "1:47 2:49 3:4X 2:17 3:18 1:4J 1:4Q 2:4K 3:27 1:28 2:1X 3:29 "
         "1:2X 2:1J 3:2J 1:2Q 2:1Q 3:37 1:38 2:3J 3:39",
         {2, 15, 1, 20}},
    };
    for (const auto& c : cases) {
        TPosition p(afterDeclarer, gmGame, 4, declarer);
        p.Hand(c.hand).Played(c.tricks);
        TPass pass(1);
        Brain(p).DefenderLeadsSide(pass);
        ExpectScores(pass, c.scores, c.what);
    }
}

// Holding two suits, the ace of one over the declarer's ten: a trump is
// led instead, unless it is the lone master trump. The partner is void in
// suit 1 where the declarer is judged to hold the ten.
TEST_F(GoodBrainTest, TheAceOverHisTenMakesATrumpLead) {
    const struct {
        const char* what;
        const char* hand;
        const char* tricks;
        int hi;
        TCardNo offered;
    } cases[] = {
        {"lone master trump", "1A 19 4A", "1:17 2:18 3:27", 107, 0},
        {"ten of trumps", "1A 19 4X", "1:17 2:18 3:27", 7, Card("4X")},
        {"two trumps", "1A 19 48 4X", "1:17 2:18 3:27", 7, Card("48")},
        {"his ten unknown", "1A 19 4X", "", 7, 0},
    };
    for (const auto& c : cases) {
        TPosition p(afterDeclarer, gmGame, 4, declarer);
        p.Hand(c.hand).Played(c.tricks);
        TGoodBrain& b = Fresh(p);
        TPass pass(1);
        b.DefenderLeadsSide(pass);
        EXPECT_EQ(pass.Hi, c.hi) << c.what;
        EXPECT_EQ(b.BestCard, c.offered) << c.what;
    }
}

// The ace over the declarer's ten beside another suit ends the rules; with
// nothing else in hand the later rules still run.
TEST_F(GoodBrainTest, TheAceOverHisTenAlone) {
    const struct {
        const char* what;
        const char* hand;
        const char* declarersKing;
        test::TDefenderScores scores;
    } cases[] = {
        {"another suit held", "1A 19 18 29", "", {7, 5, 1, -10}},
        {"only this suit", "1A 19 18", "", {217, 5, 1, -5}},
        {"only this suit, his king", "1A 19 18", "1K", {17, 205, 1, -5}},
    };
    for (const auto& c : cases) {
        TPosition p(afterDeclarer, gmGame, 4, declarer);
        p.Hand(c.hand).Played("1:17 2:1J 3:27").Known(declarer, c.declarersKing);
        TPass pass(1);
        Brain(p).DefenderLeadsSide(pass);
        ExpectScores(pass, c.scores, c.what);
    }
}

TEST_F(GoodBrainTest, ALongAceAndTenAreLedAfterHisKingShows) {
    const struct {
        const char* declarersKing;
        test::TDefenderScores scores;
    } cases[] = {{"1K", {12, 5, 1, -10}}, {"", {2, 15, 1, -10}}};
    for (const auto& c : cases) {
        TPosition p(afterDeclarer, gmGame, 4, declarer);
        p.Hand("1A 1X 19 18 17 29").Known(declarer, c.declarersKing);
        TPass pass(1);
        Brain(p).DefenderLeadsSide(pass);
        ExpectScores(pass, c.scores, c.declarersKing);
    }
}

// The defender before the declarer leads towards the partner's ruff.
TEST_F(GoodBrainTest, RoleThreeLeadsItsMiddleCard) {
    const struct {
        const char* what;
        const char* hand;
        const char* tricks;
        int mid;
    } cases[] = {
        // Ace and ten out: the king gains; the declarer holds the ten as
        // the partner trumped.
        {"partner trumps, ace and ten out", "1K 19 29", "3:17 1:18 2:4J", 286},
        {"partner may follow", "1K 19 29", "", 86},
        // Only the ten out: the rule for a partner's ruff still holds.
        {"ace gone", "1K 19 29", "1:1A 2:4Q 3:17", 101},
        {"ace and ten gone", "1K 19 29", "1:1A 2:4Q 3:17 1:1X 2:4K 3:18", 1},
    };
    for (const auto& c : cases) {
        TPosition p(beforeDeclarer, gmGame, 4, declarer);
        p.Hand(c.hand).Played(c.tricks);
        TPass pass(1);
        Brain(p).DefenderLeadsSideForRoleThree(pass);
        ExpectScores(pass, {2, 5, c.mid, 0}, c.what);
    }
}

// This defender gave the first flek; the declarer ruffs suit 1.
TEST_F(GoodBrainTest, AfterOwnFlekARuffIsForcedOnlyWithSmallCards) {
    const struct {
        const char* what;
        const char* hand;
        const char* tricks;
        test::TDefenderScores scores;
    } cases[] = {
        {"ace and a small card", "1A 19 48 49", "2:17 3:18 1:4J", {2, 5, 1, 205}},
        // Ace and ten held: +100 once for the two reasons.
        {"ace, ten and a small card", "1A 1X 19 48 49", "2:17 3:18 1:4J", {2, 5, 1, 210}},
        {"bare ace, trumps short", "1A 48 49 4K", "2:17 3:18 1:4J", {2, 5, 1, 70}},
        // The declarer may follow: the penalty for short trumps is his ruff's.
        {"he may follow", "1A 48 49 4K 4Q", "", {7, 5, 1, -10}},
    };
    for (const auto& c : cases) {
        TPosition p(afterDeclarer, gmGame, 4, declarer);
        p.Flek.GameFleks = 1;
        p.Flek.GameFlekFirst = afterDeclarer;
        p.Hand(c.hand).Played(c.tricks);
        TPass pass(1);
        Brain(p).DefenderLeadsAfterOwnFlek(pass);
        ExpectScores(pass, c.scores, c.what);
    }
}

// The partner gave the first flek; the declarer ruffs suit 1.
TEST_F(GoodBrainTest, AfterThePartnersFlekTheRuffIsForcedWithATrump) {
    const std::string ruffs = "2:17 3:18 1:4J 3:19 1:4Q 2:1J";
    const struct {
        const char* what;
        const char* hand;
        std::string tricks;
        int bonus;
        TCardNo offered;
    } cases[] = {
        // The ten is out and the partner may hold it: keep away.
        {"ten out", "1A 48", ruffs + " 1:27 2:28 3:1K", -50, 0},
        {"ten gone", "1A 48", ruffs + " 1:27 2:28 3:1X", 0, Card("48")},
        {"ten gone, lone ten of trumps", "1A 4X", ruffs + " 1:27 2:28 3:1X", 0, 0},
    };
    for (const auto& c : cases) {
        TPosition p(afterDeclarer, gmGame, 4, declarer);
        p.Flek.GameFleks = 1;
        p.Flek.GameFlekFirst = 3;
        p.Hand(c.hand).Played(c.tricks);
        TGoodBrain& b = Fresh(p);
        TPass pass(1);
        b.DefenderLeadsAfterPartnersFlek(pass);
        ExpectScores(pass, {2, 5, 1, c.bonus}, c.what);
        EXPECT_EQ(b.BestCard, c.offered) << c.what;
    }
}

TEST_F(GoodBrainTest, SpareTrumpsAreLedLow) {
    const struct {
        const char* hand;
        test::TDefenderScores scores;
    } cases[] = {
        {"4X 49 48 47 19", {2, 1005, 6, -10}},
        {"4A 49 48 47 19", {2, 2005, 1, -10}},  // and a top trump
    };
    for (const auto& c : cases) {
        TPosition p(afterDeclarer, gmGame, 4, declarer);
        p.Hand(c.hand).Played("1:4K 2:4J 3:4Q");
        TPass pass(4);
        Brain(p).DefenderLeadsTrump(pass);
        ExpectScores(pass, c.scores, c.hand);
    }
}

}  // namespace
}  // namespace zolvar
