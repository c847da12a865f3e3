#include "common/random.h"

#include <chrono>
#include <random>

namespace zolvar {

namespace {

std::mt19937_64& Generator() {
    static std::mt19937_64 generator{0x5A6F6C766172ULL};
    return generator;
}

bool deterministicChoice = false;

}  // namespace

int RandomBetween(int lo, int hi) {
    if (hi <= lo) return lo;
    std::uniform_int_distribution<int> dist(lo, hi);
    return dist(Generator());
}

void RandomSeed(std::uint64_t seed) {
    Generator().seed(seed);
}

void RandomSeedFromClock() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    RandomSeed(static_cast<std::uint64_t>(now));
}

int ChoiceBetween(int lo, int hi) {
    if (deterministicChoice) return lo;
    return RandomBetween(lo, hi);
}

void SetDeterministicChoice(bool on) {
    deterministicChoice = on;
}

bool DeterministicChoice() {
    return deterministicChoice;
}

}  // namespace zolvar
