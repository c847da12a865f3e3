#pragma once

#include <array>

namespace zolvar::assets {

// The sounds that the build synthesises into the data folder's "wav"
// folder: each category's files are named by the category and numbered from
// 1 ("karta1.wav", "karta2.wav", ...), as the game picks among them.
struct TSoundSet {
    const char* Category;
    int Count;
};

inline constexpr const char* SoundFolder = "wav";
inline constexpr std::array<TSoundSet, 7> SoundSets = {{
    {"flek", 1},
    {"hlaska", 1},
    {"karta", 3},
    {"mince", 1},
    {"prohra", 1},
    {"rozdani", 1},
    {"vyhra", 1},
}};

// 16-bit PCM, one channel.
inline constexpr int SoundRate = 44100;

}  // namespace zolvar::assets
