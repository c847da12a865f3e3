/*
 * Checks how a game code is spread over the flags of TGameMode and how a cleared flek state looks.
 * SetMode writes the flags, and the tests read them back both singly and as the code from GetMode.
 */
#include <gtest/gtest.h>

#include "cards/gameflek.h"
#include "cards/gamemode.h"

namespace zolvar {
namespace {

TEST(GameModeTest, CodesRoundTripThroughFlags) {
    const struct {
        TModeCode code;
        bool seven, hundred, betl, durch, trumps;
        const char* name;
    } cases[] = {
        {gmGame, false, false, false, false, true, "gmGame"},
        {gm7, true, false, false, false, true, "gm7"},
        {gm100, false, true, false, false, true, "gm100"},
        {gm107, true, true, false, false, true, "gm107"},
        {gmBetl, false, false, true, false, false, "gmBetl"},
        {gmDurch, false, false, false, true, false, "gmDurch"},
    };
    for (const auto& c : cases) {
        TGameMode m;
        m.SetMode(gm107);  // flags from an earlier code must go
        m.SetMode(c.code);
        EXPECT_EQ(m.GetMode(), c.code);
        EXPECT_EQ(m.Seven, c.seven);
        EXPECT_EQ(m.Hundred, c.hundred);
        EXPECT_EQ(m.Betl, c.betl);
        EXPECT_EQ(m.Durch, c.durch);
        EXPECT_EQ(m.IsTrumpGame(), c.trumps);
        EXPECT_STREQ(m.ModeName(), c.name);
    }
}

TEST(GameModeTest, SetModeKeepsCounterAnnouncementsAndOutOfRangeIsPlainGame) {
    TGameMode m;
    m.Pay = true;
    m.SevenAgainst = true;
    m.HundredAgainst = true;
    m.SevenAgainstCompass = 3;
    // Starting from gm107 makes the fallback clear Seven and Hundred too; otherwise GetMode would
    // not answer gmGame. Codes outside the modes, here 0 and 9, count as the plain game.
    m.SetMode(gm107);
    m.SetMode(static_cast<TModeCode>(0));
    EXPECT_EQ(m.GetMode(), gmGame);
    EXPECT_TRUE(m.Pay && m.SevenAgainst && m.HundredAgainst);
    EXPECT_EQ(m.SevenAgainstCompass, 3);
    m.SetMode(static_cast<TModeCode>(9));
    EXPECT_EQ(m.GetMode(), gmGame);
}

TEST(GameModeTest, SevenAgainstAloneIsAPlainTrumpGame) {
    TGameMode m;
    m.SevenAgainst = true;
    EXPECT_EQ(m.GetMode(), gmGame);
    EXPECT_TRUE(m.IsTrumpGame());
    // Unlike SetMode, Clear drops the announcements against the declarer as well.
    m.Clear();
    EXPECT_FALSE(m.SevenAgainst);
}

TEST(GameFlekTest, ClearOpensOnlyTheGame) {
    TGameFlek f;
    // Each field is first moved off the value expected after Clear, so a field that Clear forgot
    // would show.
    f.Round = 4;
    f.GameFleks = 2;
    f.SevenOpen = true;
    f.GameOpen = false;
    f.SevenFlekFirst = 2;
    f.Clear();
    EXPECT_EQ(f.Round, 1);
    EXPECT_EQ(f.GameFleks, 0);
    EXPECT_TRUE(f.GameOpen);
    EXPECT_FALSE(f.SevenOpen);
    EXPECT_EQ(f.SevenFlekFirst, 0);
}

TEST(GameFlekTest, FlekWords) {
    const char* expected[] = {"Flek!", "Re!", "Tutti!", "Boty!", "Kalhoty!", "Výš!", "Výš!"};
    // The count starts at 0, and the last word repeats: 5 and 6 give the same text.
    for (int n = 0; n < 7; ++n) EXPECT_STREQ(FlekWord(n), expected[n]) << n;
}

}  // namespace
}  // namespace zolvar
