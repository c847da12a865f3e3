// The declarer's play of TGoodBrain: the scores of a pass and the card laid.

#include "brains/goodbrain_test.h"
#include "support/alloccount.h"

namespace zolvar {
namespace {

using test::Card;
using test::GoodBrainTest;
using test::TPosition;
using TDeclarerPass = TGoodBrain::TDeclarerPass;

struct TScores {
    int Win, Low, Mid, Bonus;
};

void ExpectScores(const TDeclarerPass& pass, const TScores& s, const char* what) {
    EXPECT_EQ(pass.Win, s.Win) << what;
    EXPECT_EQ(pass.Low, s.Low) << what;
    EXPECT_EQ(pass.Mid, s.Mid) << what;
    EXPECT_EQ(pass.Bonus, s.Bonus) << what;
}

TEST_F(GoodBrainTest, DeclarerLaysTheOnlyLegalCard) {
    TPosition p(1, gmGame, 4, 1);
    p.Hand("17 4A 4X").Played("3:1A");
    EXPECT_EQ(Brain(p).ChooseCard(), Card("17"));
}

TEST_F(GoodBrainTest, DeclarerCashesASureSideSuitBeforeSureTrumps) {
    TPosition p(1, gmGame, 4, 1);
    p.Hand("4A 4X 4K 4Q 4J 49 48 47 1A 1X");
    TGoodBrain& b = Brain(p);
    EXPECT_EQ(b.ChooseCard(), Card("1A"));
    EXPECT_EQ(b.BestScore, 99000);
}

TEST_F(GoodBrainTest, DeclarerOpensWithTheTopTrumpWhenEverySideSuitHasItsMaster) {
    TPosition p(1, gmGame, 4, 1);
    p.Hand("4A 4X 4K 4Q 4J 1A 1K 1Q 1J 2A");
    TGoodBrain& b = Fresh(p);
    b.DeclarerOpening();
    EXPECT_EQ(b.BestCard, Card("4A"));
    EXPECT_EQ(b.BestScore, 1500);

    TPosition weak(1, gmGame, 4, 1);
    weak.Hand("4A 4X 4K 4Q 4J 1A 1K 1Q 1J 39");
    TGoodBrain& c = Fresh(weak);
    c.DeclarerOpening();
    EXPECT_EQ(c.BestCard, 0);
}

TEST_F(GoodBrainTest, DeclarerWithOnlyTrumpsLeadsBelowHisTen) {
    TPosition p(1, gmGame, 4, 1);
    p.Hand("4X 4K 48");
    TGoodBrain& b = Brain(p);
    EXPECT_EQ(b.ChooseCard(), Card("4K"));
    EXPECT_GT(b.BestScore, 1000000);
}

TEST_F(GoodBrainTest, WithSevenFlekkedASideMasterScoresByItsRun) {
    const struct {
        const char* hand;
        const char* tricks;
        int win;
        int bonus;
    } cases[] = {
        {"1A 1X 19 47 4A", "", 109, 0},  // two top winners
        {"1A 19 18 47 4A", "", 59, 0},   // one top winner, three dealt
        {"1X 19 18 47 4A", "", 9, 0},    // no master: no length bonus either
        {"1A 19 47 4A", "", 9, 0},
        // The first flekker showed a void in the suit.
        {"1A 1X 19 47 4A", "1:17 2:27 3:18", 109, 1000},
    };
    for (const auto& c : cases) {
        TPosition p(1, gm7, 4, 1);
        p.Flek.SevenFleks = 1;
        p.Flek.SevenFlekFirst = 2;
        p.Hand(c.hand).Played(c.tricks);
        TDeclarerPass pass(1);
        Brain(p).DeclarerLeadsWithSeven(pass);
        ExpectScores(pass, {c.win, 10, 8, c.bonus}, c.hand);
    }
}

TEST_F(GoodBrainTest, DeclarerLeadingTrumpsWithWinnersToSpare) {
    // Both the winner and the middle candidate gain when the top trumps
    // cover the trumps out.
    TPosition p(1, gmGame, 4, 1);
    p.Hand("4A 4X 4K 4Q 4J 1A 2A 3A");
    TGoodBrain& b = Fresh(p);
    TDeclarerPass pass(4);
    b.DeclarerLeadsTrump(pass);
    ExpectScores(pass, {1309, 10, 1008, 0}, "trumps");
    EXPECT_EQ(b.BestCard, Card("4A"));  // all other suits sure: draw trumps
    EXPECT_EQ(b.BestScore, 4444);
}

// Count is 8 and the declarer, holding two small trumps and nothing else,
// leads trick 9; the ace, king and ober of trumps are out.
TEST_F(GoodBrainTest, AtTrickNineOnlyTrumpsNotSureLeadTheLowest) {
    TPosition p(1, gmGame, 4, 1);
    p.Hand("47 48").Talon(1, "2Q 3K");
    p.Played(
        "1:4X 2:4J 3:49 1:2A 2:27 3:28 1:2X 2:29 3:2J 1:3A 2:37 3:38 "
        "1:3X 2:39 3:3J 1:1A 2:17 3:18 1:1X 2:19 3:1J 1:1K 2:1Q 3:2K");
    TDeclarerPass pass(4);
    Brain(p).DeclarerLeadsTrump(pass);
    ExpectScores(pass, {9, 1000010, 13, 0}, "trumps only");
}

TEST_F(GoodBrainTest, AtTrickNineASuitAnOpponentCannotFollowIsLedLow) {
    TPosition p(1, gmGame, 4, 1);
    p.Hand("1A 19").Talon(1, "3Q 3K");
    p.Played(
        "1:4A 2:47 3:48 1:4X 2:49 3:4J 1:4K 2:4Q 3:17 1:1K 2:18 3:27 "
        "1:2A 2:28 3:29 1:2X 2:2J 3:2Q 1:3A 2:37 3:38 1:3X 2:39 3:3J");
    TGoodBrain& b = Brain(p);
    TDeclarerPass pass(1);
    b.DeclarerLeadsSide(pass);
    ExpectScores(pass, {514, 17710, 8, 85}, "trick 9");
    EXPECT_EQ(b.ChooseCard(), Card("19"));
}

TEST_F(GoodBrainTest, DeclarerLeadingASideSuit) {
    const struct {
        const char* hand;
        const char* tricks;
        TScores scores;
    } cases[] = {
        // Four small cards: length, no ace or ten, not sure.
        {"1K 1Q 19 18 47 4A", "", {19, 30, 8, 70}},
        // A guarded ten with the marriage.
        {"1X 1K 1Q 19 47 4A", "", {9, 10, 13, 310}},
        // Two dealt cards: no length bonus, though the suit has been played.
        {"19 4A 47", "1:18 2:1X 3:1A", {9, 10, 8, 30}},
    };
    for (const auto& c : cases) {
        TPosition p(1, gmGame, 4, 1);
        p.Hand(c.hand).Played(c.tricks);
        TDeclarerPass pass(1);
        Brain(p).DeclarerLeadsSide(pass);
        ExpectScores(pass, c.scores, c.hand);
    }
}

TEST_F(GoodBrainTest, ASideMasterWithoutSmallCardsDrawsTrumpsOnlyWhileTrumpsAreOut) {
    TPosition none(1, gmGame, 4, 1);
    none.Hand("1A 1X 4A 4X 4K 4Q 4J 49 48 47");
    TGoodBrain& b = Fresh(none);
    TDeclarerPass pass(1);
    b.DeclarerLeadsMaster(pass);
    ExpectScores(pass, {14, 10, 8, 10}, "no trumps out");
    EXPECT_EQ(b.BestCard, 0);

    TPosition one(1, gmGame, 4, 1);
    one.Hand("1A 1X 4A 4X 4K 4Q 4J 49 48");
    TGoodBrain& c = Fresh(one);
    TDeclarerPass out(1);
    c.DeclarerLeadsMaster(out);
    ExpectScores(out, {4, 10, 8, 10}, "one trump out");
    EXPECT_EQ(c.BestCard, Card("4A"));
    EXPECT_EQ(c.BestScore, 1000);
}

TEST_F(GoodBrainTest, SecondHandTakesWithTheMasterOnlyWhenItBeatsTheLead) {
    const struct {
        const char* hand;
        const char* tricks;
        int win;
    } cases[] = {
        // The master (the ten, the ace being led) cannot beat the ace.
        {"1X 19 4A 48", "3:1A", 9},
        {"1A 1X 18 4A", "3:19", 69},
        // Next trumped suit 1 before: not safe, and next cannot follow.
        {"1A 1X 4A", "3:17 1:18 2:47 2:27 3:2A 1:28 3:19", 9},
    };
    for (const auto& c : cases) {
        TPosition p(1, gmGame, 4, 1);
        p.Hand(c.hand).Played(c.tricks);
        TDeclarerPass pass(1);
        Brain(p).DeclarerSecond(pass);
        ExpectScores(pass, {c.win, 40, 8, 0}, c.tricks);
    }
}

TEST_F(GoodBrainTest, SecondHandWithoutTheMasterBehindAVoidNext) {
    // Next is void in the suit and in trumps: the ten does not win the
    // trick for the declarer, and the middle candidate gains nothing.
    TPosition p(1, gmGame, 4, 1);
    p.Hand("1X 1J 4A").Played("3:1K 1:18 2:27 3:19");
    TDeclarerPass pass(1);
    Brain(p).DeclarerSecond(pass);
    ExpectScores(pass, {9, 40, 8, 0}, "next void");

    TPosition q(1, gmGame, 4, 1);
    q.Hand("1X 1J 4A").Played("3:1K 1:18 2:1Q 3:19");
    TDeclarerPass follows(1);
    Brain(q).DeclarerSecond(follows);
    ExpectScores(follows, {9, 40, 48, 0}, "next follows");

    // Only the ace is out, and next cannot hold it: the ten may as well win.
    TPosition r(1, gmGame, 4, 1);
    r.Hand("1X 1J 1Q 17 4A").Played("3:1K 1:18 2:27 3:19");
    TDeclarerPass aceOnly(1);
    Brain(r).DeclarerSecond(aceOnly);
    ExpectScores(aceOnly, {109, 40, 8, 0}, "only the ace out");
}

TEST_F(GoodBrainTest, TrumpCheapOk) {
    const struct {
        TModeCode mode;
        const char* hand;
        const char* tricks;
        bool cheapOk;
    } cases[] = {
        {gmGame, "4X 48 2A", "3:1A", false},  // the ten with one guard
        {gmGame, "4X 48 47 2A", "3:1A", true},
        {gm7, "4X 48 47 2A", "3:1A", false},
        {gmGame, "4A 4X 48", "3:1A", true},
        {gmGame, "4X 2A", "3:1A", true},
        // Next is void in the led suit: he would trump anyway.
        {gmGame, "4X 48", "3:17 1:18 2:47 2:27 3:2A 1:28 3:1A", true},
        // Only trumps: the ten and king win in turn, the ten alone does not.
        {gmGame, "4X 4K 48", "3:1A", true},
        {gmGame, "4X 4Q 48", "3:1A", false},
    };
    for (const auto& c : cases) {
        TPosition p(1, c.mode, 4, 1);
        p.Hand(c.hand).Played(c.tricks);
        EXPECT_EQ(Brain(p).TrumpCheapOk(), c.cheapOk) << c.hand;
    }
    TPosition p(1, gmGame, 4, 1);
    p.Hand("4X 48 2A").Played("3:1A");
    TGoodBrain& b = Brain(p);
    TDeclarerPass pass(4);
    b.DeclarerSecond(pass);
    ExpectScores(pass, {59, 40, 8, 0}, "trumping");
    EXPECT_EQ(b.ChooseCard(), Card("4X"));
}

TEST_F(GoodBrainTest, ThirdHandLaysTheTenWhileTheAceIsOut) {
    TPosition p(1, gmGame, 4, 1);
    p.Hand("1X 19 4A").Played("2:17 3:18");
    TGoodBrain& b = Brain(p);
    EXPECT_EQ(b.ChooseCard(), Card("1X"));
    EXPECT_EQ(b.BestScore, 1069);

    // The same ten after a ruff: it cannot win, and still gains.
    TPosition q(1, gmGame, 4, 1);
    q.Hand("1X 19 4A 48").Played("2:1K 3:47");
    TDeclarerPass pass(1);
    Brain(q).DeclarerThird(pass);
    ExpectScores(pass, {1009, 40, 8, 0}, "after a ruff");
}

TEST_F(GoodBrainTest, ChooseCardAllocatesNothing) {
    TPosition p(1, gmGame, 4, 1);
    p.Hand("1A 19").Talon(1, "3Q 3K");
    p.Played(
        "1:4A 2:47 3:48 1:4X 2:49 3:4J 1:4K 2:4Q 3:17 1:1K 2:18 3:27 "
        "1:2A 2:28 3:29 1:2X 2:2J 3:2Q 1:3A 2:37 3:38 1:3X 2:39 3:3J");
    TPosition lead(1, gm7, 4, 1);
    lead.Hand("1A 1X 19 2K 2Q 3A 47 48 4X 4A");
    for (const TPosition* position : {&p, &lead}) {
        TGoodBrain& b = Brain(*position);
        const long before = test::AllocationCount();
        b.ChooseCard();
        EXPECT_EQ(test::AllocationCount(), before);
    }
}

}  // namespace
}  // namespace zolvar
