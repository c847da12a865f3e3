/*
 * Checks which files TWaves loads from a folder and which of them it plays for a category. LoadDir
 * offers the files to the sound output and keeps the names it accepts; Play draws a number from
 * the shared generator and plays the category's sound with that number. The fake output records
 * the names, and the generator's state shows whether a number was drawn.
 */
#include "table/waves.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "common/random.h"
#include "support/tempdir.h"
#include "support/testrandom.h"
#include "table/tablefakes.h"

namespace zolvar {
namespace {

class WavesTest : public ::testing::Test {
  protected:
    void Files(std::initializer_list<const char*> names) {
        for (const char* name : names) std::ofstream(dir.Path() / name) << "RIFF";
    }

    // True when the generator stands where it stood after test::Random().Seed(seed):
    // nothing was drawn since.
    static bool NothingDrawnSince(std::uint64_t seed) {
        // The comparison uses up a number and seeds the generator anew, so a test has to seed it
        // again before its next check.
        const int next = test::Random().Between(0, 1 << 30);
        test::Random().Seed(seed);
        return test::Random().Between(0, 1 << 30) == next;
    }

    test::TTempDir dir;
    test::TFakeSoundOutput output;
};

TEST_F(WavesTest, LoadsEveryWaveFileUnderItsUpperCaseName) {
    // Left out are the text file, the name without an extension, the .wave file, the file the
    // output refuses and, below, a folder with a fitting name. The extension's case does not
    // matter.
    Files({"karta2.wav", "karta1.wav", "Flek1.WAV", "KARTA.WAV", "notes.txt", "wav", "bad1.wav",
           "vyhra1.wave"});
    std::filesystem::create_directory(dir.Path() / "folder.wav");
    TWaves waves(&output, test::Random());
    waves.LoadDir(dir.Path());
    EXPECT_EQ(waves.Names(), (std::vector<std::string>{"FLEK1", "KARTA", "KARTA1", "KARTA2"}));
    EXPECT_TRUE(waves.Enabled());
}

TEST_F(WavesTest, MissingFolderGivesNoSounds) {
    Files({"file"});
    TWaves waves(&output, test::Random());
    waves.LoadDir(dir.Path() / "wav");
    // This path leads through a plain file, so looking it up fails in another way than for a
    // folder that is just missing. Neither may throw.
    waves.LoadDir(dir.Path() / "file" / "wav");
    EXPECT_TRUE(waves.Names().empty());
    test::Random().Seed(4);
    for (int c = wcFlek; c <= wcVyhra; ++c) waves.Play(c);
    EXPECT_TRUE(output.Played.empty());
    EXPECT_TRUE(NothingDrawnSince(4));
}

TEST_F(WavesTest, SilentPlayerDrawsNoNumber) {
    Files({"karta1.wav", "karta2.wav"});
    struct TCase {
        const char* What;
        bool Enabled;
        TSoundOutput* Output;
        int Category;
    };
    const TCase cases[] = {
        {"switched off", false, &output, wcKarta},
        {"no output", true, nullptr, wcKarta},
        {"no sound of the category", true, &output, wcVyhra},
        {"no such category", true, &output, 7},
    };
    for (const TCase& c : cases) {
        TWaves waves(c.Output, test::Random());
        waves.LoadDir(dir.Path());
        waves.SetEnabled(c.Enabled);
        output.Played.clear();
        // A silent Play must leave the generator alone, or switching the sound off would change
        // the numbers its other users get.
        test::Random().Seed(9);
        waves.Play(c.Category);
        EXPECT_TRUE(output.Played.empty()) << c.What;
        EXPECT_TRUE(NothingDrawnSince(9)) << c.What;
    }
}

TEST_F(WavesTest, EachSoundOfACategoryComesWithEqualChance) {
    Files({"karta1.wav", "karta2.wav", "karta3.wav", "mince1.wav", "hlaska1.wav"});
    TWaves waves(&output, test::Random());
    waves.LoadDir(dir.Path());
    test::Random().Seed(21);
    for (int i = 0; i < 3000; ++i) waves.Play(wcKarta);
    std::map<std::string, int> counts;
    for (const std::string& name : output.Played) ++counts[name];
    ASSERT_EQ(counts.size(), 3u);
    for (const auto& [name, count] : counts) {
        // 1000 plays are expected, with a standard deviation of about 26, so the limits lie almost
        // four deviations away.
        EXPECT_GT(count, 900) << name;
        EXPECT_LT(count, 1100) << name;
    }
    output.Played.clear();
    waves.Play(wcMince);
    waves.Play(wcHlaska);
    EXPECT_EQ(output.Played, (std::vector<std::string>{"MINCE1", "HLASKA1"}));
}

TEST_F(WavesTest, NamesOutsideTheNumberingCountButNeverPlay) {
    // KARTA and KARTAX make four in the category: numbers 3 and 4 have no file.
    Files({"karta1.wav", "Karta2.wav", "KARTA.WAV", "kartaX.wav"});
    // With four names counted, Play draws 1 to 4, and 3 or 4 stays silent. About 200 of the 400
    // calls are heard, well below the limit of 300.
    TWaves waves(&output, test::Random());
    waves.LoadDir(dir.Path());
    test::Random().Seed(2);
    for (int i = 0; i < 400; ++i) waves.Play(wcKarta);
    std::map<std::string, int> counts;
    for (const std::string& name : output.Played) ++counts[name];
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_GT(counts["KARTA1"], 0);
    EXPECT_GT(counts["KARTA2"], 0);
    EXPECT_LT(output.Played.size(), 300u);
}

TEST_F(WavesTest, CategoriesByName) {
    const char* files[] = {"flek1.wav",   "hlaska1.wav",  "karta1.wav", "mince1.wav",
                           "prohra1.wav", "rozdani1.wav", "vyhra1.wav"};
    for (const char* f : files) Files({f});
    TWaves waves(&output, test::Random());
    waves.LoadDir(dir.Path());
    const char* expected[] = {"FLEK1",   "HLASKA1",  "KARTA1", "MINCE1",
                              "PROHRA1", "ROZDANI1", "VYHRA1"};
    // The category number is the index into the expected names. With one sound in each category
    // the result does not depend on the draw.
    for (int c = wcFlek; c <= wcVyhra; ++c) {
        output.Played.clear();
        waves.Play(c);
        EXPECT_EQ(output.Played, std::vector<std::string>{expected[c]});
    }
}

}  // namespace
}  // namespace zolvar
