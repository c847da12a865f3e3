// The files, the logs and JSON output keep their number forms whatever the
// process locale says: a C library call that follows LC_NUMERIC would write
// "0,5" here.

#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <locale>
#include <nlohmann/json.hpp>
#include <string>

#include "money/bill.h"
#include "money/moneylog.h"
#include "settings/numbers.h"
#include "settings/settingsfile.h"
#include "support/files.h"
#include "support/tempdir.h"

namespace zolvar {
namespace {

class CzechLocaleTest : public ::testing::Test {
  protected:
    // A fatal failure here skips the test body, so a missing locale is reported as such and not as
    // wrong numbers.
    void SetUp() override {
        ASSERT_NE(std::setlocale(LC_ALL, "cs_CZ.UTF-8"), nullptr)
            << "the cs_CZ.UTF-8 locale is missing: run scripts/setup.sh";
        // Sets the C++ side as well, because streams created later take their format from the
        // global std::locale, not from setlocale.
        std::locale::global(std::locale("cs_CZ.UTF-8"));
        char probe[16];
        // Proves that the decimal comma is really in force; without it the tests below could pass
        // without testing anything.
        std::snprintf(probe, sizeof probe, "%g", 0.5);
        ASSERT_STREQ(probe, "0,5") << "the locale did not take effect";
    }
    // The locale belongs to the whole process, so it has to be put back for tests that run
    // afterwards.
    void TearDown() override {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
    }
    test::TTempDir dir;
};

TEST_F(CzechLocaleTest, NumberFormsFollowTheProgramSeparatorOnly) {
    for (const char separator : {'.', ','}) {
        const std::string basis = separator == '.' ? "0.1" : "0,1";

        const auto ini = dir.Path() / "zolvar.ini";
        TGameSetting s;
        s.Credits[1] = 1234.5;
        SaveSettings(s, ini, separator);
        const std::string text = test::ReadFile(ini);
        EXPECT_NE(text.find("\r\nPriceBasis=" + basis + "\r\n"), std::string::npos);
        // The thousands must stay ungrouped as well: 1234.5 has no space or other mark after the
        // 1.
        EXPECT_NE(text.find("\r\nCredit1=1234" + std::string(1, separator) + "5\r\n"),
                  std::string::npos);
        TGameSetting back;
        LoadSettings(back, ini, separator);
        // Reading back with the same separator must restore the settings exactly.
        EXPECT_EQ(back, s);

        // The separator is part of the file name, so each pass writes a log of its own.
        const auto file = dir.Path() / (std::string("money") + separator + "log");
        TMoneyLog log;
        log.Separator = separator;
        log.SetTimeFormatter([](auto) { return std::string("2026-01-02 03:04:05"); });
        StartMoneyLog(log, s, file);
        log.SetActive(false);
        const std::string lines = test::ReadFile(file);
        // Skips the first line and compares the opening entry: hand 0, three zero changes, then
        // the three credits.
        EXPECT_EQ(lines.substr(lines.find("\r\n") + 2),
                  "2026-01-02 03:04:05           0        0" + std::string(1, separator) +
                      "00        0" + separator + "00        0" + separator + "00     1234" +
                      separator + "50     1000" + separator + "00     1000" + separator + "00\r\n");
    }
}

TEST_F(CzechLocaleTest, BillAmountsFollowTheProgramSeparatorOnly) {
    TBillInput in;
    in.Mode.SetMode(gm7);
    in.Trump = 2;
    in.Declarer = 1;
    in.Skipped = true;
    for (const char separator : {'.', ','}) {
        const std::string sep(1, separator);
        // A skipped seven is worth 0.10 + 0.20 to each defender, and the human declares, so he
        // gets 0.60.
        EXPECT_EQ(ComputeBill(in).Texts(separator).back(), "Získal jsi 0" + sep + "60");
    }
}

TEST_F(CzechLocaleTest, DefaultTimeStampKeepsItsShape) {
    const std::string stamp = TLog().LogTimeText(std::chrono::system_clock::now());
    ASSERT_EQ(stamp.size(), 19u);
    // The time is the current one, so just the length and three of the separators can be checked.
    EXPECT_EQ(stamp.substr(4, 1) + stamp.substr(7, 1) + stamp.substr(13, 1), "--:");
}

TEST_F(CzechLocaleTest, JsonKeepsTheDecimalPoint) {
    const nlohmann::json j = {{"credit", 987.5}, {"basis", 0.1}};
    // The keys come out sorted, not in the order they were given.
    EXPECT_EQ(j.dump(), R"({"basis":0.1,"credit":987.5})");
    EXPECT_EQ(nlohmann::json::parse(R"({"x":0.25})")["x"].get<double>(), 0.25);
}

}  // namespace
}  // namespace zolvar
