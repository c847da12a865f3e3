#pragma once

#include <cstdint>

namespace zolvar {

// The program's one random source: uniform over lo..hi inclusive.
// Callers pass hi >= lo; a reversed range yields lo.
int RandomBetween(int lo, int hi);

void RandomSeed(std::uint64_t seed);
void RandomSeedFromClock();

// The computer players' card choice draws through this chooser. In the
// deterministic mode (tests, simulator) it always answers the lowest value of
// the range, while mixing and everything else keep drawing from RandomBetween.
int ChoiceBetween(int lo, int hi);

void SetDeterministicChoice(bool on);
bool DeterministicChoice();

}  // namespace zolvar
