/*
 * Checks that writing a file either replaces its whole content or raises an error that names it,
 * with no temporary file left behind in either case. Reading has three outcomes: the content, cut
 * at the limit if one is given, an empty optional for a missing file, and an error for something
 * that exists but cannot be read.
 */
#include "common/wholefile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "common/error.h"
#include "support/files.h"
#include "support/tempdir.h"

namespace zolvar {
namespace {

class WholeFileTest : public ::testing::Test {
  protected:
    test::TTempDir dir;
};

TEST_F(WholeFileTest, WritesNewFileAndReplacesOldOneLeavingNoTemporaryFile) {
    const auto file = dir.Path() / "zolvar.ini";
    WriteWholeFile(file, "first\r\n");
    EXPECT_EQ(test::ReadFile(file), "first\r\n");
    WriteWholeFile(file, "second");
    EXPECT_EQ(test::ReadFile(file), "second");
    EXPECT_EQ(test::Listing(dir.Path()), "zolvar.ini");
}

TEST_F(WholeFileTest, ExistingFileKeepsItsPermissions) {
    const auto file = dir.Path() / "attack.ini";
    test::WriteFile(file, "old");
    // A new file would usually get another mode, so one that merely took the old name would show
    // here.
    ASSERT_EQ(chmod(file.c_str(), 0640), 0);
    WriteWholeFile(file, "new");
    struct stat st {};
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(WholeFileTest, FailedWriteNamesTheFileAndLeavesNothingBehind) {
    test::WriteFile(dir.Path() / "plain", "x");
    // One path leads through a plain file, the other through a folder that does not exist.
    for (const auto& file :
         {dir.Path() / "plain" / "zolvar.ini", dir.Path() / "missing" / "a.ini"}) {
        try {
            WriteWholeFile(file, "text");
            FAIL() << "expected an error";
        } catch (const EZolvarError& e) {
            EXPECT_EQ(std::string(e.what()), "Nelze zapsat soubor '" + file.string() + "'.");
        }
    }
    // A folder in the way of the rename: the temporary file is removed.
    std::filesystem::create_directory(dir.Path() / "busy");
    test::WriteFile(dir.Path() / "busy" / "inside", "");
    EXPECT_THROW(WriteWholeFile(dir.Path() / "busy", "text"), EZolvarError);
    // Covers the two failed writes above as well: the folder "missing" was not created either.
    EXPECT_EQ(test::Listing(dir.Path()), "busy plain");
}

TEST_F(WholeFileTest, ReadTellsMissingFromUnreadableAndStopsAtTheLimit) {
    test::WriteFile(dir.Path() / "plain", "0123456789");
    EXPECT_EQ(ReadWholeFile(dir.Path() / "plain"), "0123456789");
    EXPECT_EQ(ReadWholeFile(dir.Path() / "plain", 4), "0123");
    EXPECT_EQ(ReadWholeFile(dir.Path() / "none"), std::nullopt);
    // A path through a plain file counts as missing, unlike the folder below, which exists.
    EXPECT_EQ(ReadWholeFile(dir.Path() / "plain" / "sub"), std::nullopt);
    try {
        ReadWholeFile(dir.Path());
        FAIL() << "expected an error";
    } catch (const EZolvarError& e) {
        EXPECT_EQ(std::string(e.what()), "Nelze načíst soubor '" + dir.Path().string() + "'.");
    }
}

}  // namespace
}  // namespace zolvar
