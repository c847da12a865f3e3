/*
 * Checks which phrase each game event brings up and how that phrase appears on the machine. The
 * Say calls return a key of the caption table, write its text into the seat's label and bring the
 * seat's bubble sprite into view. Where an event has several phrases the key is drawn at random,
 * so those tests collect the keys of many calls and compare the whole set. The flek tests trace
 * how modes, counts and flags lead to a key.
 */
#include "table/bubbles.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "common/random.h"
#include "support/testrandom.h"

namespace zolvar {
namespace {

class BubblesTest : public ::testing::Test {
  protected:
    // The thread's random source is kept from test to test, so seeding it here makes the draws
    // independent of the tests that ran before.
    BubblesTest() : bubbles(machine, test::Random()) { test::Random().Seed(5); }

    // Every key a call gives in 200 tries.
    std::set<int> Keys(const std::function<int()>& say) {
        std::set<int> keys;
        // With a fixed seed the outcome repeats from run to run. The count is large enough for the
        // widest set, the eight keys 60..67: with equal chances, a given key would be missed with
        // probability (7/8)^200, far below one in a billion.
        for (int i = 0; i < 200; ++i) keys.insert(say());
        return keys;
    }

    // Both ends belong to the set: Range(1, 3) gives 1, 2 and 3.
    static std::set<int> Range(int lo, int hi) {
        std::set<int> keys;
        for (int k = lo; k <= hi; ++k) keys.insert(k);
        return keys;
    }

    // Declared before the bubbles, since members are built in this order and the bubbles'
    // constructor takes its labels from the machine.
    TDXMachine machine;
    TBubbles bubbles;
};

TEST(BubbleCaptions, TableInKeyOrder) {
    int previous = 0;
    for (const TBubbleCaption& c : BubbleCaptions) {
        // Strictly greater, starting from 0, so the keys are positive, ascending and without
        // duplicates.
        EXPECT_GT(c.Key, previous);
        EXPECT_GE(c.SizeClass, 1);
        EXPECT_LE(c.SizeClass, 3);
        EXPECT_FALSE(std::string(c.Text).empty());
        previous = c.Key;
    }
    // Key 4 is a gap inside the table and 94 lies past its last phrases; both give null.
    EXPECT_EQ(FindBubbleCaption(4), nullptr);
    EXPECT_EQ(FindBubbleCaption(94), nullptr);
    // An ASSERT, because the next line reads through the pointer.
    ASSERT_NE(FindBubbleCaption(52), nullptr);
    EXPECT_STREQ(FindBubbleCaption(52)->Text, "Od Šumavy k Tatrám!");
    EXPECT_STREQ(FindBubbleCaption(92)->Text, "Už tu žádný chyták není!");
    EXPECT_EQ(FindBubbleCaption(92)->OffsetX, 8);
    EXPECT_STREQ(FindBubbleCaption(81)->Text, "U Buclíků zhasli!");
}

// The constructor takes the labels from a fresh machine, so label numbers equal seat numbers. The
// other tests rely on this when they read machine.Label(seat).
TEST_F(BubblesTest, TakesTheFirstThreeLabels) {
    EXPECT_EQ(bubbles.Label(1), 1);
    EXPECT_EQ(bubbles.Label(2), 2);
    EXPECT_EQ(bubbles.Label(3), 3);
    EXPECT_EQ(machine.LabelCount(), 3);
}

TEST_F(BubblesTest, PhraseGoesOnTheSeatsBubble) {
    struct TCase {
        int Seat, Key;
        TDXLabel Label;
        int BubbleX, BubbleY;
    };
    // The bubble's place depends on the seat alone, the text's place and size on the phrase too:
    // both rows of seat 3 have the bubble at 550, 60, but the text is at 560, 113 in size 11 or at
    // 563, 107 in size 18.
    const TCase cases[] = {
        {1, 35, {"Kalhoty!", 580, 332, clBlack, 26, fsBold}, 550, 320},
        {2, 8, {"Špatná", 85, 107, clBlack, 18, fsBold}, 30, 60},
        {3, 14, {"Musím si to promyslet...", 560, 113, clBlack, 11, fsBold}, 550, 60},
        {3, 46, {"Na sedmu výš!", 563, 107, clBlack, 18, fsBold}, 550, 60},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Key);
        EXPECT_EQ(bubbles.Say(c.Seat, c.Key), c.Key);
        EXPECT_EQ(machine.Label(c.Seat), c.Label);
        const TBubbleSprite& b = machine.BubbleSprite(c.Seat);
        // Half of the 218 by 96 bubble picture, because the sprite is anchored by its centre.
        EXPECT_EQ(b.X - 109, c.BubbleX);
        EXPECT_EQ(b.Y - 48, c.BubbleY);
        EXPECT_EQ(b.Z, 90);
        EXPECT_EQ(b.Picture, (TPicture{pkBubble, c.Seat - 1}));
    }
}

TEST_F(BubblesTest, HideBlanksOneSeatAndLeavesTheOthers) {
    bubbles.Say(1, 21);
    bubbles.Say(2, 31);
    bubbles.Hide(1);
    // A hidden phrase leaves two spaces in the label, not an empty text.
    EXPECT_EQ(machine.Label(1).Text, "  ");
    EXPECT_EQ(machine.BubbleSprite(1).X, ParkX);
    EXPECT_EQ(machine.Label(2).Text, "Flek!");
    EXPECT_EQ(machine.BubbleSprite(2).X - 109, 30);

    bubbles.Say(2, 32);  // a new phrase replaces the old
    EXPECT_EQ(machine.Label(2).Text, "Re!");
    bubbles.Say(2, 4);  // not in the table: nothing changes
    EXPECT_EQ(machine.Label(2).Text, "Re!");

    bubbles.HideAll();
    for (int seat = 1; seat <= 3; ++seat) {
        EXPECT_EQ(machine.Label(seat).Text, "  ");
        EXPECT_EQ(machine.BubbleSprite(seat).Y, ParkY);
    }
}

TEST_F(BubblesTest, EventsAndTheirPhrases) {
    TGameMode betl;
    betl.SetMode(gmBetl);
    TGameMode durch;
    durch.SetMode(gmDurch);
    TGameFlek twice;
    // Two fleks on the game lead to key 32 in the "bad flek" row, as 30 + 2.
    twice.GameFleks = 2;
    struct TCase {
        const char* What;
        std::function<int()> Say;
        std::set<int> Keys;
    };
    // The lambdas refer to the modes and counts above, which must live until the loop ends. The
    // two pay rows show that the pay flag outranks the mode: gm107 and gmBetl both give 27. In the
    // SayFlekBad rows the last flag picks 28, the one before it alone picks the word for the flek
    // level, and with neither set the answer is one of the silent phrases.
    const TCase cases[] = {
        {"ask suit", [&] { return bubbles.SayAskSuit(1); }, Range(1, 3)},
        {"good", [&] { return bubbles.SayGood(2); }, Range(5, 7)},
        {"bad", [&] { return bubbles.SayBad(3); }, {8}},
        {"thinking", [&] { return bubbles.SayThinking(2); }, Range(10, 15)},
        {"game", [&] { return bubbles.SayGame(2, gm100, false); }, {23}},
        {"durch", [&] { return bubbles.SayGame(3, gmDurch, false); }, {26}},
        {"pay", [&] { return bubbles.SayGame(2, gm107, true); }, {27}},
        {"pay betl", [&] { return bubbles.SayGame(2, gmBetl, true); }, {27}},
        {"silent", [&] { return bubbles.SaySilent(1); }, Range(60, 67)},
        {"take for durch", [&] { return bubbles.SayFlekBad(2, twice, true, true); }, {28}},
        {"bad flek", [&] { return bubbles.SayFlekBad(2, twice, true, false); }, {32}},
        {"bad silent", [&] { return bubbles.SayFlekBad(2, twice, false, false); }, Range(60, 67)},
        {"caught", [&] { return bubbles.SayCaught(3); }, {80}},
        {"claim betl", [&] { return bubbles.SayClaim(1, betl); }, Range(90, 93)},
        {"claim durch", [&] { return bubbles.SayClaim(1, durch); }, Range(81, 84)},
        {"claim game", [&] { return bubbles.SayClaim(2, TGameMode{}); }, Range(81, 84)},
    };
    for (const TCase& c : cases) EXPECT_EQ(Keys(c.Say), c.Keys) << c.What;
}

// The counts already include the flek being said: a first flek comes with 1 and a re with 2. The
// plain word is 30 plus the count, held at 36, so 5 gives 35 and 8 gives 36. Special phrases
// replace it in some positions, such as 40 for the first flek on the game of gm7.
TEST_F(BubblesTest, FlekAnswers) {
    struct TCase {
        const char* What;
        TGameMode Mode;
        int GameFleks, SevenFleks;
        // The last two flags are arguments of SayFlek, apart from the fields of the same name in
        // the mode. With HundredAgainst set in both and no flek the key is 71; with it set in the
        // mode alone, a first flek on the game gives 42.
        bool FlekGame, FlekSeven, SevenAgainst, HundredAgainst;
        std::set<int> Keys;
    };
    auto mode = [](TModeCode code, bool pay = false, bool sevenAgainst = false,
                   bool hundredAgainst = false) {
        TGameMode m;
        m.SetMode(code);
        m.Pay = pay;
        m.SevenAgainst = sevenAgainst;
        m.HundredAgainst = hundredAgainst;
        return m;
    };
    const TCase cases[] = {
        {"107 against", mode(gmGame, false, true, true), 0, 0, false, false, true, true, {72}},
        {"flek and 7 against", mode(gmGame, false, true), 1, 0, true, false, true, false, {73}},
        {"7 against", mode(gmGame, false, true), 0, 0, false, false, true, false, {70}},
        {"flek and 100 against",
         mode(gm7, false, false, true),
         0,
         1,
         false,
         true,
         false,
         true,
         {74}},
        {"100 against", mode(gmGame, false, false, true), 0, 0, false, false, false, true, {71}},
        {"nothing", mode(gm7), 0, 0, false, false, false, false, Range(60, 67)},
        {"first on a hundred", mode(gm100), 1, 0, true, false, false, false, {31}},
        {"first against 100",
         mode(gmGame, false, false, true),
         1,
         0,
         true,
         false,
         false,
         false,
         {42}},
        {"first on a seven's game", mode(gm7), 1, 0, true, false, false, false, {40}},
        {"first on a paid game", mode(gmGame, true), 1, 0, true, false, false, false, {37}},
        {"first on a game", mode(gmGame), 1, 0, true, false, false, false, {31}},
        {"game higher by 100", mode(gm107), 2, 1, true, false, false, false, {47}},
        {"game higher by 7 against",
         mode(gmGame, false, true),
         2,
         0,
         true,
         false,
         false,
         false,
         {45}},
        {"re", mode(gmGame), 2, 0, true, false, false, false, {32}},
        {"kalhoty", mode(gmGame), 5, 0, true, false, false, false, {35}},
        {"six and more", mode(gmGame), 8, 0, true, false, false, false, {36}},
        {"first on the seven", mode(gm7), 0, 1, false, true, false, false, {41}},
        {"seven higher", mode(gm7), 1, 2, false, true, false, false, {46}},
        {"seven higher by 100 against",
         mode(gm7, false, false, true),
         0,
         2,
         false,
         true,
         false,
         false,
         {46}},
        {"seven re alone", mode(gm7), 0, 2, false, true, false, false, {32}},
        {"both first", mode(gm7), 1, 1, true, true, false, false, Range(50, 55)},
        {"both against 100", mode(gm7, false, false, true), 1, 1, true, true, false, false, {31}},
        {"both, game twice before", mode(gm7), 3, 1, true, true, false, false, {33}},
        {"both at six", mode(gm7), 6, 2, true, true, false, false, {36}},
    };
    // When both tracks are flekked at once, the first time draws from 50..55 unless a hundred
    // stands against, which gives 31. Later the higher count decides: 3 and 1 give 33.
    for (const TCase& c : cases) {
        TGameFlek flek;
        flek.GameFleks = c.GameFleks;
        flek.SevenFleks = c.SevenFleks;
        EXPECT_EQ(Keys([&] {
                      return bubbles.SayFlek(2, c.Mode, flek, c.FlekGame, c.FlekSeven,
                                             c.SevenAgainst, c.HundredAgainst);
                  }),
                  c.Keys)
            << c.What;
    }
}

// The key is 30 plus the larger count, with 6 as the ceiling: 2 and 4 give 34, while 9 and 12 give
// 36.
TEST(FlekLevel, WordByTheHigherTrack) {
    const int expected[][3] = {{0, 0, 30}, {1, 0, 31}, {0, 2, 32}, {3, 1, 33},
                               {2, 4, 34}, {5, 5, 35}, {6, 0, 36}, {9, 12, 36}};
    for (const auto& e : expected) {
        TGameFlek flek;
        flek.GameFleks = e[0];
        flek.SevenFleks = e[1];
        EXPECT_EQ(FlekLevelKey(flek), e[2]) << e[0] << "," << e[1];
    }
}

}  // namespace
}  // namespace zolvar
