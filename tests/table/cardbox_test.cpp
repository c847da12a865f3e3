/*
 * Checks the box that holds an ordered pile of cards and drives their sprites on the machine. The
 * items are the box's own record of place, stacking and face; the sprites follow when the box
 * places, hides or animates them. Speeds turn into frame counts, partly through the game setting,
 * and the end of a burst of movements is reported to a single box. The tests change items and then
 * read both sides.
 */
#include "table/cardbox.h"

#include <gtest/gtest.h>

#include <vector>

#include "table/tablefakes.h"

namespace zolvar {
namespace {

class CardBoxTest : public ::testing::Test {
  protected:
    // An inactive machine runs no frames, so the movements below would not advance.
    CardBoxTest() { machine.SetActive(true); }

    TGameSetting setting;
    TDXMachine machine;
};

TEST_F(CardBoxTest, ItemsStackInOrderOfArrival) {
    TCardBox box(machine, setting, 100, 100, 20);
    box.AddCard(7);
    // The Z of 99 is dropped: the box sets it to its base plus the card's position, here 20 + 2 =
    // 22.
    box.AddItem(TCardBoxItem{300, 200, 99, 9, true});
    box.AddCard(7);
    EXPECT_EQ(box.Item(1), (TCardBoxItem{0, 0, 21, 7, false}));
    EXPECT_EQ(box.Item(2), (TCardBoxItem{300, 200, 22, 9, true}));
    // Positions count from 1 and 0 means not found. Card 7 lies at 1 and at 3, and the later one
    // is given.
    EXPECT_EQ(box.IndexOf(7), 3);
    EXPECT_EQ(box.IndexOf(8), 0);
    box.RemoveCard(9);
    EXPECT_EQ(box.Count(), 2);
    EXPECT_EQ(box.Item(2).Card, 7);
    box.RemoveCard(8);  // not there: nothing happens
    EXPECT_EQ(box.Count(), 2);
    box.Clear();
    EXPECT_EQ(box.Count(), 0);
}

TEST_F(CardBoxTest, PlacingAndHidingKeepTheItems) {
    TCardBox box(machine, setting, 0, 0, 5);
    box.AddItem(TCardBoxItem{100, 200, 0, 3, false});
    box.AddItem(TCardBoxItem{150, 200, 0, 4, true});
    const TCardBoxItem first = box.Item(1);
    const TCardBoxItem second = box.Item(2);

    box.PlaceAll();
    EXPECT_EQ(machine.CardSprite(3).X, 142);
    EXPECT_EQ(machine.CardSprite(3).Z, 6);
    EXPECT_EQ(machine.CardSprite(3).Picture.Kind, pkBack);
    EXPECT_EQ(machine.CardSprite(4).Picture.Kind, pkFace);

    box.HideAll();
    // Hiding puts the card's corner at the park point, so the centre ends half a card further on.
    // Z and picture stay.
    EXPECT_EQ(machine.CardSprite(4).X, ParkX + 42);
    EXPECT_EQ(machine.CardSprite(4).Y, ParkY + 68);
    EXPECT_EQ(machine.CardSprite(4).Z, 7);
    EXPECT_EQ(machine.CardSprite(4).Picture.Kind, pkFace);
    EXPECT_EQ(box.Item(1), first);
    EXPECT_EQ(box.Item(2), second);
    box.PlaceAll();
    EXPECT_EQ(machine.CardSprite(4).X, 192);

    // Turns the sprites only. The items keep their own faces, which is why the next PlaceAll
    // brings the back again; FaceUpAll and FaceDownAll change the items as well.
    box.SetFaceAll(true);
    EXPECT_EQ(machine.CardSprite(3).Picture.Kind, pkFace);
    EXPECT_FALSE(box.Item(1).FaceUp);
    box.PlaceAll();
    EXPECT_EQ(machine.CardSprite(3).Picture.Kind, pkBack);

    box.FaceUpAll();
    EXPECT_TRUE(box.Item(1).FaceUp);
    EXPECT_EQ(machine.CardSprite(3).Picture.Kind, pkFace);
    box.FaceDownAll();
    EXPECT_FALSE(box.Item(2).FaceUp);
    EXPECT_EQ(machine.CardSprite(4).Picture.Kind, pkBack);
}

TEST_F(CardBoxTest, SpeedIndexGivesTheFramesOfAMovement) {
    struct TCase {
        int Speed, Animations, Frames;
    };
    // Speeds 1, 2 and 3 give 25, 15 and 7 frames, 0 jumps, and -1 takes the speed from the
    // setting, where 0 again means a jump.
    const TCase cases[] = {
        {0, 1, 1},   {1, 0, 25}, {2, 0, 15},  {3, 0, 7},    {-1, 0, 1}, {-1, 1, 25},
        {-1, 2, 15}, {-1, 3, 7}, {-1, 9, 25}, {-1, -4, 25},  // a hand-edited setting out of range
                                                             // counts as slow
    };
    TCardBox box(machine, setting, 0, 0, 0);
    box.AddCard(12);
    box.PlaceAll();
    int x = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "speed " << c.Speed << ", setting " << c.Animations);
        setting.Appearance.Animations = c.Animations;
        // A jump counts as 0 animation frames, yet the machine needs one frame to carry it out.
        EXPECT_EQ(AnimationFrames(c.Speed, setting), c.Frames == 1 ? 0 : c.Frames);
        // Each case needs a new target, because a move to where the card already lies ends after
        // one frame whatever the speed.
        x += 100;
        box.RemoveCard(12);
        box.AddItem(TCardBoxItem{x, 0, 0, 12, true});
        box.AnimateCard(12, c.Speed);
        EXPECT_EQ(test::RunFrames(machine), c.Frames);
        EXPECT_EQ(machine.CardSprite(12).X, x + 42);
    }
}

TEST_F(CardBoxTest, TheBoxThatStartedTheLastAnimationReportsTheBurst) {
    TCardBox first(machine, setting, 0, 0, 0);
    TCardBox second(machine, setting, 0, 0, 0);
    std::vector<const TCardBox*> done;
    first.OnMoveDone = [&done](TCardBox& box) { done.push_back(&box); };
    second.OnMoveDone = [&done](TCardBox& box) { done.push_back(&box); };
    first.AddItem(TCardBoxItem{200, 0, 0, 1, true});
    second.AddItem(TCardBoxItem{200, 300, 0, 2, true});
    // Speed 1 takes 25 frames and speed 3 takes 7, so this card is still on its way when the other
    // one lands.
    first.AnimateCard(1, 1);
    second.AnimateCard(2, 3);  // arrives first, but started last
    test::RunFrames(machine);
    EXPECT_EQ(done, std::vector<const TCardBox*>{&second});

    // Without a handler the burst ends silently.
    second.OnMoveDone = nullptr;
    second.AnimateAll(0);
    test::RunFrames(machine);
    EXPECT_EQ(done.size(), 1u);
}

TEST_F(CardBoxTest, AnimateAllAppliesTheStackingOrderFirst) {
    TCardBox box(machine, setting, 0, 0, 10);
    box.AddItem(TCardBoxItem{0, 0, 0, 5, true});
    box.AddItem(TCardBoxItem{40, 0, 0, 6, true});
    machine.PlaceCard(0, 0, 1, true, 5);
    // Both sprites start with Z 1 at the places their items give, and no frame is run, so the new
    // Z values can come from nothing but the AnimateAll call itself.
    machine.PlaceCard(40, 0, 1, true, 6);
    box.AnimateAll(-1);
    EXPECT_EQ(machine.CardSprite(5).Z, 11);
    EXPECT_EQ(machine.CardSprite(6).Z, 12);
}

TEST_F(CardBoxTest, MoveCardToHandsTheCardOver) {
    TCardBox from(machine, setting, 0, 0, 0);
    TCardBox to(machine, setting, 0, 0, 40);
    int fromDone = 0;
    int toDone = 0;
    from.OnMoveDone = [&fromDone](TCardBox&) { ++fromDone; };
    to.OnMoveDone = [&toDone](TCardBox&) { ++toDone; };
    from.AddItem(TCardBoxItem{10, 20, 0, 8, true});
    from.AddItem(TCardBoxItem{30, 20, 0, 9, false});
    from.PlaceAll();

    from.MoveCardTo(9, &to, 0);
    EXPECT_EQ(from.Count(), 1);
    // Place and face go along with the card; Z is given anew by the target, 40 + 1.
    EXPECT_EQ(to.Item(1), (TCardBoxItem{30, 20, 41, 9, false}));
    test::RunFrames(machine);
    EXPECT_EQ(toDone, 1);

    from.MoveCardTo(8, nullptr, 0);  // no target: animated in its own box
    EXPECT_EQ(from.Count(), 1);
    test::RunFrames(machine);
    // One, not two: the move to the other box was reported there and not here.
    EXPECT_EQ(fromDone, 1);
}

}  // namespace
}  // namespace zolvar
