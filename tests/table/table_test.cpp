/*
 * Checks the table as a whole: the places and labels its constructor hands out, a trump choice
 * carried through several boxes, and the loading of pictures. The boxes draw on the table's one
 * DXMachine, so a card moved from the hand to the trump place keeps its sprite, and a click on it
 * there can still reach the human's hand box. The setting lives outside the table and must outlive
 * it.
 */
#include "table/table.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "common/paths.h"
#include "support/tempdir.h"
#include "support/testrandom.h"
#include "table/tablefakes.h"

namespace zolvar {
namespace {

TEST(Table, BoxesTakeTheirPlacesAndLabels) {
    TGameSetting setting;
    TTable table(setting, test::Random(), '.');
    // Three bubbles take labels 1 to 3, then a name and a note follow for each seat: 4 and 5, 6
    // and 7, 8 and 9.
    EXPECT_EQ(table.DXMachine.LabelCount(), 9);
    for (int seat = 1; seat <= 3; ++seat) {
        EXPECT_EQ(table.Bubbles.Label(seat), seat);
        const TTrickBox& trick = *table.TrickBoxes[static_cast<std::size_t>(seat)];
        EXPECT_EQ(trick.Seat(), seat);
        EXPECT_EQ(trick.NameLabel(), 2 + 2 * seat);
        EXPECT_EQ(trick.NoteLabel(), 3 + 2 * seat);
        EXPECT_EQ(table.HandBoxes[static_cast<std::size_t>(seat)]->Compass(), seat);
    }
    EXPECT_EQ(table.HandBoxes[1], &table.HumanHandBox);
    EXPECT_EQ(table.HandBoxes[0], nullptr);
    EXPECT_EQ(table.DXMachine.Label(4).Text, "Vojta [1000.00]");
    EXPECT_EQ(table.DXMachine.Label(6).Text, "Pepa [1000.00]");
    EXPECT_EQ(table.DXMachine.Label(8).Text, "Karel [1000.00]");
    EXPECT_EQ(table.DropBox.X(), 310);
    EXPECT_EQ(table.DropBox.ZBase(), 20);
    EXPECT_EQ(table.TrumpBox.Seat(), 1);
    EXPECT_EQ(table.TrumpBox.X(), 220);
    EXPECT_EQ(table.TalonBox.X(), 420);
    EXPECT_EQ(table.TalonBox.ZBase(), 30);

    // Each table stands alone.
    TTable other(setting, test::Random(), '.');
    // A label counter shared between tables would go on from 10 here.
    EXPECT_EQ(other.DXMachine.LabelCount(), 9);
    EXPECT_EQ(other.Bubbles.Label(1), 1);
}

TEST(Table, BoxesReadTheSettingWhenTheyAct) {
    TGameSetting setting;
    TTable table(setting, test::Random(), '.');
    table.DXMachine.SetActive(true);
    table.DropBox.AddItem(TCardBoxItem{0, 0, 0, 1, true});
    table.DXMachine.PlaceCard(100, 0, 1, true, 1);
    // Changed after the boxes were built, yet it must count for the next animation; a box with its
    // own copy of the setting would still use the old value.
    setting.Appearance.Animations = 3;
    table.DropBox.AnimateCard(1, -1);
    EXPECT_EQ(test::RunFrames(table.DXMachine), 7);
}

// The human chooses the trump card among his first seven, lays it aside and
// takes it back by a click on the trump place, as the bidding does it.
TEST(Table, HumanTrumpChoiceThroughTheBoxes) {
    TGameSetting setting;
    TTable table(setting, test::Random(), '.');
    TDXMachine& machine = table.DXMachine;
    machine.SetActive(true);
    std::vector<TCardNo> clicks;
    int handDone = 0;
    table.HumanHandBox.OnHandCardClick = [&clicks](TCardNo card) { clicks.push_back(card); };
    table.HumanHandBox.OnMoveDone = [&handDone](TCardBox&) { ++handDone; };

    THand hand(1);
    // The hand keeps this order and does not sort it: card 30 is the seventh and card 1 the
    // eighth, so they are the last card shown and the first one hidden.
    for (TCardNo card : {3, 9, 12, 17, 20, 26, 30, 1, 5, 14, 22, 32}) hand.Add(card);
    table.HumanHandBox.SetHand(hand);
    table.HumanHandBox.RevealFirstSeven();
    machine.DoFrame();
    EXPECT_EQ(machine.CardSprite(30).Picture.Kind, pkFace);
    EXPECT_EQ(machine.CardSprite(1).Picture.Kind, pkBack);

    // Twelve cards step by 536 / 11 = 48.7, so the third starts at 107 and the fourth covers it
    // from 156; x 120 lies between.
    machine.MouseDown(120, 450);  // the third card of the fan, 12
    ASSERT_EQ(clicks, std::vector<TCardNo>{12});
    table.HumanHandBox.RaiseCard(12);
    test::RunFrames(machine);
    EXPECT_EQ(handDone, 1);
    EXPECT_EQ(machine.CardSprite(12).Y - 68, 380);

    hand.Remove(12);
    // MoveCardTo takes card 12 out of the hand box, and from then on TrumpCard is what makes the
    // box pass on a click on it.
    table.HumanHandBox.TrumpCard = 12;
    table.HumanHandBox.MoveCardTo(12, &table.TrumpBox, -1);
    table.HumanHandBox.SetHand(hand);
    table.HumanHandBox.SetFaceAll(true);
    table.HumanHandBox.AnimateAll(-1);
    EXPECT_EQ(table.HumanHandBox.Count(), 11);
    test::RunFrames(machine);
    // One for the raise and one for the eleven remaining cards together.
    EXPECT_EQ(handDone, 2);
    EXPECT_EQ(machine.CardSprite(12).X - 42, 220);
    EXPECT_EQ(machine.CardSprite(1).Picture.Kind, pkFace);

    machine.MouseDown(230, 200);  // on the trump place
    EXPECT_EQ(clicks, (std::vector<TCardNo>{12, 12}));
}

TEST(Table, PicturesLoadInOrderAndStopAtTheFirstFailure) {
    test::TTempDir dir;
    TProgramPaths paths;
    paths.BuildTree = true;
    paths.DataDirs = {dir.Path()};

    const std::string faces = (dir.Path() / "images/two.png").string();
    const std::string back = (dir.Path() / "images/standard.bmp").string();
    const std::string bubbles = (dir.Path() / "images/bubbles.png").string();
    TGameAppearance appearance;
    appearance.Pack = 2;
    struct TCase {
        std::map<std::string, int> Files;
        bool Loaded;
        std::size_t Calls;
        std::string Error;
    };
    // The order is faces, back, bubbles. A missing back ends the loading at the second call, so
    // the bubbles are not tried; 31 faces instead of 32 end it at the first, although the file
    // itself could be read. The files exist only in the fake loader's map, not in the folder.
    const TCase cases[] = {
        {{{faces, 32}, {back, 1}, {bubbles, 3}}, true, 3, ""},
        {{{faces, 32}, {bubbles, 3}}, false, 2, "Nelze načíst obrázek rubu '" + back + "'."},
        {{{faces, 31}, {back, 1}, {bubbles, 3}},
         false,
         1,
         "Nelze načíst soubor s obrázky karet '" + faces + "'."},
    };
    for (const TCase& c : cases) {
        TDXMachine machine;
        auto loader = std::make_unique<test::TFakeLoader>(c.Files);
        // Bound before the move, which empties the unique_ptr; the loader itself stays where it
        // is, now owned by the machine.
        const test::TFakeLoader& fake = *loader;
        machine.AttachLoader(std::move(loader));
        EXPECT_EQ(LoadTablePictures(machine, paths, appearance), c.Loaded);
        EXPECT_EQ(fake.Calls.size(), c.Calls);
        EXPECT_EQ(machine.LastError(), c.Error);
    }
}

}  // namespace
}  // namespace zolvar
