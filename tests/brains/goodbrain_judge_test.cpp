// The judgements of TGoodBrain: what a seat may hold, who takes the trick,
// and the shared offers.

#include <string>
#include <tuple>

#include "brains/goodbrain_test.h"

namespace zolvar {
namespace {

using test::Card;
using test::GoodBrainTest;
using test::TPosition;

TEST_F(GoodBrainTest, ASeatThatDiscardedOnASideLeadHoldsNoTrumps) {
    TPosition p(1, gmGame, 4, 1);
    p.Hand("1A 1K 4A").Played("1:17 2:27 3:47");
    TGoodBrain& b = Brain(p);
    EXPECT_FALSE(b.MayHold(4, 2));  // laid a card of a third suit
    EXPECT_TRUE(b.MayHold(4, 3));   // trumped
    EXPECT_FALSE(b.MayHold(1, 3));
    EXPECT_TRUE(b.MayHold(2, 2));
}

TEST_F(GoodBrainTest, NobodyLaysTheTenUnderTheAceWhileHoldingASmallerCard) {
    const struct {
        const char* tricks;
        int seat;
        bool mayHold;  // suit 2
    } cases[] = {
        {"1:2A 2:2X 3:27", 2, false},
        {"1:2A 2:2X 3:27", 3, true},
        {"1:2A 2:27 3:2X", 3, false},
        {"1:2A 2:17 3:2X", 3, false},  // the second seat discarded
        {"1:2A 2:47 3:2X", 3, true},   // the second seat trumped: nothing to save
        {"1:27 2:2A 3:2X", 3, false},
        {"1:2K 2:2X 3:27", 2, true},
        // Only the seat's latest card of the suit counts.
        {"1:2A 2:2X 3:27 1:29 2:2J 3:28", 2, true},
    };
    for (const auto& c : cases) {
        TPosition p(1, gmGame, 4, 1);
        p.Hand("1A 1K 4A").Played(c.tricks);
        EXPECT_EQ(Brain(p).MayHold(2, c.seat), c.mayHold) << c.tricks << " seat " << c.seat;
    }
}

TEST_F(GoodBrainTest, TheLastCardOutIsJudgedOnlyWhenItIsTheLast) {
    // Both inferences about the last card out need exactly one card out.
    const struct {
        const char* hand;
        int kingWith;  // seat known to hold the king of suit 1, 0 if none
        const char* tricks;
        int seat;
        bool mayHold;
    } cases[] = {
        // The declarer is judged to hold the ten (he led the king, the
        // partner did not lay the ace): the partner keeps suit 1 while two
        // cards are out, not once the ten alone is.
        {"18 19 1J 4A", 0, "1:1K 2:1A 3:17", 3, true},
        {"18 19 1J 1Q 4A", 0, "1:1K 2:1A 3:17", 3, false},
        {"18 19 1J 1Q 4A", 0, "1:1K 2:1A 3:17", 1, true},
        // The partner showed the king: the declarer keeps suit 1 while two
        // cards are out, not once the king alone is.
        {"17 18 19 1X 1J 1A", 3, "", 1, true},
        {"17 18 19 1X 1J 1Q 1A", 3, "", 1, false},
    };
    for (const auto& c : cases) {
        TPosition p(2, gmGame, 4, 1);
        p.Hand(c.hand).Played(c.tricks);
        if (c.kingWith != 0) p.Known(c.kingWith, "1K");
        EXPECT_EQ(Brain(p).MayHold(1, c.seat), c.mayHold) << c.hand << " seat " << c.seat;
    }
}

TEST_F(GoodBrainTest, ADeclarerFacingATrumplessPartnerHoldsOnlyTrumpsWhenTheyAreEnough) {
    // Eight trumps out and the partner has none: after two tricks the
    // declarer's eight cards must all be trumps, after one he has room for
    // one more.
    TPosition two(2, gmGame, 4, 1);
    two.Hand("3A 3K 2A").Played("1:17 2:18 3:27 2:1A 3:28 1:19");
    TGoodBrain& b = Brain(two);
    EXPECT_FALSE(b.MayHold(3, 1));
    EXPECT_TRUE(b.MayHold(3, 3));
    EXPECT_TRUE(b.MayHold(4, 1));

    TPosition one(2, gmGame, 4, 1);
    one.Hand("3A 3K 2A").Played("1:17 2:18 3:27");
    EXPECT_TRUE(Brain(one).MayHold(3, 1));
}

TEST_F(GoodBrainTest, DeclarerHasTenFromTheTricks) {
    const struct {
        const char* tricks;
        int suit;
        bool hasTen;
    } cases[] = {
        // The declarer led and the partner has not laid a card yet.
        {"1:1K", 1, false},
        {"1:1K 2:1A 3:17", 1, true},
        {"1:1K 2:17 3:1A", 1, false},  // the partner's ace took it
        // The partner played second and the declarer stayed under him.
        {"2:17 3:1K 1:1Q", 1, true},
        {"2:17 3:1K 1:1A", 1, false},
        {"1:27 2:28 3:17", 2, true},   // the partner is void
        {"2:17 3:18 1:27", 1, false},  // the declarer is void
        {"", 1, false},
    };
    for (const auto& c : cases) {
        TPosition p(2, gmGame, 4, 1);
        p.Hand("18 19 4A").Played(c.tricks);
        EXPECT_EQ(Brain(p).DeclarerHasTen(c.suit), c.hasTen) << c.tricks;
    }
}

TEST_F(GoodBrainTest, ForcingLeadLooksAtTheTricksOnlyWhileTheAceOrTenIsOut) {
    // Trick 1: we led suit 1, the declarer trumped and the partner's ace fell.
    const std::string tricks = "2:1K 1:47 3:1A 1:28 2:29 3:2A";
    TPosition tenHeld(2, gmGame, 4, 1);
    tenHeld.Hand("1X 18 19 4A").Played(tricks);
    EXPECT_TRUE(Brain(tenHeld).ForcingLeadSafe(1));

    TPosition tenOut(2, gmGame, 4, 1);
    tenOut.Hand("18 19 4A").Played(tricks);
    TGoodBrain& b = Brain(tenOut);
    EXPECT_FALSE(b.ForcingLeadSafe(1));
    EXPECT_TRUE(b.ForcingLeadSafe(3));  // the declarer may hold it
}

TEST_F(GoodBrainTest, CheapWinnerIsTheCheapestCardAsGoodAsTheHighest) {
    const struct {
        int trump;
        const char* hand;
        const char* tricks;
        const char* winner;  // of suit 1
    } cases[] = {
        {1, "1A 1X 1K 27", "", "1K"},  // trumps: down the run to the ober out
        {4, "1A 1X 19 4A", "", "1A"},  // a side ace stays the ace
        {4, "1K 1J 19 4A", "1:1A 2:1X 3:1Q", "19"},
        {4, "1K 1Q 19 4A", "1:1A 2:1X 3:17", "1Q"},  // the king waits for its ober
        {4, "1K 19 4A", "", "1K"},                   // no master: the highest
    };
    for (const auto& c : cases) {
        TPosition p(1, gmGame, c.trump, 1);
        p.Hand(c.hand).Played(c.tricks);
        EXPECT_EQ(Brain(p).CheapWinner(1), Card(c.winner)) << c.hand;
    }
}

TEST_F(GoodBrainTest, CardCodesWhereTheRulesCompareThem) {
    TPosition p(2, gmGame, 4, 1);
    p.Hand("1A 1K 1Q 19 18 17").Played("3:2K 1:2X 2:27 3:3A 1:37 2:38");
    TGoodBrain& b = Brain(p);
    EXPECT_EQ(b.HighestOut(1), Card("1J"));  // the ten ranks below the unter here
    EXPECT_TRUE(b.DeclarerDucked(2));        // the ten under the king
    EXPECT_FALSE(b.DeclarerDucked(3));       // nothing ducks an ace
}

TEST_F(GoodBrainTest, TrickFacts) {
    TPosition p(2, gmGame, 4, 1);
    p.Hand("4A 3A").Played("1:1K 2:1A 3:17 2:27 3:28 1:29 2:1Q 3:18 1:4J 1:1J");
    TGoodBrain& b = Brain(p);
    EXPECT_EQ(b.LeadsBy(1, 2), 1);
    EXPECT_EQ(b.LeadsBy(1, 1), 2);  // the current trick counts
    EXPECT_EQ(b.LastLeadSuitOf(1), 1);
    EXPECT_EQ(b.LastLeadSuitOf(2), 1);
    EXPECT_EQ(b.LastLeadSuitOf(3), 0);
    EXPECT_EQ(b.PlayedInCount(1, 3), 2);
    EXPECT_EQ(b.PlayedInCount(4, 1), 1);
    // The partner laid small cards under the led king and later the led
    // ober: the latest trick sets the limit, just below the ober.
    EXPECT_TRUE(b.CannotBeat(Card("1Q"), 3));
    EXPECT_TRUE(b.CannotBeat(Card("1J"), 3));
    EXPECT_FALSE(b.CannotBeat(Card("19"), 3));
    EXPECT_FALSE(b.CannotBeat(Card("1Q"), 1));
}

TEST_F(GoodBrainTest, WhoTakesTheCurrentTrick) {
    const struct {
        int seat;  // the declarer is seat 1
        const char* tricks;
        bool partnerTakes;
        bool partnerWinning;
    } cases[] = {
        {2, "1:1K", true, false},  // the partner may hold the ace
        {2, "1:1A", false, false},
        {3, "2:1A", true, false},  // the partner's ace, the declarer may follow
        {3, "2:1K", false, false},
        {2, "3:1K 1:17", true, true},
        {2, "3:1K 1:1A", false, false},
        {2, "3:1K 1:47", false, false},
    };
    for (const auto& c : cases) {
        TPosition p(c.seat, gmGame, 4, 1);
        p.Hand("18 4A").Played(c.tricks);
        TGoodBrain& b = Brain(p);
        EXPECT_EQ(b.PartnerTakesTrick(), c.partnerTakes) << c.seat << " " << c.tricks;
        EXPECT_EQ(b.PartnerWinning(), c.partnerWinning) << c.seat << " " << c.tricks;
    }
    TPosition p(2, gmGame, 4, 1);
    p.Hand("18 1X 4A").Played("3:1K 1:17");
    TGoodBrain& b = Brain(p);
    EXPECT_TRUE(b.WouldWin(Card("1X")));
    EXPECT_FALSE(b.WouldWin(Card("18")));
    EXPECT_TRUE(b.WouldWin(Card("4A")));
}

TEST_F(GoodBrainTest, SafeFromRuffAndForcedDiscards) {
    const struct {
        const char* hand;
        const char* tricks;
        bool safe;     // suit 1
        bool discard;  // suit 1
    } cases[] = {
        {"1A 1K 19 4A", "", true, false},
        // Next trumped suit 1 before.
        {"1A 1K 19 4A", "1:17 2:47 3:18", false, false},
        // Next discarded: void in suit 1 and in trumps.
        {"1A 1K 19 4A", "1:17 2:27 3:18", true, true},
        // One card out and trumps around.
        {"1A 1K 1Q 1J 1X 19 18 4A", "", false, false},
        // No trumps out: every discard is forced.
        {"1A 1K 19 4A 4X 4K 4Q 4J 49 48 47", "", true, true},
    };
    for (const auto& c : cases) {
        TPosition p(1, gmGame, 4, 1);
        p.Hand(c.hand).Played(c.tricks);
        TGoodBrain& b = Brain(p);
        EXPECT_EQ(b.SafeFromRuff(1), c.safe) << c.hand << " / " << c.tricks;
        EXPECT_EQ(b.DiscardForced(1), c.discard) << c.hand << " / " << c.tricks;
    }
}

TEST_F(GoodBrainTest, TenAtRisk) {
    const struct {
        TModeCode mode;
        int sevenFleks;
        const char* hand;
        bool atRisk;
    } cases[] = {
        {gmGame, 0, "1X 17 4A", true},  // nothing of the suit gone yet
        {gmGame, 0, "1X 1K 4A", false},
        {gm7, 0, "1X 17 4A 47", false},  // an unflekked seven
        {gm7, 1, "1X 17 4A 47", true},
    };
    for (const auto& c : cases) {
        TPosition p(2, c.mode, 4, 1);
        p.Flek.SevenFleks = c.sevenFleks;
        p.Hand(c.hand);
        EXPECT_EQ(Brain(p).TenAtRisk(1), c.atRisk) << c.hand;
    }
}

TEST_F(GoodBrainTest, ShortSuitsOfTheDeclarer) {
    TPosition p(2, gmGame, 4, 1);
    p.Hand("1A 2A 4A").Played("3:27 1:47 2:28");
    TGoodBrain& b = Brain(p);
    EXPECT_EQ(b.ShortSuitsOf(1, 1), 1);  // he trumped suit 2 and never owned a card of it
    EXPECT_EQ(b.ShortSuitsOf(2, 1), 0);
}

TEST_F(GoodBrainTest, LedTwiceOrAnOber) {
    TPosition p(2, gmGame, 4, 1);
    p.Hand("1A 4A").Played("3:3Q 1:37 2:38");
    EXPECT_FALSE(Brain(p).LedTwiceOrOver(2, 3));
    p.Known(1, "2K");
    EXPECT_TRUE(Brain(p).LedTwiceOrOver(2, 3));
    EXPECT_FALSE(Brain(p).LedTwiceOrOver(2, 1));
}

// Count is 8 and seat 1 leads trick 9; every follower followed suit. Two
// trumps and three side cards are unseen.
TPosition TrickNine(const char* hand, const char* talon) {
    TPosition p(1, gmGame, 4, 1);
    p.Hand(hand).Talon(1, talon);
    p.Played(
        "1:4A 2:4J 3:49 1:4X 2:4Q 3:4K 1:2A 2:27 3:28 1:2X 2:29 3:2J "
        "1:3A 2:37 3:38 1:3X 2:39 3:3J 1:1K 2:17 3:18 1:1Q 2:19 3:1J");
    return p;
}

TEST_F(GoodBrainTest, ASilentSevenThatCannotLastIsLaidAtTrickNine) {
    // One trump out, and next may hold it and the side suit.
    TPosition p = TrickNine("47 1A", "2K 3K");
    TGoodBrain& b = Fresh(p);
    EXPECT_FALSE(b.SevenSafe());
    b.OfferKeepSeven();
    EXPECT_EQ(b.BestCard, Card("47"));
    EXPECT_EQ(b.BestScore, 1000000);

    // Nobody can hold the side suit any more: the seven may wait.
    TPosition q = TrickNine("47 1A", "2K 1X");
    TGoodBrain& c = Fresh(q);
    EXPECT_TRUE(c.SevenSafe());
    c.OfferKeepSeven();
    EXPECT_EQ(c.BestCard, 0);
}

TEST_F(GoodBrainTest, TheDeclarersSevenIsUnsafeWhileASeatWithoutTrumpsLeavesMoreOut) {
    TPosition p(1, gmGame, 4, 1);
    p.Hand("47 4A 1A").Played("1:17 2:27 3:18");
    EXPECT_FALSE(Brain(p).SevenSafe());
    TPosition q(1, gmGame, 4, 1);
    q.Hand("47 4A 1A").Played("1:17 2:19 3:18");
    EXPECT_TRUE(Brain(q).SevenSafe());
}

TEST_F(GoodBrainTest, KeepSevenOffersTheLowestOtherTrumpOnlyForASilentSeven) {
    // Void in the led suit with all eight trumps: must trump.
    for (const TModeCode mode : {gmGame, gm7}) {
        TPosition p(1, mode, 4, 1);
        p.Hand("47 48 49 4X 4J 4Q 4K 4A 2A").Played("2:17 3:18");
        TGoodBrain& b = Fresh(p);
        b.OfferKeepSeven();
        EXPECT_EQ(b.BestCard, mode == gmGame ? Card("48") : 0) << mode;
    }
}

TEST_F(GoodBrainTest, TrumpLeadAndSureRun) {
    // All trumps held, a side suit held from its top: cash the side suit.
    TPosition noneOut(1, gmGame, 4, 1);
    noneOut.Hand("4A 4X 4K 4Q 4J 49 48 47 1A 1X");
    for (const auto& [suit, card, score] :
         {std::tuple{1, "1A", 99000}, std::tuple{4, "4A", 98000}}) {
        TGoodBrain& b = Fresh(noneOut);
        b.OfferSureRun(suit);
        EXPECT_EQ(b.BestCard, Card(card));
        EXPECT_EQ(b.BestScore, score);
    }
    // Two trumps out below six top trumps: draw them first, whatever suit.
    TPosition twoOut(1, gmGame, 4, 1);
    twoOut.Hand("4A 4X 4K 4Q 4J 49 1A 1X");
    TGoodBrain& b = Fresh(twoOut);
    b.OfferSureRun(1);
    EXPECT_EQ(b.BestCard, Card("4A"));
    EXPECT_EQ(b.BestScore, 100000);
    // The trumps not sure, but the master and more than are out.
    TPosition notSure(1, gmGame, 4, 1);
    notSure.Hand("4A 4K 4Q 4J 49 48 1A 1X");
    TGoodBrain& c = Fresh(notSure);
    c.OfferSureRun(1);
    EXPECT_EQ(c.BestCard, Card("4A"));
    EXPECT_EQ(c.BestScore, 2222);

    const struct {
        const char* hand;
        const char* lead;
    } leads[] = {
        {"4A 48 1A", "4A"},  // the master
        {"4X 4K 48 1A", "4K"},
        {"48 1A", "48"},
        {"4X 1A", "4X"},  // a bare ten: the lowest, which is the ten
    };
    for (const auto& l : leads) {
        TPosition p(1, gmGame, 4, 1);
        p.Hand(l.hand);
        TGoodBrain& d = Fresh(p);
        d.OfferTrumpLead();
        EXPECT_EQ(d.BestCard, Card(l.lead)) << l.hand;
        EXPECT_EQ(d.BestScore, 1000);
    }
}

TEST_F(GoodBrainTest, SmearTheTenWhenTheDeclarerHasNotLedItTwiceOrThePartnerHas) {
    // The partner led suit 1 twice and now leads the ace; the declarer
    // follows. The ten is smeared at 1700 (the partner led it twice), not
    // only at 1600.
    TPosition p(2, gmGame, 4, 1);
    p.Hand("1X 1Q 4A").Played("3:17 1:18 2:19 3:1A 1:1J");
    TGoodBrain& b = Fresh(p);
    EXPECT_FALSE(b.LedTwiceOrOver(1, 1));
    EXPECT_TRUE(b.LedTwiceOrOver(1, 3));
    b.OfferSmear(1);
    EXPECT_EQ(b.BestCard, Card("1X"));
    EXPECT_EQ(b.BestScore, 1700);
}

TEST_F(GoodBrainTest, SmearOnATrickTheDeclarerCannotFollow) {
    TPosition p(2, gmGame, 4, 1);
    p.Hand("1X 1Q 4A").Played("3:17 1:18 2:19 3:1A 1:37");
    TGoodBrain& b = Fresh(p);
    b.OfferSmear(1);
    EXPECT_EQ(b.BestCard, Card("1X"));
    EXPECT_EQ(b.BestScore, 2000 + 10 * 4);  // four cards of the suit gone
}

}  // namespace
}  // namespace zolvar
