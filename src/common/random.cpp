/*
 * Draws integers from the seeded generator. Choice passes through Between unless the deterministic
 * mode is on, and then it leaves the generator's state untouched.
 */
#include "common/random.h"

#include <chrono>

namespace zolvar {

int TRandom::Between(int lo, int hi) {
    if (hi <= lo) return lo;
    std::uniform_int_distribution<int> dist(lo, hi);
    return dist(generator_);
}

int TRandom::Choice(int lo, int hi) {
    if (deterministic_) return lo;
    return Between(lo, hi);
}

void TRandom::SeedFromClock() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    Seed(static_cast<std::uint64_t>(now));
}

}  // namespace zolvar
