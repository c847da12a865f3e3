/*
 * Checks how the program's folders follow from the executable's folder, the home folder and the
 * two XDG values. The fixture creates prefix/bin in a temporary place, and DecidePaths is then
 * asked with or without the build tree marker in it. The marker outranks the XDG values and also
 * decides where a data file that does not exist is expected. The last test takes the real inputs
 * of the running process instead.
 */
#include "common/paths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/files.h"
#include "support/tempdir.h"

namespace zolvar {
namespace {

namespace fs = std::filesystem;

class PathsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        exeDir = dir.Path() / "prefix" / "bin";
        fs::create_directories(exeDir);
    }
    // The two empty defaults lead to the fallbacks under the home folder. Only the executable's
    // folder has to exist on disk.
    TPathInputs Inputs(std::string xdgConfig = "", std::string xdgData = "") const {
        return {exeDir, "/home/hrac", std::move(xdgConfig), std::move(xdgData)};
    }
    test::TTempDir dir;
    fs::path exeDir;
};

TEST_F(PathsTest, InstalledProgramUsesXdgFoldersWithTheirFallbacks) {
    const TProgramPaths fallback = DecidePaths(Inputs());
    EXPECT_FALSE(fallback.BuildTree);
    EXPECT_EQ(fallback.ConfigDir, fs::path("/home/hrac/.config/zolvar"));
    EXPECT_EQ(fallback.WritableDir, fs::path("/home/hrac/.local/share/zolvar"));

    const TProgramPaths xdg = DecidePaths(Inputs("/cfg", "/data"));
    EXPECT_EQ(xdg.ConfigDir, fs::path("/cfg/zolvar"));
    EXPECT_EQ(xdg.WritableDir, fs::path("/data/zolvar"));

    // Relative XDG values are not to be used.
    const TProgramPaths relative = DecidePaths(Inputs("cfg", "data"));
    EXPECT_EQ(relative.ConfigDir, fallback.ConfigDir);
    EXPECT_EQ(relative.WritableDir, fallback.WritableDir);
}

TEST_F(PathsTest, BuildTreeMarkerKeepsWritableFilesBesideTheExecutable) {
    test::WriteFile(exeDir / BuildTreeMarkerName(), "");
    const TProgramPaths paths = DecidePaths(Inputs("/cfg", "/data"));
    EXPECT_TRUE(paths.BuildTree);
    EXPECT_EQ(paths.ConfigDir, exeDir);
    EXPECT_EQ(paths.WritableDir, exeDir);
}

TEST_F(PathsTest, WithoutHomeTheWritableFilesStayBesideTheExecutable) {
    TPathInputs in = Inputs();
    // The XDG values are empty too, so there is nothing left to build a folder from.
    in.Home.clear();
    EXPECT_EQ(DecidePaths(in).WritableDir, exeDir);
}

TEST_F(PathsTest, DataFilesAreFoundBesideTheExecutableThenInShare) {
    const fs::path share = dir.Path() / "prefix" / "share" / "zolvar";
    fs::create_directories(share / "images");
    fs::create_directories(exeDir / "images");
    // one.png lies only in share and two.png in both folders: the first shows that the search goes
    // on, the second that the executable's folder wins.
    test::WriteFile(share / "images" / "one.png", "");
    test::WriteFile(share / "images" / "two.png", "");
    test::WriteFile(exeDir / "images" / "two.png", "");

    const TProgramPaths paths = DecidePaths(Inputs());
    ASSERT_EQ(paths.DataDirs.size(), 2u);
    // Paths are compared element by element, so the folder must come out without a "bin/.." inside
    // it.
    EXPECT_EQ(paths.DataDirs[1], share);
    EXPECT_EQ(DataFile(paths, "images/one.png"), share / "images" / "one.png");
    EXPECT_EQ(DataFile(paths, "images/two.png"), exeDir / "images" / "two.png");
    EXPECT_EQ(DataFile(paths, "images\\one.png"), share / "images" / "one.png");
    EXPECT_EQ(DataFile(paths, "/elsewhere/back.bmp"), fs::path("/elsewhere/back.bmp"));
    // Missing: where an installed program keeps its data.
    EXPECT_EQ(DataFile(paths, "wav/x.wav"), share / "wav" / "x.wav");

    test::WriteFile(exeDir / BuildTreeMarkerName(), "");
    EXPECT_EQ(DataFile(DecidePaths(Inputs()), "wav/x.wav"), exeDir / "wav" / "x.wav");
}

TEST_F(PathsTest, ThisTestRunsFromTheBuildTree) {
    // CMake writes the marker beside the executables; the paths of this
    // process do not depend on the current folder.
    const fs::path before = fs::current_path();
    fs::current_path(dir.Path());
    const TProgramPaths paths = DecidePaths(ProcessPathInputs());
    // The current folder belongs to the whole process, so it is put back before a check can fail.
    fs::current_path(before);
    EXPECT_TRUE(paths.BuildTree);
    EXPECT_TRUE(fs::exists(paths.WritableDir / BuildTreeMarkerName()));
}

}  // namespace
}  // namespace zolvar
