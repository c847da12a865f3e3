/*
 * Checks the money log from the layout of one line up to the file on disk. The tests that open a
 * log first replace its clock with a fixed stamp, since StartMoneyLog may already write a timed
 * line, and most then compare the file's text. The fixture supplies a fresh temporary folder and a
 * default setting record, whose GameID advances with each hand logged.
 */
#include "money/moneylog.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/paths.h"
#include "settings/numbers.h"
#include "support/files.h"
#include "support/tempdir.h"

namespace zolvar {
namespace {

const std::string stamp = "2026-01-02 03:04:05";
const std::string header = stamp + "     " + MoneyLogHeader + "\r\n";

std::string Line(const std::string& text) {
    return stamp + "     " + text + "\r\n";
}

class MoneyLogTest : public ::testing::Test {
  protected:
    std::filesystem::path File() const { return dir.Path() / "money.log"; }

    test::TTempDir dir;
    TGameSetting setting;
};

TEST_F(MoneyLogTest, LineLayout) {
    // The first three amounts are one hand's changes, the last three the credits after it: 1000 +
    // 0.4 gives 1000.40 and 1000 - 0.2 gives 999.80.
    const double amounts[6] = {0.4, -0.2, -0.2, 1000.4, 999.8, 999.8};
    EXPECT_EQ(MoneyLogLine(13, amounts, '.'),
              "     13        0.40       -0.20       -0.20     1000.40      999.80      999.80");
    EXPECT_EQ(MoneyLogLine(13, amounts, ','),
              "     13        0,40       -0,20       -0,20     1000,40      999,80      999,80");
    // Both values are one character too wide for their columns of 7 and 11. They push the line out
    // instead of being cut, and the space between them stays.
    const double wide[6] = {-12345678.9, 0, 0, 0, 0, 0};
    EXPECT_EQ(MoneyLogLine(12345678, wide, '.').substr(0, 21), "12345678 -12345678.90");
}

TEST_F(MoneyLogTest, FirstStartWritesHeaderAndOpeningLine) {
    setting.GameID = 7;
    TMoneyLog log;
    log.SetTimeFormatter([](auto) { return stamp; });
    StartMoneyLog(log, setting, File());
    EXPECT_TRUE(log.Active());
    // The opening line shows GameID 7 as it stands; a start does not count as a hand.
    EXPECT_EQ(test::ReadFile(File()),
              header + Line("      7        0.00        0.00        0.00     1000.00     "
                            "1000.00     1000.00"));
}

TEST_F(MoneyLogTest, LaterStartAppendsWithoutHeaderAndAHandAdvancesTheNumber) {
    test::WriteFile(File(), "old\r\n");
    setting.GameID = 41;
    TMoneyLog log;
    log.SetTimeFormatter([](auto) { return stamp; });
    StartMoneyLog(log, setting, File());
    // AddHand logs the credits it finds in the record, so they must already include the hand.
    setting.Credits = {0, 1000.4, 999.8, 999.8};
    log.AddHand(setting, 0.4, -0.2, -0.2);
    // The number advances before the line is written, so the line carries 42 and not 41.
    EXPECT_EQ(setting.GameID, 42);
    EXPECT_EQ(test::ReadFile(File()),
              "old\r\n" + Line("     42        0.40       -0.20       -0.20     1000.40      "
                               "999.80      999.80"));
}

TEST_F(MoneyLogTest, AnEmptyFileGetsTheHeader) {
    test::WriteFile(File(), "");
    TMoneyLog log;
    log.SetTimeFormatter([](auto) { return stamp; });
    StartMoneyLog(log, setting, File());
    EXPECT_EQ(test::ReadFile(File()).substr(0, header.size()), header);
}

TEST_F(MoneyLogTest, UnwritablePlaceLeavesTheLogInactiveAndNumbersStillAdvance) {
    // A plain file stands where a folder is needed, so the log cannot be opened below it.
    test::WriteFile(dir.Path() / "plain", "x");
    TMoneyLog log;
    log.SetTimeFormatter([](auto) { return stamp; });
    EXPECT_NO_THROW(StartMoneyLog(log, setting, dir.Path() / "plain" / "money.log"));
    EXPECT_FALSE(log.Active());
    log.AddHand(setting, 1, 2, 3);
    log.AddHand(setting, 1, 2, 3);
    EXPECT_EQ(setting.GameID, 2);
    EXPECT_EQ(test::ReadFile(dir.Path() / "plain"), "x");
}

TEST_F(MoneyLogTest, ProgramLogLivesInTheWritableFolderWhichItCreates) {
    TProgramPaths paths;
    paths.WritableDir = dir.Path() / "share" / "zolvar";
    EXPECT_EQ(MoneyLogFile(paths), paths.WritableDir / "money.log");
    TMoneyLog log;
    log.SetTimeFormatter([](auto) { return stamp; });
    StartMoneyLog(log, setting, MoneyLogFile(paths));
    EXPECT_TRUE(log.Active());
    // A hand that moves no money still advances the number, here from 0 to 1.
    log.AddHand(setting, 0, 0, 0);
    log.SetActive(false);
    EXPECT_EQ(setting.GameID, 1);
    EXPECT_EQ(test::ReadFile(paths.WritableDir / "money.log").substr(0, header.size()), header);
}

}  // namespace
}  // namespace zolvar
