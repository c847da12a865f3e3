// The defenders' play of TGoodBrain as second and third hand, and the
// scoring of a suit they discard.

#include "brains/goodbrain_test.h"
#include "brains/hundredbrain.h"
#include "support/alloccount.h"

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

TEST_F(GoodBrainTest, ThirdHandSmearsAceAndTenOnThePartnersTrick) {
    TPosition p(afterDeclarer, gmGame, 4, declarer);
    p.Hand("1A 1X 18 2K 47").Played("3:1K 1:17");
    TGoodBrain& b = Brain(p);
    TPass pass(1);
    b.DefenderThird(pass);
    ExpectScores(pass, {1002, 5, 1, 0}, "ace and ten");
    EXPECT_EQ(b.ChooseCard(), Card("1A"));
    EXPECT_EQ(b.BestScore, 1002);
}

TEST_F(GoodBrainTest, ThirdHandLaysTheAceOnTheDeclarersTen) {
    TPosition p(beforeDeclarer, gmGame, 4, declarer);
    p.Hand("1A 19 2K 47").Played("1:1X 2:18");
    TPass pass(1);
    Brain(p).DefenderThird(pass);
    ExpectScores(pass, {1002, 5, 1, 0}, "ace over the ten");
}

// The rules after the first of the third hand's following rules apply
// whether the trick is won or not.
TEST_F(GoodBrainTest, ThirdHandBehindARuffKeepsTheAceWhenTheDeclarerIsVoid) {
    TPosition p(afterDeclarer, gmGame, 4, declarer);
    p.Hand("1A 19 2K 47").Played("3:1K 1:4J");
    TGoodBrain& b = Brain(p);
    TPass pass(1);
    b.DefenderThird(pass);
    ExpectScores(pass, {2, 5, 81, 0}, "declarer ruffed");
    EXPECT_EQ(b.ChooseCard(), Card("19"));
}

TEST_F(GoodBrainTest, ThirdHandOverTheDeclarersTrumpLeadGainsWithAGuardedTen) {
    TPosition p(afterDeclarer, gmGame, 4, declarer);
    p.Hand("4X 48 29").Played("3:47 1:4K");
    TPass pass(4);
    Brain(p).DefenderThird(pass);
    ExpectScores(pass, {122, 5, 1, 0}, "ten of trumps");
}

TEST_F(GoodBrainTest, DiscardScores) {
    const struct {
        const char* what;
        TModeCode mode;
        const char* hand;
        const char* tricks;  // the declarer leads suit 1 last
        const char* declarersKing;
        int suit;
        test::TDefenderScores scores;
    } cases[] = {
        // A single small card: thrown first, more so when the declarer is void.
        {"small singleton", gmGame, "29 3A 37", "1:17", "", 2, {2, 5, 1, 320}},
        {"small singleton, declarer void",
         gmGame,
         "29 3A 37",
         "3:27 1:1Q 2:28 1:17",
         "",
         2,
         {2, 5, 1, 550}},
        // An untouched single ace stays in a plain game; in an unflekked
        // seven it is a smear candidate like any other card.
        {"untouched ace", gmGame, "3A 29 28", "1:17", "", 3, {2, 5, 1, -50}},
        {"untouched ace, two cards", gmGame, "3A 37 29", "1:17", "", 3, {2, 55, 1, 0}},
        {"untouched ace, seven", gm7, "3A 29 28", "1:17", "", 3, {2, 5, 1, -107}},
        // The partner is void: the declarer has the ten under our ace.
        {"ace over his ten", gmGame, "3A 37 29", "1:38 2:39 3:1K 1:17", "", 3, {2, 105, 1, 0}},
        {"bare ace over his ten",
         gmGame,
         "3A 29 28",
         "1:38 2:39 3:1K 1:17",
         "",
         3,
         {2, 5, 1, -100}},
        // The declarer showed the king beside our single ace or ten.
        {"ace, his king", gm100, "3A 29 28", "1:17", "3K", 3, {2, 5, 1, -10}},
        {"ace and a small card, his king", gm100, "3A 37 29", "1:17", "3K", 3, {2, 105, 1, 0}},
        // A single master in a hundred, the partner void (he laid the ten
        // under our ace).
        {"single master, hundred",
         gm100,
         "3K 29 28",
         "1:37 2:3A 3:3X 1:17",
         "",
         3,
         {2, 5, 1, -887}},
        {"single master, plain game",
         gmGame,
         "3K 29 28",
         "1:37 2:3A 3:3X 1:17",
         "",
         3,
         {2, 5, 1, 213}},
        // Card codes: the king's code is one below the ace's, not the ten's.
        {"king under the ace", gmGame, "3K 37 29", "1:17", "", 3, {2, 5, 1, 260}},
        {"king under the ten", gmGame, "3K 37 29", "3:3A 1:38 2:39 1:17", "", 3, {2, 5, 1, 310}},
        {"guarded ten", gmGame, "3X 37 29", "1:17", "", 3, {2, 5, 1, 30}},
    };
    for (const auto& c : cases) {
        TPosition p(afterDeclarer, c.mode, 4, declarer);
        p.Hand(c.hand).Played(c.tricks).Known(declarer, c.declarersKing);
        TPass pass(c.suit);
        Brain(p).DefDiscard(pass);
        ExpectScores(pass, c.scores, c.what);
    }
}

TEST_F(GoodBrainTest, ADefenderVoidInTheLedSuitAndTrumpsThrowsTheSmallSingleton) {
    TPosition p(afterDeclarer, gmGame, 4, declarer);
    p.Hand("29 3A 37").Played("1:17");
    TGoodBrain& b = Brain(p);
    EXPECT_EQ(b.ChooseCard(), Card("29"));
    EXPECT_EQ(b.BestScore, 325);
}

TEST_F(GoodBrainTest, SecondHandAfterTheDeclarersLead) {
    const struct {
        const char* what;
        const char* hand;
        const char* tricks;
        const char* declarersKing;
        int hi;
    } cases[] = {
        {"the ten wins while the ace is out", "1X 19 2A 47", "1:1K", "", 102},
        // Ace and ten: one +100, whether or not both reasons hold.
        {"ace and ten", "1A 1X 19 47", "1:1K", "", 102},
        {"ace and ten, his king", "1A 1X 18 47", "1:19", "1K", 102},
        {"ace held, ten played, his king", "1A 18 47", "3:17 1:1J 2:1X 1:19", "1K", 2},
        // The declarer led the last card of the suit out.
        {"declarer void", "1A 1X 47", "1:17 2:18 3:19 1:1J 2:1Q 3:27 1:1K", "", 1102},
    };
    for (const auto& c : cases) {
        TPosition p(afterDeclarer, gmGame, 4, declarer);
        p.Hand(c.hand).Played(c.tricks).Known(declarer, c.declarersKing);
        TPass pass(1);
        Brain(p).DefenderSecond(pass);
        ExpectScores(pass, {c.hi, 5, 1, 0}, c.what);
    }
}

// Before the declarer, trumping the partner's lead while holding the ten of trumps under
// an ace that is out: the middle candidate gains only when the declarer
// cannot follow the partner's suit.
TEST_F(GoodBrainTest, SecondHandTrumpsThePartnersLead) {
    const struct {
        const char* what;
        const char* hand;
        const char* tricks;
        test::TDefenderScores scores;
    } cases[] = {
        {"declarer may follow", "4X 48 29", "2:17", {102, 5, 1, 0}},
        {"declarer may follow, four trumps", "4X 48 49 4J 29", "2:17", {2, 5, 1, 0}},
        {"declarer void", "4X 48 29", "2:18 3:19 1:27 2:17", {2, 5, 101, 0}},
        {"declarer void, lone ten", "4X 29 28", "2:18 3:19 1:27 2:17", {2, 5, 1, 0}},
        // Holding the master trump, over the partner's ace of a suit the
        // declarer cannot follow.
        {"master trump over the partner's ace", "4A 48 29", "2:18 3:19 1:27 2:1A", {12, 5, 1, 0}},
    };
    for (const auto& c : cases) {
        TPosition p(beforeDeclarer, gmGame, 4, declarer);
        p.Hand(c.hand).Played(c.tricks);
        TPass pass(4);
        Brain(p).DefenderSecond(pass);
        ExpectScores(pass, c.scores, c.what);
    }
}

TEST_F(GoodBrainTest, SecondHandFollowsThePartnersSideSuit) {
    const struct {
        const char* what;
        const char* hand;
        const char* tricks;
        const char* declarersKing;
        test::TDefenderScores scores;
    } cases[] = {
        {"a ten under the ace", "1X 19 47", "2:17", "", {2, 15, 1, 0}},
        // Ace and ten in a long suit: smear only when the king is known to
        // be with the declarer.
        {"long ace and ten, his king", "1A 1X 19 18 47", "2:17", "1K", {12, 5, 1, 0}},
        {"long ace and ten", "1A 1X 19 18 47", "2:17", "", {2, 15, 1, 0}},
        // The declarer discarded on a side lead: no trumps.
        {"declarer has no trumps", "1X 19 47", "3:37 1:27 2:38 2:17", "", {7, 5, 1, 0}},
        {"declarer has neither",
         "1X 1J 47",
         "3:37 1:27 2:38 2:18 3:19 1:28 2:17",
         "",
         {17, 5, 1, 0}},
        {"no ace or ten", "1K 19 47", "2:17", "", {2, 5, 1, 0}},
    };
    for (const auto& c : cases) {
        TPosition p(beforeDeclarer, gmGame, 4, declarer);
        p.Hand(c.hand).Played(c.tricks).Known(declarer, c.declarersKing);
        TPass pass(1);
        Brain(p).DefenderSecond(pass);
        ExpectScores(pass, c.scores, c.what);
    }
}

TEST_F(GoodBrainTest, FollowingTrumpsWithTheSilentSevenKeepsIt) {
    TPosition p(afterDeclarer, gmGame, 4, declarer);
    p.Hand("47 48 29").Played("1:4K 2:4J 3:4Q 1:4X 2:49 3:17 1:4A");
    TGoodBrain& b = Brain(p);
    EXPECT_EQ(b.ChooseCard(), Card("48"));
    EXPECT_EQ(b.BestScore, 1000000);
}

TEST_F(GoodBrainTest, DefendersChooseCardAllocatesNothing) {
    TPosition follow(afterDeclarer, gmGame, 4, declarer);
    follow.Hand("1A 1X 18 2K 47").Played("3:1K 1:17");
    TPosition discard(beforeDeclarer, gm100, 4, declarer);
    discard.Hand("29 3A 37 2X").Played("1:17 2:18");
    TPosition lead(afterDeclarer, gm7, 4, declarer);
    lead.Flek.SevenFleks = 1;
    lead.Flek.SevenFlekFirst = 3;
    lead.Flek.GameFlekFirst = 2;
    lead.Hand("1A 19 2X 28 3K 48 4A").Played("3:17 1:4Q 2:18");
    for (const TPosition* position : {&follow, &discard, &lead}) {
        TGoodBrain& b = position->Mode.Hundred ? Brain<T100Brain>(*position) : Brain(*position);
        const long before = test::AllocationCount();
        b.ChooseCard();
        EXPECT_EQ(test::AllocationCount(), before);
    }
}

}  // namespace
}  // namespace zolvar
