/*
 * Follows cards from the hands to the middle and on to the winner's pile, and checks the label
 * lines beside the piles. PlayToDrop moves a card from a hand to DropBox, SendTrick passes the
 * finished trick to a trick box, and PlayMarriage takes a card straight from the hand to the pile,
 * after which SkipSeat moves the turn on. The boxes change their items at once, the sprites follow
 * frame by frame, and OnMoveDone tells when a box's cards have arrived. Places carry a random
 * jitter, so most positions are checked within a tolerance.
 */
#include "table/trickbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

#include "common/error.h"
#include "common/random.h"
#include "settings/numbers.h"
#include "support/testrandom.h"
#include "table/table.h"
#include "table/tablefakes.h"

namespace zolvar {
namespace {

class TrickBoxTest : public ::testing::Test {
  protected:
    TrickBoxTest() : table(setting, test::Random(), '.') {
        // Seeded after the table is built, so that the jitter in a test does not depend on numbers
        // drawn before it.
        test::Random().Seed(11);
        table.DXMachine.SetActive(true);
        for (int seat = 1; seat <= 3; ++seat) {
            table.TrickBoxes[static_cast<std::size_t>(seat)]->OnMoveDone = [this, seat](TCardBox&) {
                trickDone.push_back(seat);
            };
        }
        table.DropBox.OnMoveDone = [this](TCardBox&) { ++dropDone; };
    }

    // Cards 1..10 for seat 1, 11..20 for seat 2, 21..30 for seat 3.
    void Deal() {
        for (int seat = 1; seat <= 3; ++seat) {
            THand hand(seat);
            // Seat and card convert both ways: the seat is (card - 1) / 10 + 1, which gives 1 for
            // card 10 and 2 for card 11.
            for (int i = 1; i <= 10; ++i) hand.Add((seat - 1) * 10 + i);
            THandBox& box = *table.HandBoxes[static_cast<std::size_t>(seat)];
            box.SetHand(hand);
            if (seat == 1)
                box.FaceUpAll();
            else
                box.FaceDownAll();
        }
    }

    TDXMachine& Machine() { return table.DXMachine; }
    // A sprite's position lies 42 to the right of and 68 below the corner that a box item stores;
    // Left and Top convert it back for comparison.
    double Left(TCardNo card) { return Machine().CardSprite(card).X - 42; }
    double Top(TCardNo card) { return Machine().CardSprite(card).Y - 68; }

    TGameSetting setting;
    TTable table;
    std::vector<int> trickDone;
    int dropDone = 0;
};

TEST_F(TrickBoxTest, NameAndNoteLines) {
    setting.Names[2] = "Pepík";
    setting.Credits[2] = -12.5;
    // A table whose credits show with the comma.
    TTable comma(setting, test::Random(), ',');
    TDXMachine& machine = comma.DXMachine;
    TTrickBox& box = comma.TrickBox2;
    box.Clear();
    EXPECT_EQ(box.Caption(), "Pepík [-12,50]");
    EXPECT_EQ(machine.Label(box.NameLabel()), (TDXLabel{"Pepík [-12,50]", 96, 5, clWhite, 10, 0}));
    EXPECT_EQ(machine.Label(box.NoteLabel()), (TDXLabel{"", 96, 23, clWhite, 8, 0}));

    box.SetNote("Kulová sedma");
    box.SetHighlight(true);
    EXPECT_EQ(machine.Label(box.NameLabel()).Color, clYellow);
    EXPECT_EQ(machine.Label(box.NoteLabel()), (TDXLabel{"Kulová sedma", 96, 23, clYellow, 8, 0}));

    setting.Credits[2] = 987.5;
    // Clear does more than empty the pile: it reads the credits again, drops the note and takes
    // the highlight off both lines.
    box.Clear();
    EXPECT_EQ(box.Note(), "");
    EXPECT_FALSE(box.Highlight());
    EXPECT_EQ(machine.Label(box.NameLabel()).Text, "Pepík [987,50]");
    EXPECT_EQ(machine.Label(box.NoteLabel()).Color, clWhite);

    EXPECT_EQ(Machine().Label(table.TrickBox1.NameLabel()).Text, "Vojta [1000.00]");
    EXPECT_EQ(Machine().Label(table.TrickBox1.NameLabel()).Y, 520);
    EXPECT_EQ(Machine().Label(table.TrickBox3.NoteLabel()).X, 640);
}

TEST_F(TrickBoxTest, PlayedCardsTakeTheSlotsInOrderOfPlayFromTheLeader) {
    Deal();
    struct TSlot {
        int X, Y;
    };
    // Indexed by seat, with an unused entry for 0. The leader decides whose turn it is, not where
    // a seat's card lies.
    const TSlot slots[] = {{0, 0}, {360, 220}, {310, 180}, {410, 180}};
    table.DropBox.SetLeader(3);
    for (TCardNo card : {25, 3, 14}) {
        const int seat = (card - 1) / 10 + 1;
        THandBox& hand = *table.HandBoxes[static_cast<std::size_t>(seat)];
        // A copy, because PlayToDrop removes the item from the hand and the old place is needed
        // afterwards.
        const TCardBoxItem before = hand.Item(hand.IndexOf(card));
        PlayToDrop(hand, card, table.DropBox);
        EXPECT_EQ(hand.IndexOf(card), 0);
        // Turned face up where it lay, then bound for its slot.
        EXPECT_EQ(Left(card), before.X);
        EXPECT_EQ(Machine().CardSprite(card).Picture.Kind, pkFace);
        const TCardBoxItem& item = table.DropBox.Item(table.DropBox.Count());
        EXPECT_TRUE(item.FaceUp);
        EXPECT_LE(std::abs(item.X - slots[seat].X), 10) << card;
        EXPECT_LE(std::abs(item.Y - slots[seat].Y), 10) << card;
        test::RunFrames(Machine());
        EXPECT_EQ(Left(card), item.X);
    }
    // Frames run to the end after each card, so each reports by itself. After three cards the turn
    // has gone 3, 1, 2 and is back at the leader.
    EXPECT_EQ(dropDone, 3);
    EXPECT_EQ(table.DropBox.NextSeat(), 3);
}

TEST_F(TrickBoxTest, SentTrickLiesFaceDownOnTheWinnersPile) {
    Deal();
    table.DropBox.SetLeader(1);
    for (TCardNo card : {2, 12, 22}) {
        PlayToDrop(*table.HandBoxes[static_cast<std::size_t>((card - 1) / 10 + 1)], card,
                   table.DropBox);
    }
    test::RunFrames(Machine());
    // Read before SendTrick empties the box; the sprites are expected to start their way to the
    // pile from these places.
    std::vector<int> dropXs;
    for (int i = 1; i <= 3; ++i) dropXs.push_back(table.DropBox.Item(i).X);

    table.DropBox.SendTrick(table.TrickBox2);
    EXPECT_EQ(table.DropBox.Count(), 0);
    ASSERT_EQ(table.TrickBox2.Count(), 3);
    for (int i = 1; i <= 3; ++i) {
        const TCardBoxItem& item = table.TrickBox2.Item(i);
        EXPECT_EQ(item.Card, std::vector<int>({2, 12, 22})[static_cast<std::size_t>(i - 1)]);
        EXPECT_FALSE(item.FaceUp);
        EXPECT_EQ(item.Z, 30 + i);
        EXPECT_EQ(Machine().CardSprite(item.Card).Picture.Kind, pkBack);
        EXPECT_EQ(Left(item.Card),
                  dropXs[static_cast<std::size_t>(i - 1)]);  // turned over in place
        EXPECT_LE(std::abs(item.X - 131), 10);
        EXPECT_LE(std::abs(item.Y - 69), 10);
    }
    test::RunFrames(Machine());
    EXPECT_EQ(trickDone, std::vector<int>{2});
    // The three cards set out before a frame ran, so the middle reported them once. The way to the
    // pile is reported by the winner's box instead.
    EXPECT_EQ(dropDone, 1);
}

TEST_F(TrickBoxTest, PileJitterStaysWithinTenPixels) {
    TTrickBox& box = table.TrickBox1;
    std::set<int> dxs;
    std::set<int> dys;
    // Ten rounds of 30 cards give 300 draws per axis for 21 possible offsets. The chance that a
    // given offset stays out is (20 / 21)^300, below one in a million, so asking for all 21 is
    // reasonable.
    for (int round = 0; round < 10; ++round) {
        box.Clear();
        for (TCardNo card = 1; card <= 30; ++card) {
            box.AddItem(TCardBoxItem{300, 200, 0, card, true});
            const TCardBoxItem& item = box.Item(box.Count());
            dxs.insert(item.X - 675);
            dys.insert(item.Y - 360);
            if (card > 1) {
                const TCardBoxItem& previous = box.Item(box.Count() - 1);
                // Both cards lie within 10 of the same centre, so they are at most 20 apart
                // however high the pile grows; jitter added to the previous card's place would
                // drift away.
                EXPECT_LE(std::abs(item.X - previous.X), 20);
                EXPECT_LE(std::abs(item.Y - previous.Y), 20);
            }
        }
    }
    EXPECT_EQ(dxs.size(), 21u);
    EXPECT_EQ(*dxs.begin(), -10);
    EXPECT_EQ(*dxs.rbegin(), 10);
    EXPECT_EQ(dys.size(), 21u);
    EXPECT_EQ(box.X(), 640);
    EXPECT_EQ(box.Y(), 520);
}

TEST_F(TrickBoxTest, MarriageQueensLieFaceUpAroundThePile) {
    Deal();
    // Seat 2 leads with two queens in turn; each lies by its pile and leaves
    // its slot in the middle empty.
    struct TOffsetCase {
        TCardNo Card;
        int Dx, Dy;
    };
    // The places go round the pile's centre at 131, 69, starting at the upper left. The first card
    // aims at 106, 49 and may miss it by up to 5, half the jitter of an ordinary pile.
    const TOffsetCase cases[] = {{16, -25, -20}, {14, 25, -20}, {13, 25, 20}, {17, -25, 20}};
    int count = 0;
    for (const TOffsetCase& c : cases) {
        // SkipSeat below moves the turn to seat 3, so seat 2 has to be made leader again for its
        // next card.
        table.DropBox.SetLeader(2);
        const double wasX = Left(c.Card);
        PlayMarriage(table.CompHandBox2, c.Card, table.TrickBox2);
        table.DropBox.SkipSeat();
        ++count;
        EXPECT_EQ(table.TrickBox2.MarriageCount(), count);
        EXPECT_EQ(table.CompHandBox2.IndexOf(c.Card), 0);
        const TCardBoxItem& item = table.TrickBox2.Item(count);
        EXPECT_TRUE(item.FaceUp);
        EXPECT_EQ(Left(c.Card), wasX);
        EXPECT_EQ(Machine().CardSprite(c.Card).Picture.Kind, pkFace);
        EXPECT_LE(std::abs(item.X - (131 + c.Dx)), 5) << c.Card;
        EXPECT_LE(std::abs(item.Y - (69 + c.Dy)), 5) << c.Card;
        test::RunFrames(Machine());
        EXPECT_EQ(trickDone.size(), static_cast<std::size_t>(count));
        EXPECT_EQ(table.DropBox.NextSeat(), 3);
    }
    // The next card of the trick takes seat 3's slot.
    PlayToDrop(*table.HandBoxes[3], 21, table.DropBox);
    // Seat 3's slot is at 410, less at most 10 of jitter. Without SkipSeat the card would go to
    // seat 2's slot at 310.
    EXPECT_GE(table.DropBox.Item(1).X, 400);

    table.TrickBox2.Clear();
    EXPECT_EQ(table.TrickBox2.MarriageCount(), 0);
}

TEST_F(TrickBoxTest, TrickOfMarriageQueensOnlyStillReportsItsEnd) {
    Deal();
    table.TrickBox3.AddItem(TCardBoxItem{300, 200, 0, 25, false});
    table.TrickBox3.AnimateCard(25, 0);
    test::RunFrames(Machine());
    // The single card's own arrival has been reported already; only what SendTrick causes should
    // count below.
    trickDone.clear();
    table.DropBox.SendTrick(table.TrickBox3);
    // The middle is empty and the pile lies still, so no movement can bring the notification. It
    // has to come with the next frame all the same, or the game would wait for the end of this
    // trick.
    EXPECT_FALSE(Machine().CardSprite(25).Moving);
    Machine().DoFrame();
    EXPECT_EQ(trickDone, std::vector<int>{3});

    try {
        // Here the middle and the winner's pile are both empty, which is an error; above, the card
        // already on the pile made the empty middle acceptable.
        table.DropBox.SendTrick(table.TrickBox1);
        FAIL() << "no error for an empty trick";
    } catch (const EZolvarError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("DropBox.SendTrick error: ", 0), 0u) << e.what();
    }
}

}  // namespace
}  // namespace zolvar
