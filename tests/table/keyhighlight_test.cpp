#include "table/keyhighlight.h"

#include <gtest/gtest.h>

#include <vector>

namespace zolvar {
namespace {

// Six cards in a row along the bottom, card n at 100 n pixels from the left.
class KeyHighlightTest : public ::testing::Test {
  protected:
    KeyHighlightTest() : highlight(machine) {
        machine.SetActive(true);
        for (TCardNo card = 1; card <= 6; ++card)
            machine.PlaceCard(card * 100, 400, card, true, card);
    }

    // The card under the highlight after each step.
    std::vector<TCardNo> Walk(const std::vector<int>& steps) {
        std::vector<TCardNo> cards;
        for (const int step : steps) {
            highlight.Move(step);
            cards.push_back(highlight.Card());
        }
        return cards;
    }

    TDXMachine machine;
    TKeyHighlight highlight;
};

TEST_F(KeyHighlightTest, TheFirstKeyShowsItOnTheFirstChoiceAndItStopsAtTheEnds) {
    highlight.SetChoices({2, 3, 5});
    EXPECT_FALSE(highlight.On());
    EXPECT_EQ(highlight.Card(), 0);
    EXPECT_EQ(machine.MarkedCard(), 0);
    // Whichever key comes first only shows it.
    EXPECT_EQ(Walk({1, 1, 1, 1, -1, -1, -1, -1}), (std::vector<TCardNo>{2, 3, 5, 5, 3, 2, 2, 2}));
    EXPECT_TRUE(highlight.On());
    EXPECT_EQ(machine.MarkedCard(), 2);
    // The frame draws it round its card.
    machine.DoFrame();
    EXPECT_EQ(machine.LastFrame().Marked, 2);
}

TEST_F(KeyHighlightTest, ItFollowsTheChoicesAsTheyChange) {
    highlight.SetChoices({1, 2, 3, 4, 5, 6});
    Walk({0, 1, 1, 1});
    ASSERT_EQ(highlight.Card(), 4);
    struct TCase {
        const char* What;
        std::vector<TCardNo> Choices;
        TCardNo Then;
    };
    const TCase cases[] = {
        {"its card stays a choice", {2, 4, 6}, 4},
        // Card 4 laid: 3 and 5 lie as near, the one visited first wins.
        {"its card goes", {1, 2, 3, 5, 6}, 3},
        {"only far cards are left", {6}, 6},
        {"nothing to choose", {}, 0},
        // It comes back by itself, near where it was last.
        {"choices again", {1, 2, 5}, 5},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        highlight.SetChoices(c.Choices);
        EXPECT_EQ(highlight.Card(), c.Then);
        EXPECT_EQ(machine.MarkedCard(), c.Then);
        EXPECT_TRUE(highlight.On());
    }
}

TEST_F(KeyHighlightTest, ACardOnItsWayIsMeasuredWhereItGoes) {
    highlight.SetChoices({1, 2, 3, 4, 5, 6});
    Walk({0, 1});
    ASSERT_EQ(highlight.Card(), 2);
    // Card 2 is laid; card 6 is still far off, but on its way to the
    // place next to the one card 2 left.
    machine.MoveCard(260, 400, 10, 6);
    highlight.SetChoices({1, 6});
    EXPECT_EQ(highlight.Card(), 6);
}

TEST_F(KeyHighlightTest, TheMouseSwitchesItOffUntilTheNextKey) {
    highlight.SetChoices({1, 2, 3});
    Walk({0, 1, 1});
    ASSERT_EQ(highlight.Card(), 3);
    // A press anywhere on the table, on a card or not.
    machine.MouseDown(5, 5);
    EXPECT_FALSE(highlight.On());
    EXPECT_EQ(highlight.Card(), 0);
    EXPECT_EQ(machine.MarkedCard(), 0);
    highlight.SetChoices({1, 2, 3, 4});
    EXPECT_EQ(highlight.Card(), 0);
    // Back where it was.
    highlight.Move(-1);
    EXPECT_EQ(highlight.Card(), 3);

    // A new hand starts it on the first choice again.
    highlight.SetChoices({});
    highlight.Forget();
    highlight.SetChoices({2, 3});
    EXPECT_EQ(highlight.Card(), 2);
}

TEST_F(KeyHighlightTest, OnlyAMovedHighlightChangesTheFrame) {
    highlight.SetChoices({1, 2});
    highlight.Move(0);
    machine.DoFrame();
    const std::uint64_t revision = machine.Revision();
    // Against the end, and the same choices again: nothing to draw anew.
    highlight.Move(-1);
    highlight.SetChoices({1, 2});
    EXPECT_EQ(machine.Revision(), revision);
    highlight.Move(1);
    EXPECT_GT(machine.Revision(), revision);
}

}  // namespace
}  // namespace zolvar
