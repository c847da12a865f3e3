/*
 * Checks which files the sound output accepts as waves, both directly and through TWaves loading a
 * whole folder, and that playing on a silent output does no harm.
 */
#include "desktop/soundoutput.h"

#include <gtest/gtest.h>

#include <fstream>

#include "desktopsupport.h"

namespace zolvar {
namespace {

TEST(SoundOutputTest, TakesWaveFilesOnly) {
    test::TTempDir dir;
    test::WriteWave(dir.Path() / "karta1.wav");
    test::WriteWave(dir.Path() / "KARTA2.WAV");
    std::ofstream(dir.Path() / "karta3.wav") << "no sound in here";
    std::ofstream(dir.Path() / "mince1.wav") << "RIFF";  // cut short

    TQtSoundOutput output(false);
    EXPECT_TRUE(output.Silent());
    TRandom random;
    TWaves waves(&output, random);
    waves.LoadDir(dir.Path());
    // Names are upper-cased and lose their extension; the text file and the truncated one are left
    // out.
    EXPECT_EQ(waves.Names(), (std::vector<std::string>{"KARTA2", "KARTA1"}));
    EXPECT_FALSE(output.Load("X", dir.Path() / "missing.wav"));
    EXPECT_FALSE(output.Load("X", dir.Path()));

    // Without a device nothing plays, and nothing fails.
    waves.Play(wcKarta);
    output.Play("KARTA1");
    output.Play("NOTHING");
}

}  // namespace
}  // namespace zolvar
