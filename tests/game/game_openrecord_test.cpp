// Game records opened and saved through the controller.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "common/error.h"
#include "game/gamedeals.h"
#include "game/gamerecord.h"
#include "game/gamerig.h"

namespace zolvar {
namespace {

using test::Card;
using test::TGameRig;

using test::HumanHatter;
using test::SeatThreeGame;

// Saves deal records to disk and opens them again, checking the text written, the state a hand
// starts from, and what becomes of the hand under way. Each test makes its own rigs and compares
// either two rigs or one rig before and after LoadRecord. A good record replaces the current hand
// along with its flights and timer; a bad one throws EZolvarError and leaves that hand playable.
// Files are compared as raw bytes, so line ends count too.
std::string ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Deals with "Nová" until the human is the hatter.
void NewUntilHumanHatter(TGameRig& rig) {
    // The deal comes before the check, so even a fresh rig has a hand dealt on return.
    do {
        rig.Game.New();
    } while (rig.Game.Hatter() != HumanCompass);
}

// The second rig never deals: whatever it shows in common with the first can only have come from
// the file.
TEST(GameOpenRecordTest, ASavedDealOpensAsItWasDealt) {
    TGameRig dealt(11);
    NewUntilHumanHatter(dealt);
    // SaveRecord returns the path it really wrote: "hand" comes back as "hand.sav".
    const std::string written = dealt.Game.SaveRecord(dealt.Files.File("hand")).string();
    EXPECT_EQ(written, dealt.Files.File("hand.sav"));
    EXPECT_EQ(ReadFile(written), dealt.Game.DealRecord());

    TGameRig opened(12);
    opened.Game.LoadRecord(written);
    EXPECT_EQ(opened.Game.Hatter(), HumanCompass);
    EXPECT_EQ(opened.Events.Hands, dealt.Events.Hands);
    EXPECT_EQ(opened.History.Lines(), dealt.History.Lines());
    EXPECT_EQ(opened.Game.State(), gsSelectTrump);
    // The same seven cards are face up while he chooses trump.
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(opened.Table.HumanHandBox.Item(i), dealt.Table.HumanHandBox.Item(i)) << i;
    }
    // A name ending in the upper-case extension keeps it.
    EXPECT_EQ(dealt.Game.SaveRecord(dealt.Files.File("HAND.SAV")).string(),
              dealt.Files.File("HAND.SAV"));
}

TEST(GameOpenRecordTest, SavingWritesTheDealBeingPlayed) {
    TGameRig rig;
    // Nothing dealt yet: an empty record.
    EXPECT_EQ(ReadFile(rig.Game.SaveRecord(rig.Files.File("none")).string()), "");
    // Opening a record and saving it under another name must give the same bytes, so both sides
    // keep one text layout.
    const std::string file =
        rig.WriteRecord("opened.sav", HumanHatter[0], HumanHatter[1], HumanHatter[2]);
    rig.Game.LoadRecord(file);
    EXPECT_EQ(ReadFile(rig.Game.SaveRecord(rig.Files.File("again")).string()), ReadFile(file));
    // A folder that cannot be made.
    std::ofstream(rig.Files.File("plain")) << "x";
    // A plain file stands where the folder would go, so the folder cannot be made.
    try {
        rig.Game.SaveRecord(rig.Files.File("plain") + "/sub/hand");
        FAIL() << "saved through a file";
    } catch (const EZolvarError& e) {
        // rfind with position 0 can match only at the very start, which makes this a prefix test;
        // the rest of the message may vary.
        EXPECT_EQ(std::string(e.what()).rfind("Nelze vytvořit adresář ", 0), 0u) << e.what();
    }
}

TEST(GameOpenRecordTest, ARecordOpenedWhileCardsFlyStartsAfresh) {
    TGameRig rig;
    rig.Deal(SeatThreeGame[0], SeatThreeGame[1], SeatThreeGame[2]);
    ASSERT_EQ(rig.Game.State(), gsPlay);
    ASSERT_EQ(rig.Game.Turn(), HumanCompass);
    // One frame after the click the card is still on its way, which the assertion below makes sure
    // of; without a flight the test would prove nothing.
    rig.Table.HumanHandBox.CardClick(rig.Legal().front());
    rig.Table.DXMachine.DoFrame();
    ASSERT_TRUE(rig.Table.DXMachine.Animating());

    rig.Game.LoadRecord(
        rig.WriteRecord("next.sav", HumanHatter[0], HumanHatter[1], HumanHatter[2]));
    EXPECT_EQ(rig.Game.State(), gsSelectTrump);
    EXPECT_EQ(rig.Game.Hatter(), HumanCompass);
    // The mark has moved from seat 3, hatter of the dropped hand, to seat 1, hatter of the opened
    // one.
    EXPECT_TRUE(rig.Table.TrickBox1.Highlight());
    EXPECT_FALSE(rig.Table.TrickBox3.Highlight());
    EXPECT_FALSE(rig.Table.DXMachine.Animating());
    EXPECT_FALSE(rig.Timer.Enabled());
    EXPECT_FALSE(rig.Host.MenuEnabled);
    EXPECT_EQ(rig.Game.Tricks().Count, 0);
    EXPECT_EQ(rig.Table.DropBox.Count(), 0);
    EXPECT_EQ(rig.History.Lines().front(), "Pozice 1: Vojta");
    EXPECT_EQ(rig.Game.Player(1).Hand.Count, 12);
    EXPECT_EQ(rig.Note(3), "");
    // Nothing of the old hand reports in.
    for (int frame = 0; frame < 50; ++frame) rig.Table.DXMachine.DoFrame();
    EXPECT_EQ(rig.Game.State(), gsSelectTrump);
    EXPECT_FALSE(rig.Host.ButtonEnabled);

    // The opened hand is taken to its end: 19 as trump card, then 37 and 38 for the talon. A
    // single bill also shows that the dropped hand made none.
    rig.Click("19");
    rig.Press();
    rig.Click("37 38");
    rig.Press();
    EXPECT_EQ(rig.Game.State(), gsSleep);
    EXPECT_EQ(rig.Bill.Bills.size(), 1u);
}

// The end of the old flight would otherwise pass for the new computer
// hatter's trump card arriving on its place.
TEST(GameOpenRecordTest, AComputerHattersTrumpCardInFlightIsForgotten) {
    TGameRig rig;
    rig.Deal(SeatThreeGame[0], SeatThreeGame[1], SeatThreeGame[2], gsSelectTrump);
    // The timer's handler is called directly, which sets the hatter's trump card flying; one frame
    // then leaves it in mid-air.
    rig.Game.TimerTimer();
    rig.Table.DXMachine.DoFrame();
    ASSERT_TRUE(rig.Table.DXMachine.Animating());
    rig.Game.LoadRecord(rig.Files.File("deal.sav"));
    for (int frame = 0; frame < 50; ++frame) rig.Table.DXMachine.DoFrame();
    EXPECT_EQ(rig.Game.State(), gsSelectTrump);
    // Still twelve: the hatter has laid no talon. Once play begins, two cards have gone and ten
    // are left.
    EXPECT_EQ(rig.Game.Player(3).Hand.Count, 12);
    rig.Run(gsPlay);
    EXPECT_EQ(rig.Game.State(), gsPlay);
    EXPECT_EQ(rig.Game.Player(3).Hand.Count, 10);
}

TEST(GameOpenRecordTest, AnOpenedHandGivesThePackBackAndTheHatterMovesOnFromIt) {
    TGameRig rig;
    rig.Game.New();
    // The hands hold 12 + 10 + 10 = 32 cards, which leaves the pack empty.
    EXPECT_EQ(rig.Game.Pack().Count, 0);
    // Seat 3 holds twelve.
    rig.HumanPlaysHint = true;
    rig.Deal(SeatThreeGame[0], SeatThreeGame[1], SeatThreeGame[2]);
    EXPECT_EQ(rig.Game.Hatter(), 3);
    ASSERT_EQ(rig.Game.State(), gsSleep);
    // Cards counts from 1, so element 0 is skipped. Sorted, the rest must be exactly 1 to
    // CardCount, which shows a lost card as well as a doubled one.
    std::vector<TCardNo> cards(rig.Game.Pack().Cards.begin() + 1, rig.Game.Pack().Cards.end());
    std::sort(cards.begin(), cards.end());
    std::vector<TCardNo> all(CardCount);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(cards, all);
    EXPECT_TRUE(rig.Host.MenuEnabled);

    rig.HumanPlaysHint = false;
    rig.Game.New();
    // After hatter 3 the turn wraps round to seat 1, who therefore gets the twelve cards.
    EXPECT_EQ(rig.Game.Hatter(), 1);
    EXPECT_EQ(rig.Game.Player(1).Hand.Count, 12);
    EXPECT_EQ(rig.Game.Player(2).Hand.Count, 10);
    EXPECT_EQ(rig.Game.Player(3).Hand.Count, 10);
}

TEST(GameOpenRecordTest, ARecordThatWillNotDoChangesNothing) {
    // Each text breaks one rule and keeps the others where it can: "nobody holds twelve" has all
    // 32 cards once, but split 11, 11 and 10, while "a card twice" ends in a second 1 in place of
    // 32.
    const struct {
        const char* name;
        const char* text;  // nullptr: no such file
    } cases[] = {
        {"missing file", nullptr},
        {"two lines", "1 2 3 4 5 6 7 8 9 10 11 12\r\n13 14 15 16 17 18 19 20 21 22"},
        {"a card twice",
         "1 2 3 4 5 6 7 8 9 10 11 12\r\n13 14 15 16 17 18 19 20 21 22\r\n"
         "23 24 25 26 27 28 29 30 31 1"},
        {"nobody holds twelve",
         "1 2 3 4 5 6 7 8 9 10 11\r\n12 13 14 15 16 17 18 19 20 21 22\r\n"
         "23 24 25 26 27 28 29 30 31 32"},
        {"not a number",
         "1 2 3 4 5 6 7 8 9 10 11 x\r\n13 14 15 16 17 18 19 20 21 22\r\n"
         "23 24 25 26 27 28 29 30 31 32"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TGameRig rig;
        rig.Deal(SeatThreeGame[0], SeatThreeGame[1], SeatThreeGame[2]);
        ASSERT_EQ(rig.Game.State(), gsPlay);
        // Taken before the load, to be compared with the state after the throw.
        const auto history = rig.History.Lines();
        const auto record = rig.Game.DealRecord();
        const THand hand = rig.Game.Player(1).Hand;
        const int tricks = rig.Game.Tricks().Position;
        const std::string file = rig.Files.File("bad.sav");
        // With a null text nothing is written, so the file stays missing. Binary mode keeps each
        // \r\n as it stands in the table.
        if (c.text) std::ofstream(file, std::ios::binary) << c.text;

        EXPECT_THROW(rig.Game.LoadRecord(file), EZolvarError);
        EXPECT_EQ(rig.Game.State(), gsPlay);
        EXPECT_EQ(rig.History.Lines(), history);
        EXPECT_EQ(rig.Game.DealRecord(), record);
        EXPECT_EQ(rig.Game.Player(1).Hand.Cards, hand.Cards);
        EXPECT_EQ(rig.Game.Tricks().Position, tricks);
        EXPECT_TRUE(rig.Game.HumanClickEnabled());
        // The hand goes on.
        rig.HumanPlaysHint = true;
        // With the hint playing for the human, the untouched hand must still run through to
        // gsSleep.
        rig.Run();
        EXPECT_EQ(rig.Game.State(), gsSleep);
    }
}

}  // namespace
}  // namespace zolvar
