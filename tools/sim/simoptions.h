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
};

// The command line without the program's name. A bad argument throws
// EZolvarError with a Czech message.
TSimOptions ParseSimOptions(const std::vector<std::string>& args);

// The text of --help.
const char* SimUsage();

}  // namespace zolvar
