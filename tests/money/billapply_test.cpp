/*
 * Checks what a bill does beyond its text: which statistics it lists and how ApplyBill books it.
 * Kule plays a ten-trick script, and Fleked and Against alter copies of the input, so the cases
 * are built by nesting them. The first test reads the list of changes in the computed result, and
 * the fixture tests pass such a result to ApplyBill and look at credits, hand number, log line,
 * statistics and the hand's mode.
 */
#include "money/billapply.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/trickrule.h"
#include "support/cardtext.h"
#include "support/files.h"
#include "support/tempdir.h"

namespace zolvar {
namespace {

// Trumps "Kule", seat 2 declares and leads; it takes 80, seat 1 takes the last
// trick, beating the seven of trumps that seat 2 led to it.
const char* const SevenKilled[] = {"2A 28 29", "2X 2J 2Q", "1A 17 18", "1X 19 1J", "3A 37 38",
                                   "3X 39 3J", "4A 47 48", "4X 49 4J", "3Q 4Q 4K", "27 1Q 2K"};
// Seat 2 takes 70 with the last trick, seat 3 takes 20; no seven in the last trick.
const char* const NoSeven[] = {"2A 27 28", "2X 29 2J", "17 1A 18", "1X 19 1J", "37 38 3A",
                               "3X 39 3J", "4A 47 48", "4X 49 4J", "2K 4Q 4K", "2Q 1Q 3Q"};
// Seat 2 takes 80, seat 3 takes the last trick with the seven of trumps.
const char* const SevenAgainstWins[] = {"2A 28 29", "2X 2J 2Q", "1A 17 18", "1X 19 1J", "3A 37 38",
                                        "3X 39 3J", "4A 47 48", "4X 49 4J", "4Q 4K 3Q", "27 1Q 1K"};

// Taking the script as an array of exactly ten makes a script of another length a compile error.
// The winner is stored before the next trick starts, since it decides who leads.
TBillInput Kule(TModeCode code, const char* const (&script)[10]) {
    TBillInput in;
    in.Mode.SetMode(code);
    in.Trump = 2;
    in.Declarer = 2;
    int leader = 2;
    for (const char* trick : script) {
        int seat = leader;
        for (const TCardNo card : test::Cards(trick)) {
            in.Tricks.Add(card, seat);
            seat = NextCompass(seat);
        }
        leader = TrickWinner(in.Tricks.Current(), in.Mode, in.Trump);
        in.Tricks.SetWinner(0, leader);
    }
    return in;
}

// Takes its input by value, so a case can wrap another builder's result without changing it. The
// first seats are stored as passed; a track with no fleks must be given seat 0.
TBillInput Fleked(TBillInput in, int game, int gameFirst, int seven, int sevenFirst) {
    in.Flek.GameFleks = game;
    in.Flek.GameFlekFirst = gameFirst;
    in.Flek.SevenFleks = seven;
    in.Flek.SevenFlekFirst = sevenFirst;
    return in;
}

// The seven against is announced by seat 3, a defender of seat 2's game; without it the announcer
// is 0.
TBillInput Against(TBillInput in, bool seven, bool hundred) {
    in.Mode.SevenAgainst = seven;
    in.Mode.SevenAgainstCompass = seven ? 3 : 0;
    in.Mode.HundredAgainst = hundred;
    return in;
}

using Changes = std::vector<TStatsChange>;

// Attack comes first, then defence, then money for seats 2, 3 and 1, and the comparison relies on
// that order. Attack and defence are filed under the announced mode, money under the mode after
// the bill. A total of zero leaves out attack and money. With one flek on the game and a lost
// seven, 0.20 - 0.20 = 0, so just the defence entry remains.
TEST(BillStatsTest, WhatEachBillCounts) {
    const struct {
        const char* name;
        TBillInput in;
        // Money amounts are per seat, so the declarer's is twice a defender's. In a failed hundred
        // against, his 70 points double 0.40 at 40, 50, 60 and 70, which gives 6.40 from each
        // defender and 12.80 for him. At 80 points it is 12.80, less 0.20 for the seven: 12.60 and
        // 25.20.
        Changes stats;
        int modeAfter;
    } cases[] = {
        {"a won game without fleks",
         Kule(gmGame, NoSeven),
         {{spAttack, 2, gmGame, true, 1},
          {spFinance, 2, gmGame, true, 0.2},
          {spFinance, 3, gmGame, false, 0.1},
          {spFinance, 1, gmGame, false, 0.1}},
         gmGame},
        {"nothing changes hands: no attack and no money, but a defence win",
         Fleked(Kule(gm7, SevenKilled), 1, 3, 0, 0),
         {{spDefence, 3, gm7, true, 1}},
         gm7},
        {"both tracks fleked first by different defenders count for both",
         Fleked(Kule(gm7, SevenKilled), 1, 3, 1, 1),
         {{spAttack, 2, gm7, false, 1},
          {spDefence, 3, gm7, true, 1},
          {spDefence, 1, gm7, true, 1},
          {spFinance, 2, gm7, false, 0.4},
          {spFinance, 3, gm7, true, 0.2},
          {spFinance, 1, gm7, true, 0.2}},
         gm7},
        {"a defender who fleked both tracks first counts once",
         Fleked(Kule(gm7, SevenKilled), 1, 3, 1, 3),
         {{spAttack, 2, gm7, false, 1},
          {spDefence, 3, gm7, true, 1},
          {spFinance, 2, gm7, false, 0.4},
          {spFinance, 3, gm7, true, 0.2},
          {spFinance, 1, gm7, true, 0.2}},
         gm7},
        {"a defence loss when the declarer gains",
         Fleked(Kule(gmGame, SevenKilled), 2, 1, 0, 0),
         {{spAttack, 2, gmGame, true, 1},
          {spDefence, 1, gmGame, false, 1},
          {spFinance, 2, gmGame, true, 0.6},
          {spFinance, 3, gmGame, false, 0.3},
          {spFinance, 1, gmGame, false, 0.3}},
         gmGame},
        // The seven against is fleked by the declarer: he is its first flek.
        {"a seven against: no attack, and its money counts as a seven",
         Fleked(Against(Kule(gmGame, SevenAgainstWins), true, false), 0, 0, 1, 2),
         {{spDefence, 2, gmGame, true, 1},
          {spFinance, 2, gm7, false, 0.6},
          {spFinance, 3, gm7, true, 0.3},
          {spFinance, 1, gm7, true, 0.3}},
         gm7},
        {"a hundred against counts as a hundred",
         Against(Kule(gmGame, NoSeven), false, true),
         {{spFinance, 2, gm100, true, 12.8},
          {spFinance, 3, gm100, false, 6.4},
          {spFinance, 1, gm100, false, 6.4}},
         gm100},
        {"both against count as a hundred and seven",
         Against(Kule(gmGame, SevenAgainstWins), true, true),
         {{spFinance, 2, gm107, true, 25.2},
          {spFinance, 3, gm107, false, 12.6},
          {spFinance, 1, gm107, false, 12.6}},
         gm107},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TBillResult r = ComputeBill(c.in);
        // Must stop the test on a mismatch, because the loop below indexes both lists by the same
        // number.
        ASSERT_EQ(r.Stats.size(), c.stats.size());
        for (std::size_t i = 0; i < c.stats.size(); ++i) {
            SCOPED_TRACE(i);
            const TStatsChange& got = r.Stats[i];
            const TStatsChange& want = c.stats[i];
            EXPECT_EQ(got.Part, want.Part);
            EXPECT_EQ(got.Seat, want.Seat);
            EXPECT_EQ(got.Kind, want.Kind);
            EXPECT_EQ(got.Win, want.Win);
            EXPECT_NEAR(got.Amount, want.Amount, 1e-12);
        }
        EXPECT_EQ(r.ModeAfter.GetMode(), c.modeAfter);
        // Filing the hand under another mode must leave the announcements themselves as they were.
        EXPECT_EQ(r.ModeAfter.SevenAgainst, c.in.Mode.SevenAgainst);
        EXPECT_EQ(r.ModeAfter.HundredAgainst, c.in.Mode.HundredAgainst);
    }
}

class ApplyBillTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fixed time stamp lets the tests compare whole log lines.
        log.SetTimeFormatter([](auto) { return std::string("2026-01-02 03:04:05"); });
        log.Separator = '.';
        log.SetFileName((dir.Path() / "money.log").string());
        log.Options = TLog::loTimeStamp;
        log.SetActive(true);
    }
    void TearDown() override { log.SetActive(false); }
    // Switches the log off before reading, so bills applied after this call are not logged unless
    // the log is activated again.
    std::string Logged() {
        log.SetActive(false);
        return test::ReadFile(dir.Path() / "money.log");
    }

    // Declared before the log, so the directory outlives it when the fixture is destroyed.
    test::TTempDir dir;
    TMoneyLog log;
    TGameSetting setting;
    TGameStats stats{};
};

// Hearts, the human declares and takes 60 against 30.
TBillInput HumanWinsInHearts() {
    TBillInput in;
    in.Trump = 1;
    in.Declarer = 1;
    const char* const script[] = {"2A 27 28", "2X 29 2J", "37 3A 38", "3X 39 3J", "47 4A 48",
                                  "49 1A 4J", "1X 17 18", "4X 4Q 4K", "1K 19 1Q", "2K 2Q 3Q"};
    int leader = 1;
    for (const char* trick : script) {
        int seat = leader;
        for (const TCardNo card : test::Cards(trick)) {
            in.Tricks.Add(card, seat);
            seat = NextCompass(seat);
        }
        leader = TrickWinner(in.Tricks.Current(), in.Mode, in.Trump);
        in.Tricks.SetWinner(0, leader);
    }
    return in;
}

TEST_F(ApplyBillTest, CreditsThenTheLogLineThenTheStatistics) {
    setting.GameID = 41;
    const TBillInput in = HumanWinsInHearts();
    // ApplyBill writes the mode back, so it gets a copy and the input stays fit for the second
    // bill.
    TGameMode mode = in.Mode;
    ApplyBill(ComputeBill(in), setting, log, stats, mode);

    // Credits start at 1000. A hearts game won 60:30 has a total of 0.2, so the human gains 0.4
    // and each defender loses 0.2.
    EXPECT_DOUBLE_EQ(setting.Credits[1], 1000.4);
    EXPECT_DOUBLE_EQ(setting.Credits[2], 999.8);
    EXPECT_DOUBLE_EQ(setting.Credits[3], 999.8);
    EXPECT_EQ(setting.GameID, 42);
    // The line carries the new hand number and the credits after the bill.
    EXPECT_EQ(
        Logged(),
        "2026-01-02 03:04:05          42        0.40       -0.20       -0.20     1000.40      "
        "999.80      999.80\r\n");
    EXPECT_EQ(stats[1].Attack[gmGame], (TResultCount{1, 0}));
    EXPECT_DOUBLE_EQ(stats[1].Finance[gmGame].Wins, 0.4);
    EXPECT_DOUBLE_EQ(stats[2].Finance[gmGame].Losses, 0.2);
    EXPECT_DOUBLE_EQ(stats[3].Finance[gmGame].Losses, 0.2);
    EXPECT_EQ(mode.GetMode(), gmGame);

    // A second bill adds to what is there.
    ApplyBill(ComputeBill(in), setting, log, stats, mode);
    // Logged() has switched the log off by now, and credits and statistics still add up.
    EXPECT_DOUBLE_EQ(setting.Credits[1], 1000.8);
    EXPECT_EQ(stats[1].Attack[gmGame], (TResultCount{2, 0}));
    EXPECT_DOUBLE_EQ(stats[2].Finance[gmGame].Losses, 0.4);
}

TEST_F(ApplyBillTest, ASevenAgainstRewritesTheHandsModeAndSkipsTheAttack) {
    // The game with its flek brings 0.20 and the lost seven against costs 0.40, so the declarer
    // loses 0.20 to each defender, 0.40 in all.
    TBillInput in = Fleked(Against(Kule(gmGame, SevenAgainstWins), true, false), 1, 1, 1, 2);
    TGameMode mode = in.Mode;
    // A copy taken before the bill, since ApplyBill changes the statistics in place.
    const TPlayerStats before = stats[2];
    ApplyBill(ComputeBill(in), setting, log, stats, mode);
    EXPECT_EQ(mode.GetMode(), gm7);
    EXPECT_TRUE(mode.SevenAgainst);
    // The money below moves to gm7, but the defence counts stay under gmGame, the mode in which
    // the hand was announced.
    EXPECT_EQ(stats[2].Attack, before.Attack);
    EXPECT_EQ(stats[1].Defence[gmGame], (TResultCount{1, 0}));
    EXPECT_EQ(stats[2].Defence[gmGame], (TResultCount{1, 0}));
    EXPECT_GT(stats[2].Finance[gm7].Losses, 0);
    EXPECT_EQ(stats[2].Finance[gmGame], TResultMoney{});
}

TEST_F(ApplyBillTest, AnInactiveLogStillAdvancesTheHandNumber) {
    log.SetActive(false);
    TBillInput in = HumanWinsInHearts();
    // The input's own mode can be the target: the bill is already a separate result when ApplyBill
    // starts writing.
    ApplyBill(ComputeBill(in), setting, log, stats, in.Mode);
    // The number counts hands billed, not lines written, so it goes from 0 to 1 without a log.
    EXPECT_EQ(setting.GameID, 1);
    EXPECT_DOUBLE_EQ(setting.Credits[1], 1000.4);
    EXPECT_EQ(Logged(), "");
}

}  // namespace
}  // namespace zolvar
