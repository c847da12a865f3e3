/*
 * Checks the statistics folder, where attack, defence and finance figures have an INI file each,
 * with one section per player. LoadStats and SaveStats hand problems back as a message, and the
 * Broken flags of a load go into the next save so that a damaged file is left alone. The last test
 * goes through TStatsStore, which keeps those flags between its two calls.
 */
#include "settings/statsfile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "cards/gamemode.h"
#include "common/paths.h"
#include "settings/numbers.h"
#include "support/files.h"
#include "support/tempdir.h"

namespace zolvar {
namespace {

namespace fs = std::filesystem;

// Builds the section a save should write from twelve values parted by single spaces. The keys
// stand in the order of the file, wins before losses for each kind of game.
std::string Section(const std::string& name, const std::string& values) {
    std::string s = "[" + name + "]\r\n";
    const char* keys[] = {"GameWins", "GameLosses", "SevenWins", "SevenLosses",
                          "100Wins",  "100Losses",  "107Wins",   "107Losses",
                          "BetlWins", "BetlLosses", "DurchWins", "DurchLosses"};
    std::size_t from = 0;
    for (const char* key : keys) {
        const auto to = values.find(' ', from);
        s += std::string(key) + "=" + values.substr(from, to - from) + "\r\n";
        // After the last value no space is found and from becomes npos. A further key would then
        // make substr throw, so the text must hold all twelve values.
        from = to == std::string::npos ? to : to + 1;
    }
    return s;
}

const std::string zeros = "0 0 0 0 0 0 0 0 0 0 0 0";

class StatsFileTest : public ::testing::Test {
  protected:
    // The separator the statistics are read and written under.
    char separator = '.';
    // Dividing by an empty path adds a trailing separator, the form StatsDir returns as well.
    fs::path Dir() const { return dir.Path() / "stats" / ""; }
    fs::path File(TStatsPart part) const { return Dir() / StatsFileNames[part]; }

    test::TTempDir dir;
};

TEST_F(StatsFileTest, FirstStartCreatesTheFolderAndExitWritesThreeFiles) {
    TGameStats stats{};
    // A stale figure that the load has to clear.
    stats[1].Attack[gmBetl].Wins = 7;
    const TStatsLoadResult load = LoadStats(stats, Dir(), separator);
    EXPECT_FALSE(load.Message);
    EXPECT_TRUE(fs::is_directory(Dir()));
    // The load creates the folder but no files; those come with the first save.
    EXPECT_EQ(test::Listing(Dir()), "");
    EXPECT_EQ(stats, TGameStats{});  // missing files read as zeros

    // Index 1 is the section Human, 2 is Computer1 and 3 is Computer2. The durch losses of player
    // 3 are thus the last number in the last section.
    stats[1].Attack[gmGame] = {3, 1};
    stats[3].Attack[gmDurch].Losses = 2;
    stats[2].Finance[gm107] = {0.8, 12.3};
    EXPECT_FALSE(SaveStats(stats, Dir(), separator));
    EXPECT_EQ(test::Listing(Dir()), "attack.ini defence.ini finance.ini");
    EXPECT_EQ(test::ReadFile(File(spAttack)), Section("Human", "3 1 0 0 0 0 0 0 0 0 0 0") + "\r\n" +
                                                  Section("Computer1", zeros) + "\r\n" +
                                                  Section("Computer2", "0 0 0 0 0 0 0 0 0 0 0 2"));
    EXPECT_EQ(test::ReadFile(File(spFinance)),
              Section("Human", zeros) + "\r\n" +
                  Section("Computer1", "0 0 0 0 0 0 0.8 12.3 0 0 0 0") + "\r\n" +
                  Section("Computer2", zeros));

    TGameStats back{};
    EXPECT_FALSE(LoadStats(back, Dir(), separator).Message);
    EXPECT_EQ(back, stats);
}

TEST_F(StatsFileTest, CountsRoundHalfToEvenAndMoneyReadsUnderEitherSeparator) {
    fs::create_directories(Dir());
    test::WriteFile(File(spAttack),
                    "[Human]\r\nGameWins=2.5\r\nGameLosses=3,5\r\n"
                    "SevenWins=-2.5\r\nSevenLosses=4.4999\r\n");
    test::WriteFile(File(spFinance), "[computer2]\r\nDurchWins=987,5\r\nDurchLosses=0.25\r\n");
    for (const char each : {'.', ','}) {
        separator = each;
        TGameStats stats{};
        EXPECT_FALSE(LoadStats(stats, Dir(), separator).Message);
        // Counts are read as decimals and then rounded, with halves going to the even neighbour:
        // 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Money keeps its fraction.
        EXPECT_EQ(stats[1].Attack[gmGame], (TResultCount{2, 4}));
        EXPECT_EQ(stats[1].Attack[gm7], (TResultCount{-2, 4}));
        EXPECT_EQ(stats[3].Finance[gmDurch], (TResultMoney{987.5, 0.25}));
    }
}

TEST_F(StatsFileTest, UnwritableFolderIsReportedAndNothingIsWritten) {
    test::WriteFile(dir.Path() / "plain", "x");
    const fs::path through = dir.Path() / "plain" / "stats" / "";
    TGameStats stats{};
    stats[1].Defence[gmGame].Wins = 4;
    const TStatsLoadResult load = LoadStats(stats, through, separator);
    ASSERT_TRUE(load.Message);
    EXPECT_EQ(load.Message->Text, "Nelze vytvořit adresář '" + through.string() + "'.");
    EXPECT_EQ(load.Message->Caption, "Vytváření statistiky");
    // Without a folder the load leaves the figures as they were, whereas missing files in an
    // existing folder give zeros.
    EXPECT_EQ(stats[1].Defence[gmGame].Wins, 4);

    const auto save = SaveStats(stats, through, separator);
    ASSERT_TRUE(save);
    EXPECT_EQ(save->Text, "Nelze vytvořit adresář '" + through.string() + "'.");
    EXPECT_EQ(test::ReadFile(dir.Path() / "plain"), "x");
}

TEST_F(StatsFileTest, ABrokenFileCostsOnlyItsOwnPartAndIsNeverOverwritten) {
    fs::create_directories(Dir());
    test::WriteFile(File(spAttack), Section("Human", "1 2 0 0 0 0 0 0 0 0 0 0"));
    const std::string broken = "[Human]\r\nGameWins=5\r\nGameLosses=x\r\n";
    test::WriteFile(File(spDefence), broken);
    test::WriteFile(File(spFinance), "[Human]\r\nGameWins=1.5\r\n");

    TGameStats stats{};
    const TStatsLoadResult load = LoadStats(stats, Dir(), separator);
    ASSERT_TRUE(load.Message);
    EXPECT_EQ(load.Message->Text, "Nelze načíst soubory statistik z disku.");
    EXPECT_EQ(load.Message->Caption, "Načítání statistik");
    EXPECT_EQ(load.Message->Detail, "Soubor statistik '" + File(spDefence).string() +
                                        "' obsahuje chybné hodnoty:\n"
                                        "[Human] GameLosses: 'x' není platné desetinné číslo.");
    // The flags stand in the order attack, defence, finance.
    EXPECT_EQ(load.Broken, (TStatsBroken{false, true, false}));
    EXPECT_EQ(stats[1].Attack[gmGame], (TResultCount{1, 2}));
    // The good value of the broken file is still taken; only GameLosses is lost.
    EXPECT_EQ(stats[1].Defence[gmGame].Wins, 5);
    EXPECT_EQ(stats[1].Finance[gmGame].Wins, 1.5);

    stats[1].Defence[gmGame].Losses = 1;
    stats[1].Finance[gmGame].Losses = 0.5;
    // Leaving out a file marked as broken is no failure, so no message comes back, although the
    // changed defence figure is not stored.
    EXPECT_FALSE(SaveStats(stats, Dir(), separator, load.Broken));
    EXPECT_EQ(test::ReadFile(File(spDefence)), broken);
    TGameStats back{};
    LoadStats(back, Dir(), separator);
    EXPECT_EQ(back[1].Finance[gmGame], (TResultMoney{1.5, 0.5}));
}

TEST_F(StatsFileTest, AFileThatCannotBeWrittenDoesNotStopTheOthers) {
    fs::create_directories(File(spDefence));  // a folder in its place
    TGameStats stats{};
    stats[2].Finance[gmBetl].Wins = 3;
    const auto save = SaveStats(stats, Dir(), separator);
    ASSERT_TRUE(save);
    EXPECT_EQ(save->Text, "Nelze uložit soubory statistik na disk.");
    EXPECT_EQ(save->Caption, "Ukládání statistik");
    // The save reads the old file first to keep its lines, and that already fails on a folder.
    EXPECT_EQ(save->Detail, "Nelze načíst soubor '" + File(spDefence).string() + "'.");
    EXPECT_TRUE(fs::exists(File(spAttack)));
    TGameStats back{};
    LoadStats(back, Dir(), separator);
    // Finance comes after defence, so finding its figure shows that the save went on past the
    // failure.
    EXPECT_EQ(back[2].Finance[gmBetl].Wins, 3);
}

TEST_F(StatsFileTest, HandWrittenLinesSurviveASave) {
    fs::create_directories(Dir());
    test::WriteFile(File(spAttack), "; since 2003\r\n[HUMAN]\r\ngamewins=4\r\nNote=mine\r\n");
    TGameStats stats{};
    LoadStats(stats, Dir(), separator);
    stats[1].Attack[gmGame].Wins = 5;
    SaveStats(stats, Dir(), separator);
    const std::string text = test::ReadFile(File(spAttack));
    // The 60 characters end just after GameLosses, the first key that was missing. It is added
    // below the user's own line, and gamewins keeps its small letters.
    EXPECT_EQ(text.substr(0, 60),
              "; since 2003\r\n[HUMAN]\r\ngamewins=5\r\nNote=mine\r\nGameLosses=0\r\n");
}

TEST_F(StatsFileTest, ProgramStatsRememberWhichFilesFailed) {
    TProgramPaths paths;
    paths.WritableDir = dir.Path() / "data";
    const fs::path stats = StatsDir(paths);
    EXPECT_EQ(stats, dir.Path() / "data" / "stats" / "");
    fs::create_directories(stats);
    // "1,2,3" is no number under either separator, which marks finance as broken.
    test::WriteFile(stats / "finance.ini", "[Human]\r\nGameWins=1,2,3\r\n");

    TStatsStore store(stats, separator);
    TGameStats figures{};
    const auto load = store.Load(figures);
    ASSERT_TRUE(load);
    figures[1].Finance[gmGame].Wins = 9;
    // False means that there is no message, not that the save was refused.
    EXPECT_FALSE(store.Save(figures));
    EXPECT_EQ(test::ReadFile(stats / "finance.ini"), "[Human]\r\nGameWins=1,2,3\r\n");
    // The other two files are still created beside the broken one.
    EXPECT_EQ(test::Listing(stats), "attack.ini defence.ini finance.ini");
}

}  // namespace
}  // namespace zolvar
