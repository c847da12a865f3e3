/*
 * Checks the machine that keeps the card and bubble sprites, the labels and the pictures, and
 * advances them frame by frame. MoveCard sets a target and a step, DoFrame moves the sprites,
 * records what is seen and, once the last movement of a burst is over, calls the end handler once.
 * Frames run only while the machine is active. The tests place cards, run a known number of frames
 * and compare positions, frame numbers and notifications. Mouse hits, stacking order and the
 * loading of picture sets are checked on the same state.
 */
#include "table/dxmachine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "support/alloccount.h"
#include "table/tablefakes.h"

namespace zolvar {
namespace {

class DXMachineTest : public ::testing::Test {
  protected:
    DXMachineTest() : ends(machine) { machine.SetActive(true); }

    // The sprite's top-left corner, as the boxes give places.
    double Left(TCardNo card) const { return machine.CardSprite(card).X - 42; }
    // 42 and 68 are the halves of a card of 84 by 136.
    double Top(TCardNo card) const { return machine.CardSprite(card).Y - 68; }

    // The cards of the last frame in the order the frame lists them, lowest Z first; bubbles are
    // left out.
    std::vector<int> DrawnCards() const {
        std::vector<int> order;
        for (const TSpriteView& v : machine.LastFrame().Sprites) {
            if (v.Kind == skCard) order.push_back(v.Number);
        }
        return order;
    }

    // Must come before the recorder, which is built on it.
    TDXMachine machine;
    test::TAnimationEnds ends;
};

TEST(DXMachineFresh, EverySpriteParkedWithoutPicture) {
    TDXMachine machine;
    for (TCardNo card = 1; card <= CardCount; ++card) {
        const TCardSprite& s = machine.CardSprite(card);
        // The centre itself is at the park point here, while a card hidden through a box has its
        // corner there.
        EXPECT_EQ(s.X, ParkX);
        EXPECT_EQ(s.Y, ParkY);
        EXPECT_EQ(s.Z, 0);
        EXPECT_EQ(s.Picture.Kind, pkNone);
        EXPECT_FALSE(s.FaceUp);
        EXPECT_FALSE(s.Moving);
    }
    for (int seat = 1; seat <= 3; ++seat) {
        EXPECT_EQ(machine.BubbleSprite(seat).X, ParkX);
        EXPECT_EQ(machine.BubbleSprite(seat).Picture.Kind, pkNone);
    }
    EXPECT_EQ(machine.BackColor(), 0x008000u);
    EXPECT_FALSE(machine.Active());
    EXPECT_FALSE(machine.Animating());
    EXPECT_FALSE(machine.ShowAllFaces());
    EXPECT_EQ(machine.LabelCount(), 0);
    // Null until a set of pictures has been loaded.
    EXPECT_EQ(machine.Pictures(pkFace), nullptr);
}

TEST(DXMachineFresh, InactiveMachineRunsNoFrames) {
    TDXMachine machine;
    test::TAnimationEnds ends(machine);
    machine.PlaceCard(0, 0, 1, true, 5);
    // The movement is kept while the machine is inactive: the first DoFrame does nothing, and the
    // one after SetActive carries it out and reports its end.
    machine.MoveCard(100, 0, 1, 5);
    machine.DoFrame();
    EXPECT_EQ(machine.LastFrame().Number, 0u);
    EXPECT_EQ(machine.CardSprite(5).X, 42);
    EXPECT_EQ(ends.Count, 0);

    machine.SetActive(true);
    machine.DoFrame();
    EXPECT_EQ(machine.CardSprite(5).X, 142);
    EXPECT_EQ(ends.Count, 1);
}

TEST_F(DXMachineTest, PlaceCardAnchorsByCentre) {
    machine.PlaceCard(10, 400, 7, true, 3);
    const TCardSprite& s = machine.CardSprite(3);
    // Corner plus half a card: 10 + 42 and 400 + 68.
    EXPECT_EQ(s.X, 52);
    EXPECT_EQ(s.Y, 468);
    EXPECT_EQ(s.Z, 7);
    // Pictures count from 0 and cards from 1, so card 3 has face 2. The back has one picture for
    // all cards.
    EXPECT_EQ(s.Picture, (TPicture{pkFace, 2}));
    machine.PlaceCard(10, 400, 7, false, 3);
    EXPECT_EQ(machine.CardSprite(3).Picture, (TPicture{pkBack, 0}));
}

TEST_F(DXMachineTest, MovementTakesItsFramesAlongAStraightLine) {
    machine.PlaceCard(0, 0, 1, true, 1);
    machine.MoveCard(100, 40, 4, 1);
    // A quarter of the way in each frame: 100 / 4 = 25 across and 40 / 4 = 10 down.
    const double xs[] = {25, 50, 75, 100};
    const double ys[] = {10, 20, 30, 40};
    for (int frame = 0; frame < 4; ++frame) {
        // Checked before each of the four frames, so the report cannot come ahead of the arrival.
        EXPECT_EQ(ends.Count, 0);
        machine.DoFrame();
        EXPECT_DOUBLE_EQ(Left(1), xs[frame]);
        EXPECT_DOUBLE_EQ(Top(1), ys[frame]);
    }
    EXPECT_FALSE(machine.CardSprite(1).Moving);
    EXPECT_EQ(ends.Frames, std::vector<std::uint64_t>{4});
    // One frame more shows that the end is not reported again.
    machine.DoFrame();
    EXPECT_EQ(ends.Count, 1);
}

TEST_F(DXMachineTest, FramesToArrive) {
    struct TCase {
        int Dx, Dy, Steps, Frames;
    };
    // Steps 0 counts as 1; 1 / 7 seven times falls a hair short of 1, so the
    // card lands one frame later.
    const TCase cases[] = {
        {100, 0, 0, 1}, {100, 0, 1, 1}, {-30, 50, 7, 7}, {200, -300, 25, 25}, {1, 0, 7, 8},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Dx << "," << c.Dy << " in " << c.Steps);
        machine.PlaceCard(300, 300, 1, true, 9);
        machine.MoveCard(300 + c.Dx, 300 + c.Dy, c.Steps, 9);
        // The recorder counts on through all the cases, so each compares with the count before it.
        const int before = ends.Count;
        EXPECT_EQ(test::RunFrames(machine), c.Frames);
        // Compared exactly: on arrival the card stands on its target, with no rounding left over
        // from the added steps.
        EXPECT_EQ(Left(9), 300 + c.Dx);
        EXPECT_EQ(Top(9), 300 + c.Dy);
        EXPECT_EQ(ends.Count, before + 1);
    }
}

TEST_F(DXMachineTest, MoveToWhereTheCardLiesStillEndsInOneNotification) {
    machine.PlaceCard(50, 60, 1, true, 4);
    machine.MoveCard(50, 60, 15, 4);
    EXPECT_FALSE(machine.CardSprite(4).Moving);
    // Nothing moves, yet a burst is open until the next frame closes it. Code that waits for the
    // end handler therefore gets its call in this case too.
    EXPECT_TRUE(machine.Animating());
    machine.DoFrame();
    EXPECT_EQ(ends.Frames, std::vector<std::uint64_t>{1});
    EXPECT_FALSE(machine.Animating());
}

TEST_F(DXMachineTest, OneNotificationPerBurst) {
    for (TCardNo card = 1; card <= 3; ++card) machine.PlaceCard(0, 0, card, true, card);
    machine.MoveCard(100, 0, 2, 1);
    machine.MoveCard(100, 0, 5, 2);
    machine.MoveCard(100, 0, 3, 3);
    // The burst lasts as long as its slowest card: 2, 5 and 3 frames give a single report at frame
    // 5.
    EXPECT_EQ(test::RunFrames(machine), 5);
    EXPECT_EQ(ends.Frames, std::vector<std::uint64_t>{5});
}

TEST_F(DXMachineTest, MoveCardInsideTheHandlerStartsANewBurst) {
    machine.PlaceCard(0, 0, 1, true, 1);
    std::vector<std::uint64_t> frames;
    machine.OnAnimationEnd = [&frames](TDXMachine& m) {
        // The handler already sees the number of the frame that ended the burst.
        frames.push_back(m.LastFrame().Number);
        // Only the first call starts a movement; without this condition each end would open
        // another burst. Two frames out and three back give reports at 2 and 5.
        if (frames.size() == 1) m.MoveCard(0, 0, 3, 1);
    };
    machine.MoveCard(100, 0, 2, 1);
    test::RunFrames(machine);
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{2, 5}));
    EXPECT_EQ(Left(1), 0);
}

TEST_F(DXMachineTest, SecondMoveReplacesTheTargetFromTheCurrentPoint) {
    machine.PlaceCard(0, 0, 1, true, 1);
    machine.MoveCard(100, 0, 4, 1);
    machine.DoFrame();
    machine.DoFrame();  // at 50, 0
    machine.MoveCard(0, 30, 2, 1);
    const TCardSprite& s = machine.CardSprite(1);
    // From 50, 0 to 0, 30 in two steps: (0 - 50) / 2 = -25 and (30 - 0) / 2 = 15. Nothing remains
    // of the first movement, and the two together end in one report.
    EXPECT_DOUBLE_EQ(s.StepX, -25);
    EXPECT_DOUBLE_EQ(s.StepY, 15);
    EXPECT_DOUBLE_EQ(s.Distance, std::hypot(50, 30));
    EXPECT_EQ(test::RunFrames(machine), 2);
    EXPECT_EQ(Left(1), 0);
    EXPECT_EQ(Top(1), 30);
    EXPECT_EQ(ends.Count, 1);
}

TEST_F(DXMachineTest, MoveToTheRoundedCurrentPointIsIgnored) {
    machine.PlaceCard(0, 0, 1, true, 1);
    machine.MoveCard(10, 0, 4, 1);
    machine.DoFrame();  // at 2.5: rounds to 2, halves to the even neighbour
    machine.MoveCard(2, 0, 9, 1);
    // The old target stands, 10 + 42 = 52, so the card needs the three frames left of its four.
    EXPECT_EQ(machine.CardSprite(1).TargetX, 52);
    EXPECT_EQ(test::RunFrames(machine), 3);
    EXPECT_EQ(Left(1), 10);
    EXPECT_EQ(ends.Count, 1);
}

TEST_F(DXMachineTest, PlaceCardOnAMovingCardJumpsAndLandsOnTheOldTarget) {
    machine.PlaceCard(0, 0, 1, true, 1);
    machine.MoveCard(100, 0, 4, 1);
    machine.DoFrame();
    // Placing changes the position but not the step or the target. The next frame adds 25 to 200,
    // the one after makes 250, and the fourth puts the card on the old target, 100, 0, from
    // wherever it is.
    machine.PlaceCard(200, 100, 1, true, 1);
    EXPECT_TRUE(machine.CardSprite(1).Moving);
    machine.DoFrame();
    EXPECT_EQ(Left(1), 225);
    EXPECT_EQ(Top(1), 100);
    machine.DoFrame();
    machine.DoFrame();
    EXPECT_EQ(Left(1), 100);
    EXPECT_EQ(Top(1), 0);
    EXPECT_EQ(ends.Frames, std::vector<std::uint64_t>{4});
}

TEST_F(DXMachineTest, StoppedCardsStayWhereTheyStandAndReportNothing) {
    machine.PlaceCard(0, 0, 1, true, 1);
    machine.PlaceCard(0, 0, 1, true, 2);
    machine.MoveCard(100, 0, 4, 1);
    machine.MoveCard(0, 100, 4, 2);
    machine.DoFrame();
    machine.StopMovements();
    EXPECT_FALSE(machine.Animating());
    // With its movement stopped, the placed card keeps this position through the frames that
    // follow.
    machine.PlaceCard(300, 300, 1, true, 2);
    for (int frame = 0; frame < 5; ++frame) machine.DoFrame();
    EXPECT_EQ(Left(1), 25);
    EXPECT_EQ(Left(2), 300);
    EXPECT_EQ(Top(2), 300);
    EXPECT_EQ(ends.Count, 0);
    // A new movement is a burst of its own.
    machine.MoveCard(100, 0, 1, 1);
    machine.DoFrame();
    EXPECT_EQ(ends.Count, 1);
}

TEST_F(DXMachineTest, FrameShowsThePositionsBeforeTheHandlerRuns) {
    machine.PlaceCard(0, 0, 1, true, 1);
    machine.OnAnimationEnd = [](TDXMachine& m) { m.PlaceCard(300, 300, 1, true, 1); };
    machine.MoveCard(100, 0, 1, 1);
    machine.DoFrame();
    const TSpriteView& drawn =
        *std::find_if(machine.LastFrame().Sprites.begin(), machine.LastFrame().Sprites.end(),
                      [](const TSpriteView& v) { return v.Kind == skCard && v.Number == 1; });
    // The frame was recorded at the target, 100 + 42, before the handler put the card elsewhere.
    EXPECT_EQ(drawn.X, 142);
    EXPECT_EQ(Left(1), 300);
}

TEST_F(DXMachineTest, FrameChangesOnlyWhenSomethingVisibleChanged) {
    // The first frame counts as changed although nothing was touched; the second shows the quiet
    // state.
    machine.DoFrame();
    EXPECT_TRUE(machine.LastFrame().Changed);
    machine.DoFrame();
    EXPECT_FALSE(machine.LastFrame().Changed);

    // Added before the loop, so the first step needs no action of its own and still sees a change.
    const int label = machine.AddLabel();
    struct TStep {
        const char* What;
        std::function<void()> Act;
        bool Changed;
    };
    // The order matters, as each step builds on the state the earlier ones left. The last three
    // belong together: the card goes from 10 to 20 in two steps, so two frames show a change and
    // the third has nothing new.
    const TStep steps[] = {
        {"label added", [] {}, true},
        {"label set", [&] { machine.SetLabel(5, 6, label, "Hra", clBlack, 10, fsBold); }, true},
        {"same label again", [&] { machine.SetLabel(5, 6, label, "Hra", clBlack, 10, fsBold); },
         false},
        {"label cleared", [&] { machine.ClearLabel(label); }, true},
        {"card placed", [&] { machine.PlaceCard(10, 10, 1, false, 1); }, true},
        {"placed again the same", [&] { machine.PlaceCard(10, 10, 1, false, 1); }, false},
        {"face shown", [&] { machine.SetCardFace(1, true); }, true},
        {"Z changed", [&] { machine.SetCardZ(1, 2); }, true},
        {"same colour", [&] { machine.SetBackColor(0x008000); }, false},
        {"colour", [&] { machine.SetBackColor(0x123456); }, true},
        {"bubble", [&] { machine.ShowBubble(30, 60, 2); }, true},
        {"bubble hidden", [&] { machine.HideBubble(2); }, true},
        {"hidden bubble hidden", [&] { machine.HideBubble(2); }, false},
        {"all faces", [&] { machine.SetShowAllFaces(true); }, true},
        {"card moving", [&] { machine.MoveCard(20, 10, 2, 1); }, true},
        {"still moving", [] {}, true},
        {"arrived", [] {}, false},
    };
    for (const TStep& step : steps) {
        step.Act();
        machine.DoFrame();
        EXPECT_EQ(machine.LastFrame().Changed, step.Changed) << step.What;
    }
    EXPECT_EQ(machine.LastFrame().BackColor, 0x123456u);
}

TEST_F(DXMachineTest, StackingOrderPutsTheMostRecentZFirstAmongEquals) {
    machine.DoFrame();
    std::vector<int> fresh(32);
    // Before any Z is set the cards come in falling order, 32 down to 1, with the bubble of seat 3
    // ahead of them all.
    for (int i = 0; i < 32; ++i) fresh[static_cast<std::size_t>(i)] = 32 - i;
    EXPECT_EQ(DrawnCards(), fresh);
    EXPECT_EQ(machine.LastFrame().Sprites[0].Kind, skBubble);
    EXPECT_EQ(machine.LastFrame().Sprites[0].Number, 3);

    // Setting a new Z puts a card first among its equals. Card 32, set last, therefore leads the
    // cards of Z 1, and card 1 ends them.
    for (TCardNo card = 1; card <= CardCount; ++card) machine.SetCardZ(card, 1);  // 32 on top
    machine.SetCardZ(5, 2);
    machine.SetCardZ(6, 2);
    machine.SetCardZ(7, -1);
    machine.SetCardZ(5, 2);  // unchanged: keeps its place
    machine.DoFrame();
    const std::vector<int> order = DrawnCards();
    EXPECT_EQ(order.front(), 7);
    EXPECT_EQ(order[1], 32);
    EXPECT_EQ(order[order.size() - 3], 1);
    EXPECT_EQ(order[order.size() - 2], 6);
    // Card 6 took Z 2 after card 5 and so stands before it. Had the repeated call for 5 counted as
    // a change, the two would be the other way round.
    EXPECT_EQ(order.back(), 5);

    machine.ShowBubble(550, 320, 1);
    machine.DoFrame();
    // A shown bubble has Z 90, above the Z of the cards here, and so comes last.
    EXPECT_EQ(machine.LastFrame().Sprites.back().Kind, skBubble);
    EXPECT_EQ(machine.LastFrame().Sprites.back().Z, 90);
}

TEST_F(DXMachineTest, HitTest) {
    TCardNo clicked = 0;
    machine.OnCardClick = [&clicked](TCardNo card) { clicked = card; };
    machine.PlaceCard(100, 100, 5, true, 1);
    machine.PlaceCard(150, 100, 6, true, 2);  // overlaps card 1 on x 150..184
    machine.PlaceCard(300, 300, 5, true, 3);
    machine.PlaceCard(300, 300, 5, true, 4);   // equal Z: the higher number wins
    machine.PlaceCard(500, 100, -1, true, 5);  // a negative Z is never taken
    machine.PlaceCard(500, 300, 0, true, 6);
    struct TCase {
        int X, Y;
        TCardNo Hit;
    };
    // Both edges belong to the card. Card 2 spans 150..234 across and is hit at 234 but not at
    // 235; down, 236 still hits and 237 misses. Where cards 1 and 2 overlap the higher Z wins, and
    // Z 0 can still be hit, as card 6 shows at its far corner.
    const TCase cases[] = {
        {100, 100, 1}, {149, 236, 1}, {150, 150, 2}, {184, 236, 2}, {234, 236, 2}, {235, 150, 0},
        {120, 237, 0}, {99, 150, 0},  {350, 350, 4}, {510, 110, 0}, {584, 436, 6}, {700, 10, 0},
    };
    for (const TCase& c : cases) {
        // Reset so that a miss cannot pass with the card of the case before.
        clicked = 0;
        EXPECT_EQ(machine.MouseDown(c.X, c.Y), c.Hit) << c.X << "," << c.Y;
        EXPECT_EQ(clicked, c.Hit) << c.X << "," << c.Y;
    }
}

TEST_F(DXMachineTest, HitTestFollowsAMovingCard) {
    machine.PlaceCard(0, 0, 1, true, 1);
    machine.MoveCard(400, 0, 4, 1);
    machine.DoFrame();  // at 100, 0
    // The card has left this point, though its movement began there; hits go by the present
    // position.
    EXPECT_EQ(machine.MouseDown(20, 20), 0);
    EXPECT_EQ(machine.MouseDown(110, 20), 1);
}

TEST_F(DXMachineTest, ShowAllFacesOverridesAndGivesBackEachCardsOwnFace) {
    machine.PlaceCard(0, 0, 1, false, 1);
    machine.PlaceCard(0, 0, 1, true, 2);
    machine.SetShowAllFaces(true);
    EXPECT_EQ(machine.CardSprite(1).Picture, (TPicture{pkFace, 0}));
    // The override also reaches cards that were not placed yet.
    EXPECT_EQ(machine.CardSprite(32).Picture, (TPicture{pkFace, 31}));
    // Recorded but not seen while the override is on; it shows up as the back once the override
    // ends.
    machine.SetCardFace(3, false);
    EXPECT_EQ(machine.CardSprite(3).Picture.Kind, pkFace);
    EXPECT_FALSE(machine.CardSprite(3).FaceUp);

    machine.SetShowAllFaces(false);
    EXPECT_EQ(machine.CardSprite(1).Picture, (TPicture{pkBack, 0}));
    EXPECT_EQ(machine.CardSprite(2).Picture, (TPicture{pkFace, 1}));
    EXPECT_EQ(machine.CardSprite(3).Picture, (TPicture{pkBack, 0}));
}

TEST_F(DXMachineTest, LabelsKeepTheirIndexWhenCleared) {
    EXPECT_EQ(machine.AddLabel(), 1);
    EXPECT_EQ(machine.AddLabel(), 2);
    EXPECT_EQ(machine.Label(2), TDXLabel{});
    machine.SetLabel(640, 520, 1, "Vojta [1000,00]", clYellow, 10, 0);
    machine.SetLabel(30, 60, 2, "Flek!", clBlack, 26, fsBold | fsItalic);
    machine.ClearLabel(2);
    // Clearing replaces the text with two spaces and keeps place, colour, size and style. The
    // label also stays in the frame's list, so the numbers of the others do not shift.
    EXPECT_EQ(machine.Label(2), (TDXLabel{"  ", 30, 60, clBlack, 26, fsBold | fsItalic}));
    EXPECT_EQ(machine.Label(1), (TDXLabel{"Vojta [1000,00]", 640, 520, clYellow, 10, 0}));
    machine.DoFrame();
    ASSERT_EQ(machine.LastFrame().Labels.size(), 2u);
    EXPECT_EQ(machine.LastFrame().Labels[1].Text, "  ");
}

TEST_F(DXMachineTest, BubblesAnchorByCentreAndPark) {
    machine.ShowBubble(30, 60, 2);
    // A reference to the machine's own sprite, so it shows the effect of HideBubble below without
    // a new call.
    const TBubbleSprite& b = machine.BubbleSprite(2);
    // Corner plus half of 218 by 96: 30 + 109 and 60 + 48.
    EXPECT_EQ(b.X, 139);
    EXPECT_EQ(b.Y, 108);
    EXPECT_EQ(b.Z, 90);
    EXPECT_EQ(b.Picture, (TPicture{pkBubble, 1}));
    machine.HideBubble(2);
    EXPECT_EQ(b.X, ParkX);
    EXPECT_EQ(b.Y, ParkY);
    EXPECT_EQ(machine.MouseDown(139, 108), 0);
}

TEST_F(DXMachineTest, FramesAllocateNothing) {
    machine.AddLabel();
    machine.SetLabel(0, 0, 1, "Musím si to promyslet...", clBlack, 11, fsBold);
    for (TCardNo card = 1; card <= CardCount; ++card) machine.PlaceCard(0, 0, card, true, card);
    // A first frame, the label, the placing and the starting of the movements all come before the
    // count is taken, so what they allocate is not charged to the frames measured.
    machine.DoFrame();
    // A handler that stores nothing, so that the end of the burst adds no allocation of the test's
    // own.
    machine.OnAnimationEnd = [](TDXMachine&) {};
    for (TCardNo card = 1; card <= CardCount; ++card) machine.MoveCard(card * 10, 300, 25, card);
    const long before = test::AllocationCount();
    // More frames than the 25 steps, so the arrival, the call of the handler and quiet frames are
    // measured as well.
    for (int frame = 0; frame < 30; ++frame) machine.DoFrame();
    EXPECT_EQ(test::AllocationCount(), before);
    EXPECT_FALSE(machine.Animating());
}

struct TLoadCase {
    const char* Name;
    // Pointer to the loading method, so one test body serves all three sets.
    bool (TDXMachine::*Load)(const std::filesystem::path&);
    TPictureKind Kind;
    // The least number of pictures a file must give; a larger number is accepted.
    int Needed;
    int Width, Height;
    TColor Key;
    const char* Message;
};

// The widths and heights are those behind the centre offsets used elsewhere: 42 and 68 for cards,
// 109 and 48 for bubbles.
const TLoadCase LoadCases[] = {
    {"faces", &TDXMachine::LoadCardImages, pkFace, 32, 84, 136, 0x008000,
     "Nelze načíst soubor s obrázky karet '%s'."},
    {"back", &TDXMachine::LoadBackImage, pkBack, 1, 84, 136, 0x008000,
     "Nelze načíst obrázek rubu '%s'."},
    {"bubbles", &TDXMachine::LoadBubbleImages, pkBubble, 3, 218, 96, 0xFFFFFF,
     "Nelze načíst soubor s obrázky bublin '%s'."},
};

// Puts the file name in place of the first %s. The format must contain one, otherwise replace
// throws std::out_of_range.
std::string Message(const char* format, const std::string& file) {
    std::string text = format;
    return text.replace(text.find("%s"), 2, file);
}

TEST(DXMachineLoad, EachSetNeedsItsPicturesAndNamesTheFileOnFailure) {
    for (const TLoadCase& c : LoadCases) {
        SCOPED_TRACE(c.Name);
        TDXMachine machine;
        // Without a loader the call fails with the same message as for a bad file.
        EXPECT_FALSE((machine.*c.Load)("good"));  // no loader attached
        EXPECT_EQ(machine.LastError(), Message(c.Message, "good"));

        // Maps file names to the number of pictures they give: one too few, just enough, and more
        // than needed.
        auto loader = std::make_unique<test::TFakeLoader>(
            std::map<std::string, int>{{"short", c.Needed - 1}, {"good", c.Needed}, {"more", 40}});
        // Taken before the loader is moved into the machine; moving the unique_ptr leaves the
        // object where it is, so its recorded calls stay readable.
        test::TFakeLoader& fake = *loader;
        machine.AttachLoader(std::move(loader));
        // A file that is not there, one with too few pictures and a loader that throws all end
        // alike: false, the message with the file's name, and no pictures.
        for (const char* file : {"missing", "short", "throws", "dir/missing.png"}) {
            EXPECT_FALSE((machine.*c.Load)(file)) << file;
            EXPECT_EQ(machine.LastError(), Message(c.Message, file));
            EXPECT_EQ(machine.Pictures(c.Kind), nullptr);
        }
        EXPECT_TRUE((machine.*c.Load)("good"));
        const TPictureSheet* good = machine.Pictures(c.Kind);
        ASSERT_NE(good, nullptr);
        EXPECT_EQ(good->Count(), c.Needed);
        // The size and key colour of the set must reach the loader unchanged.
        EXPECT_EQ(fake.Calls.back().Width, c.Width);
        EXPECT_EQ(fake.Calls.back().Height, c.Height);
        EXPECT_EQ(fake.Calls.back().Key, c.Key);

        // A failed change keeps the pictures the table shows.
        EXPECT_FALSE((machine.*c.Load)("missing"));
        // The same sheet as before, compared by address.
        EXPECT_EQ(machine.Pictures(c.Kind), good);
        EXPECT_TRUE((machine.*c.Load)("more"));
        // All 40 pictures are kept, not just the number needed.
        EXPECT_EQ(machine.Pictures(c.Kind)->Count(), 40);
    }
}

}  // namespace
}  // namespace zolvar
