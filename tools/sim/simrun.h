#pragma once

#include <array>
#include <functional>
#include <string>

#include "sim/simoptions.h"

namespace zolvar {

struct TSimRunResult {
    int Hands = 0;              // hands written
    std::array<int, 4> Ends{};  // by TEndKind
    int Jobs = 1;               // threads that played
};

// Plays options.Hands hands in chains of options.Chain hands on options.Jobs
// threads (0: one per core; never more than there are chains) and passes
// each hand's line, in order, to write. Each chain is a simulator of its own,
// seeded by ChainSeed; the hand numbers and the credits run on across the
// chains, so the lines do not depend on the number of threads. A chain that
// fails throws its EZolvarError once the hands before the failure are written.
TSimRunResult RunChains(const TSimOptions& options,
                        const std::function<void(const std::string& line)>& write);

}  // namespace zolvar
