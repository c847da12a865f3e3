/*
 * Checks where hand boxes lay their cards, how they turn and animate them, and which clicks they
 * pass on. A test fills a box through SetHand and then compares its items with the machine's
 * sprites. An item holds the card's goal as soon as the box acts, while an animated sprite gets
 * there only as frames run, so checks on OnMoveDone and on moved sprites come after
 * test::RunFrames.
 */
#include "table/handbox.h"

#include <gtest/gtest.h>

#include <vector>

#include "table/tablefakes.h"

namespace zolvar {
namespace {

// Card i * 2 lies at position i, so a position taken for a card number shows up as a wrong value.
// HandOf(1, 10) holds cards 2 to 20.
THand HandOf(int compass, int count) {
    THand hand(compass);
    for (int i = 1; i <= count; ++i) hand.Add(i * 2);
    return hand;
}

class HandBoxTest : public ::testing::Test {
  protected:
    HandBoxTest() { machine.SetActive(true); }

    TGameSetting setting;
    TDXMachine machine;
};

TEST_F(HandBoxTest, FanCoversTheExtentWhateverTheCount) {
    struct TCase {
        int Compass, Count;
        int FirstX, FirstY, SecondX, SecondY, LastX, LastY;
    };
    // Seat 1 runs along x from 10 to 546, seat 2 down y from 5 to 239, seat 3 backwards along x
    // from 545 to 279. The extent is divided by count - 1, which keeps the end cards at the ends:
    // ten cards of seat 3 step by -266 / 9 = -29.6, so the second lies at 515.4, rounded to 515.
    const TCase cases[] = {
        {1, 12, 10, 400, 59, 400, 546, 400},  // 536 / 11 = 48.7
        {1, 10, 10, 400, 70, 400, 546, 400},  // 59.6
        {1, 2, 10, 400, 546, 400, 546, 400}, {2, 10, 5, 5, 5, 31, 5, 239},
        {2, 12, 5, 5, 5, 26, 5, 239},                                          // 21.3
        {3, 10, 545, 5, 515, 5, 279, 5},     {3, 11, 545, 5, 518, 5, 279, 5},  // -26.6
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "seat " << c.Compass << ", " << c.Count << " cards");
        THandBox box(machine, setting, c.Compass);
        box.SetHand(HandOf(c.Compass, c.Count));
        ASSERT_EQ(box.Count(), c.Count);
        EXPECT_EQ(box.Item(1).X, c.FirstX);
        EXPECT_EQ(box.Item(1).Y, c.FirstY);
        EXPECT_EQ(box.Item(2).X, c.SecondX);
        EXPECT_EQ(box.Item(2).Y, c.SecondY);
        EXPECT_EQ(box.Item(c.Count).X, c.LastX);
        EXPECT_EQ(box.Item(c.Count).Y, c.LastY);
        for (int i = 1; i <= c.Count; ++i) {
            EXPECT_EQ(box.Item(i).Z, i + 5);
            EXPECT_EQ(box.Item(i).Card, i * 2);
            EXPECT_FALSE(box.Item(i).FaceUp);
        }
    }
}

TEST_F(HandBoxTest, FanRoundsHalvesToEven) {
    // Seat 2 with 5 cards: 58.5 a step, so the second card's 63.5 goes to 64
    // and the fourth's 180.5 to 180.
    THandBox left(machine, setting, 2);
    left.SetHand(HandOf(2, 5));
    // Four steps over an extent of 234. Rounding halves up would put the fourth card at 181.
    const std::vector<int> tops = {5, 64, 122, 180, 239};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(left.Item(i).Y, tops[static_cast<std::size_t>(i - 1)]);
}

TEST_F(HandBoxTest, SpreadLaysAFewCardsOpenAroundTheMiddle) {
    struct TCase {
        int Compass, Count;
        std::vector<int> Xs, Ys;
    };
    // The start is rounded first and the steps are added to it unrounded. Five cards of seat 1
    // centre on 278: 278 - 2 * 67.2 = 143.6 becomes 144, and the fourth lies at 144 + 201.6 =
    // 345.6, so 346, where an unrounded start would give 345. Three cards of seat 2 keep their fan
    // places, 117 apart.
    const TCase cases[] = {
        // Steps of -67.2 centred on x 454, the middle of seat 3's box.
        {3, 3, {479, 412, 345}, {5, 5, 5}},
        {1, 5, {144, 211, 278, 346, 413}, {400, 400, 400, 400, 400}},
        // Down the left edge the start moves by half the spread's length.
        {2, 2, {5, 5}, {59, 168}},
        {2, 3, {5, 5, 5}, {5, 122, 239}},
        // Ten cards already overlap: laid open where they lie.
        {3, 10, {545, 515, 486, 456, 427, 397, 368, 338, 309, 279}, std::vector<int>(10, 5)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "seat " << c.Compass << ", " << c.Count << " cards");
        TCompHandBox box(machine, setting, c.Compass);
        int done = 0;
        box.OnMoveDone = [&done](TCardBox&) { ++done; };
        box.SetHand(HandOf(c.Compass, c.Count));
        box.FaceUpAll();
        box.Spread();
        for (int i = 1; i <= c.Count; ++i) {
            EXPECT_EQ(box.Item(i).X, c.Xs[static_cast<std::size_t>(i - 1)]) << i;
            EXPECT_EQ(box.Item(i).Y, c.Ys[static_cast<std::size_t>(i - 1)]) << i;
        }
        test::RunFrames(machine);
        // The box reports once for the whole spread, even when ten cards keep their places.
        EXPECT_EQ(done, 1);
        const TCardSprite& last = machine.CardSprite(box.Item(c.Count).Card);
        EXPECT_EQ(last.X - 42, c.Xs.back());
        EXPECT_EQ(last.Picture.Kind, pkFace);
    }
}

TEST_F(HandBoxTest, HumanHandGrownPastEightCardsIsLaidOutAtOnce) {
    THumanHandBox box(machine, setting);
    box.SetHand(HandOf(1, 8));

    // The ninth card brings a new fan: its own 300, 300 is overwritten, the step becomes 536 / 8 =
    // 67 and the second card goes to 77.
    box.AddItem(TCardBoxItem{300, 300, 0, 31, true});
    ASSERT_EQ(box.Count(), 9);
    EXPECT_EQ(box.Item(9).X, 546);
    EXPECT_EQ(box.Item(2).X, 77);
    EXPECT_EQ(box.Item(9).Z, 14);

    THumanHandBox few(machine, setting);
    few.SetHand(HandOf(1, 7));
    few.AddItem(TCardBoxItem{300, 300, 0, 31, true});
    // With eight cards the added one stays where it was put, and the others keep the fan of seven:
    // 10 + 536 / 6 = 99.3 for the second.
    EXPECT_EQ(few.Item(8).X, 300);
    EXPECT_EQ(few.Item(8).Y, 300);
    EXPECT_EQ(few.Item(2).X, 99);
}

TEST_F(HandBoxTest, RevealFirstSevenShowsOnlyTheCardsDealtFirst) {
    THumanHandBox box(machine, setting);
    box.SetHand(HandOf(1, 12));
    box.RevealFirstSeven();
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(box.Item(i).FaceUp, i <= 7) << i;
        const TCardSprite& s = machine.CardSprite(box.Item(i).Card);
        EXPECT_EQ(s.Picture.Kind, i <= 7 ? pkFace : pkBack) << i;
        EXPECT_EQ(s.X - 42, box.Item(i).X);
    }
}

TEST_F(HandBoxTest, RaiseAndLowerAlwaysAnimate) {
    THumanHandBox box(machine, setting);
    int done = 0;
    box.OnMoveDone = [&done](TCardBox&) { ++done; };
    box.SetHand(HandOf(1, 10));
    box.PlaceAll();
    struct TStep {
        const char* What;
        void (THumanHandBox::*Act)(TCardNo);
        int Y;
    };
    // Raising sets the height 20 above the row instead of adding to it, so a repeat stays at 380.
    // The repeat must still report its end, or a caller waiting for OnMoveDone would be stuck.
    const TStep steps[] = {
        {"raise", &THumanHandBox::RaiseCard, 380},
        {"raise again", &THumanHandBox::RaiseCard, 380},
        {"lower", &THumanHandBox::LowerCard, 400},
        {"lower again", &THumanHandBox::LowerCard, 400},
    };
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.What);
        const int before = done;
        (box.*step.Act)(6);
        EXPECT_EQ(box.Item(3).Y, step.Y);
        test::RunFrames(machine);
        EXPECT_EQ(done, before + 1);
        EXPECT_EQ(machine.CardSprite(6).Y - 68, step.Y);
    }
    box.RaiseCard(2);
    box.RaiseCard(4);
    box.LowerAll();
    for (int i = 1; i <= box.Count(); ++i) EXPECT_EQ(box.Item(i).Y, 400);
    test::RunFrames(machine);
    // Four came from the steps above. The two raises and LowerAll start before a frame runs and
    // share one notification.
    EXPECT_EQ(done, 5);
}

TEST_F(HandBoxTest, ClicksReachTheControllerOnlyForTheHumansCards) {
    THumanHandBox box(machine, setting);
    box.SetHand(HandOf(1, 10));  // cards 2, 4, ..., 20
    box.PlaceAll();
    machine.PlaceCard(300, 180, 20, true, 31);  // in the middle
    machine.PlaceCard(220, 170, 20, true, 1);   // on the trump place

    std::vector<TCardNo> clicks;
    machine.MouseDown(20, 450);
    EXPECT_TRUE(clicks.empty());  // no receiver yet
    box.OnHandCardClick = [&clicks](TCardNo card) { clicks.push_back(card); };
    machine.MouseDown(20, 450);   // card 2
    // The ninth card, from 486 to 570, lies under this point too; the last one, from 546, is on
    // top and takes the click.
    machine.MouseDown(550, 420);  // card 20, the last of the fan
    machine.MouseDown(320, 200);  // card 31 is not the human's
    machine.MouseDown(240, 200);  // card 1 is no trump card yet
    // Card 1 is not in the hand box, so only its entry as TrumpCard lets the click through.
    box.TrumpCard = 1;
    machine.MouseDown(240, 200);
    machine.MouseDown(700, 100);  // empty table
    EXPECT_EQ(clicks, (std::vector<TCardNo>{2, 20, 1}));

    box.Clear();
    EXPECT_EQ(box.TrumpCard, 0);
    EXPECT_EQ(box.Count(), 0);
}

}  // namespace
}  // namespace zolvar
