#include "brains/betlbrain.h"

#include <gtest/gtest.h>

#include <string>

#include "common/random.h"
#include "support/brainrun.h"
#include "support/position.h"
#include "support/testrandom.h"

// The positions are checked with the card choice fixed at the lowest draw:
// an offer then wins exactly when its score is at least the best so far, so
// the chosen card and BestScore show which rule won.

namespace zolvar {
namespace {

using test::At;
using test::Card;
using test::Choice;
using test::Prepared;
using test::TChoice;
using test::TPosition;

class BetlBrainTest : public ::testing::Test {
  protected:
    void SetUp() override { test::Random().SetDeterministicChoice(true); }
    void TearDown() override { test::Random().SetDeterministicChoice(false); }
};

// Declarer 1; seat 2 plays right after him, seat 3 is its partner.
TPosition ThreeTricks() {
    TPosition p(2, gmBetl, 1, 1);
    p.Hand("18 2J 2K 38 3J 3A 4X");
    p.Played("1:47 2:49 3:4J  3:19 1:17 2:1Q  2:29 3:27 1:28");
    return p;
}

TEST_F(BetlBrainTest, CardJudgements) {
    const TPosition p3 = ThreeTricks();
    const auto b = Prepared<TBetlBrain>(p3);
    EXPECT_EQ(b->OutBelow(Card("2J")), Card("2X"));
    EXPECT_EQ(b->OutBelow(Card("29")), 0);  // the eight and seven are gone
    EXPECT_EQ(b->OutBelow(Card("18")), 0);
    EXPECT_EQ(b->OutAbove(Card("29")), Card("2X"));
    EXPECT_EQ(b->OutAbove(Card("1X")), Card("1X"));  // counts itself when out
    EXPECT_EQ(b->OutAbove(Card("4X")), Card("4Q"));
    EXPECT_EQ(b->OutAbove(Card("3A")), 0);
    EXPECT_EQ(b->CountAbove(3, 3), 2);
    EXPECT_EQ(b->CountAbove(3, 1), 3);

    // Laid to the talon that the declarer took: out, not held.
    TPosition taken = ThreeTricks();
    taken.TalonTaken("1X 39");
    const auto t = Prepared<TBetlBrain>(taken);
    EXPECT_EQ(t->OutAbove(Card("1X")), Card("1X"));
    EXPECT_EQ(t->OutBelow(Card("3X")), Card("39"));
}

TEST_F(BetlBrainTest, TrickJudgements) {
    const TPosition p3 = ThreeTricks();
    const auto b = Prepared<TBetlBrain>(p3);
    EXPECT_EQ(b->LowestFollowBy(4, 3), Card("4J"));
    EXPECT_EQ(b->LowestFollowBy(2, 3), Card("27"));
    EXPECT_EQ(b->LowestFollowBy(1, 3), 0);  // it led that suit
    EXPECT_EQ(b->LowestFollowBy(1, 1), Card("17"));
    for (int seat = 1; seat <= 3; ++seat) EXPECT_EQ(b->LeadCount(seat), 1);
    EXPECT_EQ(b->LedCount(1, 3), 1);
    EXPECT_EQ(b->LedCount(2, 3), 0);
    EXPECT_EQ(b->LedCount(4, 1), 1);
    EXPECT_TRUE(b->PartnerLedLowElsewhere(2));
    EXPECT_FALSE(b->PartnerLedLowElsewhere(1));

    // Declarer 3; seat 1's partner is seat 2, who threw the 3K and the 4A.
    TPosition p(1, gmBetl, 1, 3);
    p.Hand("28 1J 47").Played("3:18 1:1X 2:3K  1:29 2:4A 3:27");
    const auto c = Prepared<TBetlBrain>(p);
    EXPECT_EQ(c->DiscardOf(3, 2), Card("3K"));
    EXPECT_EQ(c->DiscardOf(4, 2), Card("4A"));
    EXPECT_EQ(c->DiscardOf(1, 2), 0);
    EXPECT_EQ(c->LowestFollowBy(2, 3), Card("27"));
}

TEST_F(BetlBrainTest, DeclarerRuledOutOfSuitsHeFollowedWithNothingOutBelow) {
    const TPosition p3 = ThreeTricks();
    const auto b = Prepared<TBetlBrain>(p3);
    EXPECT_FALSE(b->MayHold(2, 1));  // 28 third under 29 and 27, nothing out below 29
    EXPECT_FALSE(b->MayHold(1, 1));  // 17 second under 19, the eight is seat 2's own
    EXPECT_TRUE(b->MayHold(4, 1));   // he led it: that shows nothing
    EXPECT_TRUE(b->MayHold(3, 1));
    EXPECT_TRUE(b->MayHold(2, 3));  // only the declarer's plays are read

    // Third on a lead and a discard: 27 under 29 with the eight seat 1's own.
    TPosition p(1, gmBetl, 1, 3);
    p.Hand("28 1J 47").Played("3:18 1:1X 2:3K  1:29 2:4A 3:27");
    const auto c = Prepared<TBetlBrain>(p);
    EXPECT_FALSE(c->MayHold(2, 3));
    EXPECT_TRUE(c->MayHold(1, 3));
    EXPECT_FALSE(c->MayHold(2, 2));  // the base test: seat 2 threw a card on suit 2
}

// The partner's lead of an eight or nine counts whichever seat the partner is.
TEST_F(BetlBrainTest, PartnerSignal) {
    const struct {
        int seat, declarer;
        const char* plays;
        const char* hand;
        const char* signal;  // "" for none
    } cases[] = {
        {2, 1, "1:17 2:18 3:1A  3:28 1:27 2:2X", "2J", "28"},            // partner is seat 3
        {1, 3, "3:17 1:18 2:1A  2:28 3:27 1:2X", "2J", "28"},            // partner is seat 2
        {3, 2, "2:17 3:18 1:1A  1:28 2:27 3:2X", "2J", "28"},            // partner is seat 1
        {2, 1, "1:17 2:18 3:1A  3:2J 1:27 2:2Q", "2K", "2J"},            // a high card
        {2, 1, "1:17 2:18 3:1A  3:27 1:4A 2:2X", "2J", ""},              // a seven says nothing
        {2, 1, "1:17 2:18 3:1A  3:28 1:27 2:29", "2X 2J 2Q 2K 2A", ""},  // nothing out above
        {2, 1, "1:17 2:18 3:1A  3:2X 1:27 2:29  3:28", "2J", ""},        // led twice
    };
    for (const auto& c : cases) {
        TPosition p(c.seat, gmBetl, 1, c.declarer);
        p.Hand(c.hand).Played(c.plays);
        const auto b = Prepared<TBetlBrain>(p);
        const TCardNo expected = std::string(c.signal).empty() ? 0 : Card(c.signal);
        EXPECT_EQ(b->PartnerSignal(2), expected) << c.plays;
        EXPECT_EQ(b->PartnerSignal(3), 0) << c.plays;
    }
}

TEST_F(BetlBrainTest, DeclarerFollowingSuit) {
    const struct {
        int declarer;
        const char* plays;
        const char* hand;
        TChoice expected;
    } cases[] = {
        // Third, unable to beat: the highest card that stays under.
        {1, "1:17 2:1A 3:18  2:2X 3:2J", "27 29 37 48", At("29", 100)},
        // Second, forced to beat: the lowest beating card ties the highest.
        {3, "3:17 1:18 2:1A  2:29", "2X 2K 2A 37", At("2X", 100)},
        // Third, forced to beat: only the highest.
        {1, "1:17 2:1A 3:18  2:29 3:27", "2X 2K 37", At("2K", 100)},
    };
    for (const auto& c : cases) {
        TPosition p(c.declarer, gmBetl, 1, c.declarer);
        p.Hand(c.hand).Played(c.plays);
        EXPECT_EQ(Choice<TBetlBrain>(p), c.expected) << c.plays;
    }
}

TEST_F(BetlBrainTest, DeclarerForcedToBeatAsSecondHandTakesEitherEnd) {
    test::Random().SetDeterministicChoice(false);
    test::Random().Seed(5);
    TPosition p(3, gmBetl, 1, 3);
    p.Hand("2X 2K 2A 37").Played("3:17 1:18 2:1A  2:29");
    int lowest = 0;
    for (int i = 0; i < 2100; ++i) {
        const TCardNo card = Choice<TBetlBrain>(p).Card;
        ASSERT_TRUE(card == Card("2X") || card == Card("2A")) << CardToStr(card);
        if (card == Card("2X")) ++lowest;
    }
    EXPECT_GT(lowest, 850);  // 10 in 21
    EXPECT_LT(lowest, 1150);
}

// Every offer beyond the first 10 needs an out card below the declarer's
// highest card of the suit, the gone-card offers too.
TEST_F(BetlBrainTest, DeclarerDiscardsWhereCardsAreOutBelow) {
    TPosition p(1, gmBetl, 1, 1);
    p.Hand("38 3Q 4J 4Q").Played("1:47 2:4A 3:48  2:4K 3:49 1:4X  2:2X 3:2J");
    const auto b = Prepared<TBetlBrain>(p);
    ASSERT_EQ(b->GoneCount(4), 6);
    ASSERT_EQ(b->LiveBelowMyHighest(4), 0);
    ASSERT_EQ(b->LiveBelowMyHighest(3), 4);
    EXPECT_EQ(Choice<TBetlBrain>(p), At("3Q", 30));
}

// A lead into a suit the partner is known void in, while the declarer may
// hold it and fewer than six of its cards are gone, beats every other rule;
// when the declarer cannot hold the suit no leading rule looks at it.
TEST_F(BetlBrainTest, LeadIntoThePartnersVoid) {
    TPosition p(2, gmBetl, 1, 1);
    p.Hand("38 3J 1X 1A 2Q").Played("1:37 2:3A 3:4K");
    EXPECT_EQ(Choice<TBetlBrain>(p), At("38", 1000));

    TPosition both(2, gmBetl, 1, 1);
    both.Hand("3J 3K").Played("1:37 2:3A 3:4K  2:38 3:4Q 1:2A");
    EXPECT_EQ(Choice<TBetlBrain>(both), At("3J", 5));
}

// Leading trick 2 back into the declarer's first suit with the own single
// card of it. The lead into a suit the partner cannot follow offers the same
// card at 1000 whenever fewer than six of the suit are gone, which a defender
// always sees at trick 2; seat 1's talon is written into this seat's memory
// only to take the suit past that.
TEST_F(BetlBrainTest, OpeningLeadBackIntoTheFirstSuit) {
    TPosition p(2, gmBetl, 1, 1);
    p.Hand("3Q 18 2J").Played("1:37 2:3X 3:4K");
    EXPECT_EQ(Choice<TBetlBrain>(p), At("3Q", 1000));
    p.Talon(1, "38 39 3J 3K");
    EXPECT_EQ(Choice<TBetlBrain>(p), At("3Q", 500));
}

// From trick 8 a lead is the lowest card of the suit chosen.
TEST_F(BetlBrainTest, LateLeadIsTheLowestOfItsSuit) {
    const std::string six =
        "1:17 2:18 3:1A  3:1K 1:19 2:1X  3:3A 1:37 2:38  3:3K 1:39 2:3X  3:4A 1:47 2:48  "
        "3:4K 1:49 2:4X";
    TPosition trick7(3, gmBetl, 1, 1);
    trick7.Hand("28 2Q").Played(six);
    EXPECT_EQ(Choice<TBetlBrain>(trick7), At("2Q", 50));  // two with a low one: the higher

    TPosition trick8(3, gmBetl, 1, 1);
    trick8.Hand("28 2Q").Played(six + "  3:1Q 1:1J 2:3J");
    EXPECT_EQ(Choice<TBetlBrain>(trick8), At("28", 50));
}

// After the partner's signal the 80 for more than one out card needs no out
// card between the lead and the signal; with one, 100 unless the last trick
// was led in the same suit.
TEST_F(BetlBrainTest, LeadAfterThePartnersSignal) {
    TPosition p(3, gmBetl, 1, 1);
    p.Hand("1Q").Played("1:37 2:3A 3:38  2:1X 3:1J 1:19");
    EXPECT_EQ(Choice<TBetlBrain>(p), At("1Q", 80));

    TPosition q(3, gmBetl, 1, 1);
    q.Hand("1J").Played("1:37 2:3A 3:38  2:1K 3:1A 1:19  3:2A 1:27 2:28");
    EXPECT_EQ(Choice<TBetlBrain>(q), At("1J", 100));
}

// An untouched suit's lead of its ten needs no card gone, like the ace's lead.
TEST_F(BetlBrainTest, UntouchedSuitRuleNeedsNothingGone) {
    TPosition p(2, gmBetl, 1, 1);
    p.Hand("2X 2J 2A").Played("1:27 2:29 3:2Q  3:37 1:38 2:3A");
    // The partner's low lead elsewhere, in trick 3.
    EXPECT_EQ(Choice<TBetlBrain>(p), At("2X", 30));
}

// The late low lead in a broken suit: "more than five" counts the tricks, not
// the legal cards.
TEST_F(BetlBrainTest, LowLeadLateInABrokenSuit) {
    TPosition p(3, gmBetl, 1, 1);
    p.Hand("47").Played(
        "1:17 2:18 3:1A  3:1K 1:19 2:1X  3:3A 1:37 2:38  3:3K 1:39 2:3X  3:4A 1:4X 2:4K  "
        "3:2A 1:27 2:28");
    EXPECT_EQ(Choice<TBetlBrain>(p), At("47", 40));
}

// The seat rule's offers after the top card are all for the defender before
// the declarer: one playing right after the declarer does not get the 70 for
// a suit the partner never led though the partner has led four tricks.
TEST_F(BetlBrainTest, OtherDefendersOffersStayWithIt) {
    TPosition p(2, gmBetl, 1, 1);
    p.Hand("2J").Played("1:17 2:18 3:1A  3:1K 1:19 2:1X  3:3A 1:37 2:38  3:47 1:48 2:4A");
    EXPECT_EQ(Choice<TBetlBrain>(p), At("2J", 60));  // a single card above the nine
}

// The partner threw a card of the suit. The 120 for its card code and
// the plain 60 do not need an out card above the thrown one.
TEST_F(BetlBrainTest, LeadIntoTheSuitThePartnerThrew) {
    TPosition ace(3, gmBetl, 1, 1);
    ace.Hand("4X 4K").Played("1:37 2:4A 3:3A  3:2A 1:27 2:28");
    EXPECT_EQ(Choice<TBetlBrain>(ace), At("4X", 120));

    TPosition eight(3, gmBetl, 1, 1);
    eight.Hand("4X 4K").Played("1:37 2:48 3:3A  3:2A 1:27 2:28");
    EXPECT_EQ(Choice<TBetlBrain>(eight), At("4X", 150));
}

// Right after the declarer: the 40 for a low card of an untouched suit comes
// after the test for the 41, whether or not that held.
TEST_F(BetlBrainTest, SecondHandLowLeadOfAnUntouchedSuit) {
    TPosition single(2, gmBetl, 1, 1);
    single.Hand("48").Played("1:17 2:1A 3:18");
    EXPECT_EQ(Choice<TBetlBrain>(single), At("48", 40));

    TPosition gap(2, gmBetl, 1, 1);
    gap.Hand("48 4X 4J").Played("1:17 2:1A 3:18");
    EXPECT_EQ(Choice<TBetlBrain>(gap), At("4J", 41));
}

TEST_F(BetlBrainTest, DefenderFollowingSuit) {
    // Second after the partner's lead, able to beat: the lowest beating card.
    TPosition second(3, gmBetl, 1, 1);
    second.Hand("2X 2K 37").Played("1:17 2:1A 3:18  2:29");
    EXPECT_EQ(Choice<TBetlBrain>(second), At("2X", 30));

    // Second after the declarer's lead: the highest card.
    TPosition first(2, gmBetl, 1, 1);
    first.Hand("18 1K 2A").Played("1:17");
    EXPECT_EQ(Choice<TBetlBrain>(first), At("1K", 20));
}

// Void in the led suit (suit 1, led by the partner). The partner is void in
// suit 3; the declarer, who laid the 28 second on the 27, is taken to be void
// in suit 2; both may still hold suit 4.
TEST_F(BetlBrainTest, DefenderDiscards) {
    const struct {
        const char* hand;
        TChoice expected;
    } cases[] = {
        {"3J 4X", At("4X", 200)},  // a lone ten where both may follow
        {"2K 3J", At("3J", 30)},   // no more offers once one cannot follow
        {"4J 4Q", At("4Q", 130)},  // two cards: the higher
        {"47", At("47", 10)},      // a seven with nothing below: no more offers
        {"48", At("48", 15)},      // only the lowest live card below
    };
    for (const auto& c : cases) {
        TPosition p(3, gmBetl, 1, 1);
        p.Hand(c.hand).Played("1:37 2:4A 3:3A  3:27 1:28 2:2A  2:1K");
        EXPECT_EQ(Choice<TBetlBrain>(p), c.expected) << c.hand;
    }
}

}  // namespace
}  // namespace zolvar
