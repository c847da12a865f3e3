#include "brains/durchbrain.h"

#include <gtest/gtest.h>

#include "common/random.h"
#include "support/brainrun.h"
#include "support/position.h"
#include "support/testrandom.h"

// Checked with the card choice fixed at the lowest draw: an offer wins
// exactly when its score is at least the best so far.

namespace zolvar {
namespace {

using test::At;
using test::Card;
using test::Choice;
using test::Prepared;
using test::TChoice;
using test::TPosition;

class DurchBrainTest : public ::testing::Test {
  protected:
    void SetUp() override { test::Random().SetDeterministicChoice(true); }
    void TearDown() override { test::Random().SetDeterministicChoice(false); }
};

TEST_F(DurchBrainTest, LongestSureSuit) {
    const struct {
        const char* hand;
        const char* talon;
        int suit;
    } cases[] = {
        {"1A 1K 1Q 2A 2K 2Q 2J 37", "", 2},
        {"1A 1K 2A 2K 37", "", 1},          // a tie goes to the lower suit
        {"17 27 37", "", 0},                // suit 4 is sure but holds nothing of his
        {"1A 1K 1Q 2A 2K 37", "2Q 2J", 2},  // his talon cards count
    };
    for (const auto& c : cases) {
        TPosition p(1, gmDurch, 1, 1);
        p.Hand(c.hand).Talon(1, c.talon);
        EXPECT_EQ(Prepared<TDurchBrain>(p)->LongestSureSuit(), c.suit) << c.hand;
    }
}

TEST_F(DurchBrainTest, PartnerShedTopAndLaidCount) {
    const struct {
        const char* hand;
        int suit;
        bool shed;
    } cases[] = {
        {"3X", 1, true},   // the partner threw the ace
        {"3X", 3, true},   // the king, with nothing above the ten here
        {"3J", 3, false},  // the king, but the unter is held
        {"3X", 2, false},
    };
    for (const auto& c : cases) {
        TPosition p(2, gmDurch, 1, 1);
        p.Hand(c.hand).Played("1:2A 2:27 3:1A  1:2K 2:28 3:3K");
        const auto b = Prepared<TDurchBrain>(p);
        EXPECT_EQ(b->PartnerShedTop(c.suit), c.shed) << c.hand << " " << c.suit;
        EXPECT_EQ(b->LaidCount(1, 3), 1);
        EXPECT_EQ(b->LaidCount(2, 2), 2);
        EXPECT_EQ(b->LaidCount(2, 1), 2);
        EXPECT_EQ(b->LaidCount(4, 1), 0);
    }
}

TEST_F(DurchBrainTest, DeclarerLeads) {
    const struct {
        const char* hand;
        const char* talon;
        TChoice expected;
    } cases[] = {
        {"2A 2K 2Q 2J 37", "", At("2A", 100)},  // the top of a long sure suit
        {"2A 2K 37", "2Q 2J", At("2A", 100)},   // long with the talon cards
        // 10 + 5 × (2 cards + 2 top winners) + 10 sure + 10 master.
        {"1A 1K 27 29 3J 4Q", "", At("1A", 50)},
        // Suit 1: 10 + 5 × 3 + 10 master; suit 2: 10 + 5 × 6 + 10 + 10.
        {"1A 17 2A 2K 2Q", "", At("2A", 60)},
    };
    for (const auto& c : cases) {
        TPosition p(1, gmDurch, 1, 1);
        p.Hand(c.hand).Talon(1, c.talon);
        EXPECT_EQ(Choice<TDurchBrain>(p), c.expected) << c.hand;
    }
}

// With a long sure suit the declarer offers nothing else, so when he must
// follow another suit the card is drawn from the legal ones.
TEST_F(DurchBrainTest, DeclarerFollowingAnotherSuitFallsBackToChance) {
    TPosition p(1, gmDurch, 1, 1);
    p.Hand("18 1K 2A 2K 2Q 2J").Played("1:37 2:38 3:3A  3:17");
    auto b = Prepared<TDurchBrain>(p);
    b->PlayAsDeclarer();
    EXPECT_EQ(b->BestCard, 0);
    EXPECT_EQ(Choice<TDurchBrain>(p), At("18", 0));  // the first legal card
}

TEST_F(DurchBrainTest, DefenderFollowingSuit) {
    const struct {
        const char* plays;
        const char* hand;
        TChoice expected;
    } cases[] = {
        {"1:1K", "1A 17 18", At("1A", 1000)},               // beats: the highest
        {"1:1A", "17 1X", At("17", 100)},                   // cannot beat: the lowest
        {"1:1A", "1K 1Q", At("1K", 1000)},                  // two top winners
        {"1:2A 2:27 3:1A  1:1K", "17 1X", At("1X", 1000)},  // the partner threw the ace
    };
    for (const auto& c : cases) {
        TPosition p(2, gmDurch, 1, 1);
        p.Hand(c.hand).Played(c.plays);
        EXPECT_EQ(Choice<TDurchBrain>(p), c.expected) << c.plays << " / " << c.hand;
    }
}

// Void in the led suit, holding the king and one small card with the ace
// out: the small card goes at 125, at 130 only once the partner has laid
// four cards of the suit.
TEST_F(DurchBrainTest, DefenderGuardingAKing) {
    TPosition early(2, gmDurch, 1, 1);
    early.Hand("1K 19").Played("1:2A");
    EXPECT_EQ(Choice<TDurchBrain>(early), At("19", 125));

    TPosition late(2, gmDurch, 1, 1);
    late.Hand("1K 19").Played(
        "1:2A 2:27 3:17  1:2K 2:28 3:18  1:2Q 2:29 3:1X  1:2J 2:2X 3:1J  1:3A");
    EXPECT_EQ(Choice<TDurchBrain>(late), At("19", 130));
}

// Guarding a high card looks at the cards in hand: the king this seat laid
// earlier does not guard the unter any more, and the index ends before the
// 125.
TEST_F(DurchBrainTest, DefenderGuardingAnUnterCountsTheCardsInHand) {
    TPosition p(2, gmDurch, 1, 1);
    p.Hand("17 18 1J").Played("1:1A 2:1K 3:27  1:3A");
    auto b = Prepared<TDurchBrain>(p);
    ASSERT_EQ(b->MineCount(1), 4);
    EXPECT_EQ(Choice<TDurchBrain>(p), At("17", 15));
}

// Holding the top card of a suit the partner cannot follow, the lead offers
// only its lowest card at 10.
TEST_F(DurchBrainTest, DefenderLeadsLowUnderItsOwnMaster) {
    TPosition p(3, gmDurch, 1, 1);
    p.Hand("1A 17").Played("1:1J 2:27 3:1Q");
    EXPECT_EQ(Choice<TDurchBrain>(p), At("17", 10));
}

}  // namespace
}  // namespace zolvar
