/*
 * Checks that the trump and talon boxes place the cards they receive by the seat set on them. Each
 * case deals a hand, clears the box, sets its seat and moves cards over, then compares the box's
 * items with the sprites. Items hold the new place at once, while sprites get there through the
 * frames that RunFrames runs on the active machine.
 */
#include "table/asidebox.h"

#include <gtest/gtest.h>

#include "support/testrandom.h"
#include "table/table.h"
#include "table/tablefakes.h"

namespace zolvar {
namespace {

class AsideBoxTest : public ::testing::Test {
  protected:
    AsideBoxTest() : table(setting, test::Random(), '.') { table.DXMachine.SetActive(true); }

    // A hand of 12 cards 1..12 for the seat, laid out face down (face up for
    // the human).
    THandBox& Deal(int seat) {
        THand hand(seat);
        for (TCardNo card = 1; card <= 12; ++card) hand.Add(card);
        THandBox& box = *table.HandBoxes[static_cast<std::size_t>(seat)];
        box.SetHand(hand);
        if (seat == 1)
            box.FaceUpAll();
        else
            box.FaceDownAll();
        return box;
    }

    TGameSetting setting;
    TTable table;
};

TEST_F(AsideBoxTest, TrumpCardLiesAtItsChoosersPlace) {
    struct TCase {
        int Seat, X, Y;
        bool FaceUp;
    };
    const TCase cases[] = {{1, 220, 170, true}, {2, 260, 170, false}, {3, 530, 170, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Seat);
        THandBox& hand = Deal(c.Seat);
        TTrumpBox& trump = table.TrumpBox;
        trump.Clear();
        trump.SetSeat(c.Seat);
        // Copied before the move, because MoveCardTo takes the item out of the hand.
        const TCardBoxItem before = hand.Item(hand.IndexOf(4));
        hand.MoveCardTo(4, &trump, 0);
        ASSERT_EQ(trump.Count(), 1);
        EXPECT_EQ(trump.Item(1), (TCardBoxItem{c.X, c.Y, 21, 4, c.FaceUp}));
        // Placed at once where it lay, as its chooser sees it.
        EXPECT_EQ(table.DXMachine.CardSprite(4).X - 42, before.X);
        EXPECT_EQ(table.DXMachine.CardSprite(4).Picture.Kind, c.FaceUp ? pkFace : pkBack);
        test::RunFrames(table.DXMachine);
        // Sprites stand by their centre, items by their top-left corner; 42 is half the card's
        // width.
        EXPECT_EQ(table.DXMachine.CardSprite(4).X - 42, c.X);

        trump.FaceUpAll();  // shown to all
        EXPECT_EQ(table.DXMachine.CardSprite(4).Picture.Kind, pkFace);
    }
}

TEST_F(AsideBoxTest, TalonCardsLieFaceDownAtTheHoldersPlace) {
    struct TCase {
        int Seat, X, Y;
    };
    const TCase cases[] = {{1, 420, 160}, {2, 110, 60}, {3, 660, 60}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Seat);
        THandBox& hand = Deal(c.Seat);
        TTalonBox& talon = table.TalonBox;
        talon.Clear();
        talon.SetSeat(c.Seat);
        EXPECT_EQ(talon.Seat(), c.Seat);
        hand.MoveCardTo(7, &talon, 0);
        hand.MoveCardTo(2, &talon, 0);
        EXPECT_EQ(table.DXMachine.CardSprite(7).Picture.Kind, pkBack);
        EXPECT_EQ(talon.Item(1), (TCardBoxItem{c.X, c.Y, 31, 7, false}));
        // The second card is shifted by 30 and 20, and its Z is one higher: 32 after 31.
        EXPECT_EQ(talon.Item(2), (TCardBoxItem{c.X + 30, c.Y + 20, 32, 2, false}));
        int done = 0;
        // Set after both moves have started but before a frame runs, so it still catches their
        // common end: two cards, one report.
        talon.OnMoveDone = [&done](TCardBox&) { ++done; };
        test::RunFrames(table.DXMachine);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(table.DXMachine.CardSprite(2).Y - 68, c.Y + 20);
    }
}

}  // namespace
}  // namespace zolvar
