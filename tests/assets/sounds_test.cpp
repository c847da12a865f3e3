/*
 * Checks the sound files on disk against the SoundSets table, once by name and once by content.
 * The first test walks the folder and compares the numbers found for each category with those the
 * table promises, so a missing file fails as well as a surplus one. The second goes the other way,
 * from the table to the paths, and decodes each file with ReadWave to test its format, length,
 * loudness and edges. ReadWave yields a result only when both the format and the data chunk were
 * found.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "soundlist.h"

namespace zolvar {
namespace {

namespace fs = std::filesystem;
using assets::SoundFolder;
using assets::SoundSets;

// The header fields keep the stored values, widened to int, so that the test can compare them with
// each other. Samples holds the data chunk as 16-bit values whatever Bits says.
struct TWave {
    int Format = 0, Channels = 0, Rate = 0, ByteRate = 0, BlockAlign = 0, Bits = 0;
    std::vector<std::int16_t> Samples;
};

// Builds the number from the highest byte down, as WAVE stores the lowest first: 44 AC 00 00 gives
// 0xAC44 = 44100. There is no bounds check, so the caller must know that at + width lies within
// bytes.
std::uint32_t Le(const std::string& bytes, std::size_t at, int width) {
    std::uint32_t v = 0;
    for (int k = width - 1; k >= 0; --k) {
        v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(k)]);
    }
    return v;
}

// Reads a RIFF WAVE file chunk by chunk; nothing when it is not one or a chunk
// runs past the end.
std::optional<TWave> ReadWave(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // The length test must come first, since Le reads bytes 4 to 7 unchecked. The RIFF size leaves
    // out the first 8 bytes: a file of 1044 bytes must state 1036.
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0 ||
        Le(bytes, 4, 4) != bytes.size() - 8) {
        return std::nullopt;
    }
    TWave wave;
    bool format = false, data = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = Le(bytes, at + 4, 4);
        // Keeps the reads below inside the file; the size >= 16 test then covers the format
        // fields.
        if (at + 8 + size > bytes.size()) return std::nullopt;
        if (id == "fmt " && size >= 16) {
            wave.Format = static_cast<int>(Le(bytes, at + 8, 2));
            wave.Channels = static_cast<int>(Le(bytes, at + 10, 2));
            wave.Rate = static_cast<int>(Le(bytes, at + 12, 4));
            wave.ByteRate = static_cast<int>(Le(bytes, at + 16, 4));
            wave.BlockAlign = static_cast<int>(Le(bytes, at + 20, 2));
            wave.Bits = static_cast<int>(Le(bytes, at + 22, 2));
            format = true;
        } else if (id == "data" && size % 2 == 0) {
            for (std::size_t i = 0; i < size; i += 2) {
                wave.Samples.push_back(static_cast<std::int16_t>(Le(bytes, at + 8 + i, 2)));
            }
            data = true;
        }
        // Chunks start at even offsets: one of 5 bytes is followed by a pad byte, so the step is 8
        // + 5 + 1 = 14.
        at += 8 + size + size % 2;
    }
    if (!format || !data) return std::nullopt;
    return wave;
}

fs::path WavFolder() {
    return fs::path(ZOLVAR_DATA_DIR) / SoundFolder;
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The game names each sound by its file and picks "<category><n>" for n from
// 1 to the number of files of the category: the folder holds exactly those.
TEST(SoundsTest, EveryCategoryIsNumberedFromOneWithoutGaps) {
    std::map<std::string, std::set<int>> found;
    for (const auto& entry : fs::directory_iterator(WavFolder())) {
        const std::string name = Lower(entry.path().filename().string());
        // The extension is compared as it stands, so .WAV fails too; name is lowercased just for
        // the messages.
        if (entry.path().extension() != ".wav") {
            ADD_FAILURE() << "not a sound: " << name;
            continue;
        }
        const std::string stem = entry.path().stem().string();
        const auto digits = stem.find_first_of("0123456789");
        ASSERT_NE(digits, std::string::npos) << name;
        ASSERT_TRUE(std::all_of(stem.begin() + static_cast<std::ptrdiff_t>(digits), stem.end(),
                                [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            << name;
        found[stem.substr(0, digits)].insert(std::atoi(stem.c_str() + digits));
    }
    std::map<std::string, std::set<int>> expected;
    for (const auto& set : SoundSets) {
        for (int n = 1; n <= set.Count; ++n) expected[set.Category].insert(n);
    }
    EXPECT_EQ(found, expected);
    EXPECT_EQ(expected.size(), 7u);
    EXPECT_GE(expected["karta"].size(), 2u);
}

TEST(SoundsTest, EverySoundIsShortAudibleMonoPcmWithoutClicks) {
    for (const auto& set : SoundSets) {
        for (int n = 1; n <= set.Count; ++n) {
            const fs::path path =
                WavFolder() / (std::string(set.Category) + std::to_string(n) + ".wav");
            SCOPED_TRACE(path.string());
            const std::optional<TWave> wave = ReadWave(path);
            // Fatal, since the lines below dereference wave.
            ASSERT_TRUE(wave.has_value());
            EXPECT_EQ(wave->Format, 1);  // PCM
            EXPECT_EQ(wave->Channels, 1);
            EXPECT_EQ(wave->Bits, 16);
            EXPECT_TRUE(wave->Rate == 44100 || wave->Rate == 22050) << wave->Rate;
            EXPECT_EQ(wave->BlockAlign, 2);
            EXPECT_EQ(wave->ByteRate, wave->Rate * 2);

            // One channel means one sample per moment: 22050 samples at 44100 are 0.5 seconds.
            const double seconds = static_cast<double>(wave->Samples.size()) / wave->Rate;
            EXPECT_GT(seconds, 0.05);
            EXPECT_LT(seconds, 2.5);
            int peak = 0;
            for (std::int16_t s : wave->Samples)
                peak = std::max(peak, std::abs(static_cast<int>(s)));
            // Loud enough to hear, never clipped.
            EXPECT_GT(peak, 32767 / 5);
            // In whole numbers the peak must lie above 6553 and below 29490.
            EXPECT_LT(peak, 32767 * 9 / 10);
            // Starts and ends at silence: no click.
            EXPECT_LT(std::abs(static_cast<int>(wave->Samples.front())), 330);
            EXPECT_LT(std::abs(static_cast<int>(wave->Samples.back())), 330);
        }
    }
}

}  // namespace
}  // namespace zolvar
