/*
 * Checks the defaults of the settings record and the functions that turn its stored values into
 * usable ones. An odd value stays in the record as it was set and is corrected only in the result.
 */
#include "settings/gamesetting.h"

#include <gtest/gtest.h>

#include "common/paths.h"
#include "support/files.h"
#include "support/tempdir.h"

namespace zolvar {
namespace {

TEST(GameSettingTest, DefaultsArePresetOneAndTheDefaultTables) {
    const TGameSetting s;
    EXPECT_EQ(s.Delays, DelayPresets[1]);
    EXPECT_EQ(s.Shuffling, ShufflingPresets[1]);
    // Entry 0 stays empty because the players are numbered from 1.
    EXPECT_EQ(s.Names, (TPlayerNames{"", "Vojta", "Pepa", "Karel"}));
    EXPECT_EQ(s.Credits, DefaultCredits);
    EXPECT_EQ(s.Appearance.Pattern, "images/standard.bmp");
}

TEST(GameSettingTest, PackOutsideOneOrTwoSelectsPackOne) {
    const struct {
        int pack, used;
    } cases[] = {{1, 1}, {2, 2}, {0, 1}, {3, 1}, {-1, 1}, {1 << 30, 1}};
    for (const auto& c : cases) {
        TGameAppearance a;
        a.Pack = c.pack;
        EXPECT_EQ(EffectivePack(a), c.used) << c.pack;
        EXPECT_STREQ(EffectivePackFile(a), c.used == 1 ? "images/one.png" : "images/two.png");
        // Only the result is corrected: a stored 3 uses pack 1 but remains 3 in the record.
        EXPECT_EQ(a.Pack, c.pack);
    }
}

TEST(GameSettingTest, NegativePausesCountAsZero) {
    // The last value is spelled as a difference because 2147483648 does not fit an int, so it
    // cannot simply be negated.
    const TGameDelays loaded = {9, -1, 800, -500, 0, 400, -2147483647 - 1};
    const TGameDelays used = EffectiveDelays(loaded);
    EXPECT_EQ(used, (TGameDelays{9, 0, 800, 0, 0, 400, 0}));
}

TEST(GameSettingTest, RelativePatternIsTakenInTheDataFolder) {
    test::TTempDir dir;
    std::filesystem::create_directories(dir.Path() / "images");
    test::WriteFile(dir.Path() / "images" / "standard.bmp", "");
    TProgramPaths paths;
    paths.BuildTree = true;
    paths.DataDirs = {dir.Path()};
    TGameAppearance a;
    EXPECT_EQ(PatternFile(paths, a), dir.Path() / "images" / "standard.bmp");
    a.Pattern = "/usr/share/backs/red.bmp";
    // An absolute path is returned as it is, not joined to the data folder.
    EXPECT_EQ(PatternFile(paths, a), std::filesystem::path("/usr/share/backs/red.bmp"));
}

}  // namespace
}  // namespace zolvar
