#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zolvar {

struct TSimOptions {
    int Hands = 1;
    std::uint64_t Seed = 1;
    std::string Deal;  // a game record played every hand; empty: a fresh deal each hand
    bool Deterministic = false;
    std::string Out;  // empty: standard output
    bool Help = false;
    // Worker threads; 0: one per core.
    int Jobs = 0;
    // Hands in one chain: each chain starts from a fresh pack and generator,
    // seeded from Seed and its index, so that chains run on any thread and
    // the output does not depend on Jobs.
    int Chain = 1000;
    // A duplicate match of "strong" or "random" against the standard players
    // instead of the hand log; its summary also goes as JSON to Summary.
    std::string Match;
    std::string Summary;
};

// The seed of chain k of a run: the run's own for the first chain, so that a
// run of one chain plays as it always did.
std::uint64_t ChainSeed(std::uint64_t seed, int chain);

// The command line without the program's name. A bad argument throws
// EZolvarError with a Czech message.
TSimOptions ParseSimOptions(const std::vector<std::string>& args);

// The text of --help.
const char* SimUsage();

}  // namespace zolvar
