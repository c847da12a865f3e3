#pragma once

#include <array>
#include <cstdint>

namespace zolvar {

struct TResultCount {
    std::int32_t Wins = 0;
    std::int32_t Losses = 0;
    bool operator==(const TResultCount&) const = default;
};

// Money won and money lost, both non-negative.
struct TResultMoney {
    double Wins = 0;
    double Losses = 0;
    bool operator==(const TResultMoney&) const = default;
};

// Each array indexed by mode code 1..6 (slot 0 unused).
struct TPlayerStats {
    std::array<TResultCount, 7> Attack{};   // games played as declarer
    std::array<TResultCount, 7> Defence{};  // games after giving the first flek
    std::array<TResultMoney, 7> Finance{};
    bool operator==(const TPlayerStats&) const = default;
};

// Indexed by Compass 1..3 (slot 0 unused).
using TGameStats = std::array<TPlayerStats, 4>;

}  // namespace zolvar
