#pragma once

#include <cstdint>

namespace zolvar {

// Mixes a seed with what a situation adds to it, so that close situations
// seed far-apart generators.
inline std::uint64_t MixSeed(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

}  // namespace zolvar
