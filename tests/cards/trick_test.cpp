/*
 * Checks the trick list, the rule for who wins a trick, the counting of points and the two-card
 * talon. Cards are added with the seat that laid them, three to a trick; the winner is worked out
 * by TrickWinner and stored separately with SetWinner, and CardPoints then adds up the tricks
 * stored for a seat.
 */
#include "cards/trick.h"

#include <gtest/gtest.h>

#include "cards/talon.h"
#include "cards/trickrule.h"
#include "support/cardtext.h"

namespace zolvar {
namespace {

using test::Card;

TGameMode Mode(TModeCode code) {
    TGameMode m;
    m.SetMode(code);
    return m;
}

TEST(TrickListTest, NumbersPositionsAndCurrent) {
    TTricks tricks;
    EXPECT_EQ(tricks.TrickNumber(), 1);
    // Reading trick 0 gives nothing, although SetWinner takes 0 as the current trick.
    EXPECT_EQ(tricks.Trick(0), nullptr);
    tricks.Add(1, 1);
    EXPECT_EQ(tricks.TrickNumber(), 1);
    EXPECT_EQ(tricks.Position, 2);
    tricks.Add(2, 2);
    EXPECT_EQ(tricks.TrickNumber(), 1);
    tricks.Add(3, 3);
    EXPECT_EQ(tricks.TrickNumber(), 2);
    // A full trick stays current until the next card arrives: the number is already 2, but Count
    // is still 1. That leaves time to store the winner.
    EXPECT_EQ(tricks.Count, 1);
    EXPECT_EQ(tricks.Current().Count, 3);
    tricks.Add(4, 2);
    EXPECT_EQ(tricks.Count, 2);
    EXPECT_EQ(tricks.Current().GetEntry(1).Card, 4);
    // The seat comes first and the trick number second.
    EXPECT_EQ(tricks.PositionOf(2, 2), 1);
    EXPECT_EQ(tricks.PositionOf(3, 1), 3);
    EXPECT_EQ(tricks.PositionOf(3, 0), 0);
    EXPECT_EQ(tricks.GetEntry(2, 1).Compass, 2);
    // These 26 cards with the four before make ten full tricks, so the number runs on to 11 while
    // Count stops at 10.
    for (TCardNo c = 5; c <= 30; ++c) tricks.Add(c, 1);
    EXPECT_EQ(tricks.TrickNumber(), 11);
    EXPECT_EQ(tricks.Count, 10);
}

TEST(TrickTest, CardOfTensAndAces) {
    TTrick t;
    t.Add(Card("1X"), 2);
    t.Add(Card("17"), 3);
    t.Add(Card("3A"), 1);
    // The ten and the ace count, the seven does not.
    EXPECT_EQ(t.TensAndAces(), 2);
    EXPECT_EQ(t.CardOf(3), Card("17"));
    EXPECT_EQ(t.CardOf(0), 0);
    t.Clear();
    EXPECT_EQ(t.CardOf(2), 0);
    EXPECT_EQ(t.Count, 0);
}

TEST(TrickRuleTest, WhoWinsATrick) {
    // One row traced: in betl suit 1 has no power even when passed as trump, so 1A is a mere
    // discard on 27, and 28 from seat 3 wins.
    const struct {
        const char* name;
        TModeCode mode;
        int trump;
        const char* cards;
        int winner;  // seat; cards are laid by seats 1, 2, 3
    } cases[] = {
        {"seven of trumps beats led ace", gmGame, 2, "17 1A 27", 3},
        {"ten beats unter in trump order", gmGame, 4, "1J 1X", 2},
        {"unter beats ten in betl", gmBetl, 4, "1J 1X", 1},
        {"higher code wins in durch", gmDurch, 1, "1X 1J 1Q", 3},
        {"third suit never wins", gmGame, 4, "1J 2A 3A", 1},
        {"earlier trump beaten only by higher trump", gm7, 3, "1A 38 37", 2},
        {"higher trump over-trumps", gm100, 3, "1A 38 3X", 3},
        {"no trump in betl", gmBetl, 1, "27 1A 28", 3},
        {"led card alone", gmGame, 1, "47", 1},
    };
    for (const auto& c : cases) {
        TTrick t;
        int seat = 1;
        for (TCardNo card : test::Cards(c.cards)) t.Add(card, seat++);
        EXPECT_EQ(TrickWinner(t, Mode(c.mode), c.trump), c.winner) << c.name;
    }
    // A trick without cards has no winner, shown as seat 0.
    EXPECT_EQ(TrickWinner(TTrick{}, Mode(gmGame), 1), 0);
}

TEST(TrickListTest, CardPointsCountTensAcesAndLastTrick) {
    TTricks tricks;
    // Nine tricks of low cards, then trick 10 holding one ace.
    for (int n = 1; n <= 9; ++n) {
        // Repeating one low card is enough, because only tens and aces score.
        for (int k = 0; k < 3; ++k) tricks.Add(Card("27"), k + 1);
        tricks.SetWinner(0, 2);
    }
    // Seat 2 won this trick, so the ace is worth 10 to it.
    tricks.Trick(5)->Entries[1].Card = Card("3A");
    tricks.Add(Card("1A"), 1);
    tricks.Add(Card("17"), 2);
    tricks.Add(Card("18"), 3);
    tricks.SetWinner(0, 1);
    // Ten for the ace of suit 1 and ten for taking the last trick.
    EXPECT_EQ(tricks.CardPoints(1), 20);
    EXPECT_EQ(tricks.CardPoints(2), 10);  // the ace in trick 5, no bonus
    EXPECT_EQ(tricks.CardPoints(3), 0);

    // A durch lost in the tenth trick moves the list on to an empty
    // eleventh; reading it changes nothing.
    ++tricks.Count;
    EXPECT_EQ(tricks.Current().Count, 0);
    EXPECT_EQ(tricks.Current().Winner, 0);
    EXPECT_EQ(tricks.Trick(0), nullptr);
    EXPECT_EQ(tricks.WinnerOf(10), 1);
    // The bonus belongs to the tenth trick rather than to the end of the list, so seat 1 keeps 10
    // + 10 despite the empty eleventh.
    EXPECT_EQ(tricks.CardPoints(1), 20);
    EXPECT_EQ(tricks.CardPoints(2), 10);
}

TEST(TalonTest, RemoveFromFirstSlotMovesSecondUp) {
    TTalon talon;
    talon.Add(Card("1X"));
    talon.Add(Card("2A"));
    EXPECT_TRUE(talon.Contains(Card("2A")));
    talon.Remove(Card("1X"));
    EXPECT_EQ(talon.Count, 1);
    // The gap closes, so a single remaining card is found in slot 1.
    EXPECT_EQ(talon.Get(1), Card("2A"));
    EXPECT_EQ(talon.Get(2), 0);
    talon.Remove(Card("2A"));
    EXPECT_EQ(talon.Count, 0);
    EXPECT_EQ(talon.Get(1), 0);
}

}  // namespace
}  // namespace zolvar
