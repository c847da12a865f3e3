/*
 * Checks the text record of a hand, from the deal through trump, talon and tricks to the cards
 * laid down. HandOf and TrickOf turn card text into the objects fed to the history, and the tests
 * compare the lines or the joined text that come out. The history finds a name by its seat number
 * in the caller's array, so slot 0 means no seat and holds an empty name here.
 */
#include "game/history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cardtext.h"

namespace zolvar {
namespace {

using test::Card;
using Lines = std::vector<std::string>;

THand HandOf(int compass, const std::string& cards) {
    THand hand(compass);
    for (const TCardNo card : test::Cards(cards)) hand.Add(card);
    return hand;
}

// The seat moves on with each card, so "29 2A 3K" led by 3 is played by seats 3, 1 and 2. The
// winner is stored as given and is not checked against the cards.
TTrick TrickOf(int leader, const std::string& cards, int winner) {
    TTrick trick;
    for (const TCardNo card : test::Cards(cards)) {
        trick.Add(card, leader);
        leader = NextCompass(leader);
    }
    trick.Winner = winner;
    return trick;
}

// A CR LF pair is one break, a lone CR or LF is one too, and a break at the end leaves an empty
// last line.
TEST(HandHistoryTest, AddLineBreaksItsTextIntoLines) {
    const struct {
        const char* text;
        Lines lines;
    } cases[] = {
        {"", {""}},           {"Zdvih", {"Zdvih"}},           {"a\r\n", {"a", ""}},
        {"\r\na", {"", "a"}}, {"a\r\n\r\nb", {"a", "", "b"}}, {"a\nb\rc", {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TPlayerNames names{};
        THandHistory history(names);
        history.AddLine(c.text);
        EXPECT_EQ(history.Lines(), c.lines);
    }
}

TEST(HandHistoryTest, ATypicalHandLaidDownAfterTheFourthTrick) {
    const TPlayerNames names = {"", "Vojta", "Pepa", "Karel"};
    THandHistory history(names);
    history.AddLine("stará partie");
    // The full comparison below also proves that Clear dropped the line added before it.
    history.Clear();

    const THand hand1 = HandOf(1, "2J 2Q 2K 2A 37 38 39 3X 3J 3Q");
    const THand hand2 = HandOf(2, "4A 3K 3A 47 48 49 4X 4J 4Q 4K");
    const THand hand3 = HandOf(3, "1A 18 19 1X 1J 1Q 1K 17 27 28 29 2X");
    // Position 1 is the seat passed first, so the blocks run 3, 1, 2. Each block has six lines: a
    // heading, one line per suit even when the hand has none of it, and a blank.
    history.AddDeal(3, {nullptr, &hand1, &hand2, &hand3});
    history.AddTrump(3, Card("1X"));
    TTalon talon;
    talon.Add(Card("27"));
    talon.Add(Card("28"));
    history.AddTalon(3, talon);
    history.AddTrick(1, TrickOf(3, "1A 2J 47", 3));
    history.AddTrick(2, TrickOf(3, "29 2A 3K", 1));
    history.AddTrick(3, TrickOf(1, "37 3A 1J", 3));
    history.AddTrick(4, TrickOf(3, "2X 2Q 48", 3));
    history.AddLaidDown(3);

    EXPECT_EQ(history.Text(),
              "Pozice 1: Karel\n"
              "17  18  19  1X  1J  1Q  1K  1A  \n"
              "27  28  29  2X  \n"
              "\n"
              "\n"
              "\n"
              "Pozice 2: Vojta\n"
              "\n"
              "2J  2Q  2K  2A  \n"
              "37  38  39  3X  3J  3Q  \n"
              "\n"
              "\n"
              "Pozice 3: Pepa\n"
              "\n"
              "\n"
              "3K  3A  \n"
              "47  48  49  4X  4J  4Q  4K  4A  \n"
              "\n"
              "Karel zvolil trumf 1X\n"
              "\n"
              "Karel shodil talon: 27, 28\n"
              "\n"
              "Zdvih 1: 1A, 2J, 47 (Karel -> Karel)\n"
              "Zdvih 2: 29, 2A, 3K (Karel -> Vojta)\n"
              "Zdvih 3: 37, 3A, 1J (Vojta -> Karel)\n"
              "Zdvih 4: 2X, 2Q, 48 (Karel -> Karel)\n"
              "\n"
              "Karel vyložil karty\n");
    // The 19 characters are the 15 of the heading, the 2 of the line break and the first card.
    EXPECT_EQ(history.Text("\r\n").substr(0, 19), "Pozice 1: Karel\r\n17");
}

TEST(HandHistoryTest, ATrickLedBySeatThreeAndTakenBySeatOne) {
    const TPlayerNames names = {"", "Vojta", "Pepa", "Karel"};
    THandHistory history(names);
    history.AddTrick(7, TrickOf(3, "3A 3X 37", 1));
    EXPECT_EQ(history.Lines(), Lines{"Zdvih 7: 3A, 3X, 37 (Karel -> Vojta)"});
}

// The history keeps reading the caller's array, so the array must outlive it; lines already
// written keep the old name.
TEST(HandHistoryTest, NamesAreReadWhenALineIsWritten) {
    TPlayerNames names = {"", "Vojta", "Pepa", "Karel"};
    THandHistory history(names);
    history.AddTrump(2, Card("4A"));
    names[2] = "Jiří";
    history.AddLaidDown(2);
    // Two blanks meet here because the trump entry ends with one and the laid-down entry starts
    // with one.
    EXPECT_EQ(history.Lines(), (Lines{"Pepa zvolil trumf 4A", "", "", "Jiří vyložil karty"}));
}

TEST(HandHistoryTest, AMissingHandOrSeatWritesNothingOutOfPlace) {
    const TPlayerNames names = {"", "Vojta", "Pepa", "Karel"};
    THandHistory history(names);
    // Null hands still take their full blocks, 3 times 6 lines, so the heading of position 3 stays
    // at index 12.
    history.AddDeal(2, {});
    EXPECT_EQ(history.Lines().size(), 18u);
    EXPECT_EQ(history.Lines()[0], "Pozice 1: Pepa");
    EXPECT_EQ(history.Lines()[1], "");
    EXPECT_EQ(history.Lines()[12], "Pozice 3: Vojta");
    history.Clear();
    history.AddTrick(1, TTrick{});
    EXPECT_EQ(history.Lines(), Lines{"Zdvih 1: 0, 0, 0 ( -> )"});
}

}  // namespace
}  // namespace zolvar
