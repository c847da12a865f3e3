#pragma once

#include <cstdint>
#include <random>

namespace zolvar {

// The random source of one game: uniform draws from a seeded generator.
//
// The computer players' card choice draws through Choice. In the
// deterministic mode (tests, the simulator) it always answers the lowest value
// of the range, while mixing and everything else keep drawing from Between.
class TRandom {
  public:
    static constexpr std::uint64_t DefaultSeed = 0x5A6F6C766172ULL;

    explicit TRandom(std::uint64_t seed = DefaultSeed) : generator_(seed) {}

    // Uniform over lo..hi inclusive. Callers pass hi >= lo; a reversed range
    // yields lo.
    int Between(int lo, int hi);
    int Choice(int lo, int hi);

    void Seed(std::uint64_t seed) { generator_.seed(seed); }
    void SeedFromClock();

    void SetDeterministicChoice(bool on) { deterministic_ = on; }
    bool DeterministicChoice() const { return deterministic_; }

  private:
    std::mt19937_64 generator_;
    bool deterministic_ = false;
};

}  // namespace zolvar
