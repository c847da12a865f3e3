/*
 * Drives the log through real files in a temporary folder and compares their whole content, so
 * line ends and padding count. The tests set a name, activate the log and then write: a line
 * logged before activation is dropped, and a name changed while the log is active does not move
 * its output. A file that cannot be opened must raise an error and leave the log inactive.
 */
#include "common/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/error.h"
#include "support/tempdir.h"

namespace zolvar {
namespace {

// Binary mode keeps \r\n as it was written. A missing file also gives an empty string, so its
// existence has to be checked apart.
std::string ReadFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class LogTest : public ::testing::Test {
  protected:
    test::TTempDir dir;
};

TEST_F(LogTest, InactiveLogWritesNothing) {
    TLog log(dir.File("game.log"));
    log.Log("text");
    EXPECT_FALSE(log.Active());
    EXPECT_FALSE(std::filesystem::exists(dir.File("game.log")));
}

TEST_F(LogTest, EmptyNameStaysInactiveWithoutError) {
    TLog log;
    EXPECT_NO_THROW(log.SetActive(true));
    EXPECT_FALSE(log.Active());
}

TEST_F(LogTest, ActivationCreatesEmptyFileAndAppendsToExistingOne) {
    const std::string name = dir.File("money.log");
    {
        // The scope ends this log before the second one opens the same file.
        TLog log(name);
        log.SetActive(true);
        EXPECT_TRUE(std::filesystem::exists(name));
        EXPECT_EQ(ReadFile(name), "");
        log.Log("první");
    }
    TLog again(name);
    again.SetActive(true);
    again.Log("druhý");
    EXPECT_EQ(ReadFile(name), "první\r\ndruhý\r\n");
}

TEST_F(LogTest, ActivatingTwiceDoesNotReopen) {
    TLog log(dir.File("a.log"));
    log.SetActive(true);
    log.SetFileName(dir.File("b.log"));
    log.SetActive(true);
    log.Log("x");
    EXPECT_EQ(ReadFile(dir.File("a.log")), "x\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir.File("b.log")));
}

TEST_F(LogTest, UnopenableFileRaisesCzechMessageAndStaysInactive) {
    // A plain file stands where the path needs a folder, so opening fails whatever rights the user
    // has.
    std::ofstream(dir.File("plain")) << "x";
    const std::string name = dir.File("plain/sub.log");
    TLog log(name);
    try {
        log.SetActive(true);
        FAIL() << "expected an error";
    } catch (const EZolvarError& e) {
        EXPECT_EQ(std::string(e.what()), "Nelze otevřít soubor pro logování '" + name + "'.");
    }
    EXPECT_FALSE(log.Active());
    EXPECT_NO_THROW(log.Log("ignored"));
}

TEST_F(LogTest, TimeStampIsRightAlignedInNineteenCharacters) {
    TLog log(dir.File("t.log"), TLog::loTimeStamp);
    log.SetTimeFormatter([](auto) { return std::string("15.12.2026 3:04:05"); });
    log.SetActive(true);
    log.Log("abc");
    // The stamp has 18 characters, so one space fills it to 19, and five more part it from the
    // text.
    EXPECT_EQ(ReadFile(dir.File("t.log")), " 15.12.2026 3:04:05     abc\r\n");
}

TEST_F(LogTest, DefaultStampHasIsoShapeAndPaddingCountsCharacters) {
    TLog log;
    const std::string stamp = log.LogTimeText(std::chrono::system_clock::now());
    ASSERT_EQ(stamp.size(), 19u);
    EXPECT_EQ(stamp[4], '-');
    EXPECT_EQ(stamp[13], ':');
    // "č" is two bytes but one character.
    EXPECT_EQ(TimeStampedLine("1. č", "x"), std::string(15, ' ') + "1. č     x\r\n");
}

TEST_F(LogTest, TwoWritersOnOneFileNeverOverwriteEachOther) {
    const std::string name = dir.File("shared.log");
    TLog a(name), b(name);
    a.SetActive(true);
    b.SetActive(true);
    a.Log("a1");
    b.Log("b1");
    a.Log("a2");
    // Both logs are still open here, so each line must be in the file by the time Log returns.
    EXPECT_EQ(ReadFile(name), "a1\r\nb1\r\na2\r\n");
}

}  // namespace
}  // namespace zolvar
