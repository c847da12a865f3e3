#pragma once

#include <array>
#include <cstdint>
#include <random>

#include "solver/knowledge.h"

namespace zolvar {

// One deal of the unseen cards: every hand and the talon.
struct TSampledDeal {
    std::array<TCardMask, 4> Hands{};  // by compass, the known cards included
    TCardMask Talon = 0;
};

// Deals a seat's unseen cards uniformly among all deals consistent with its
// knowledge: exact counting, no rejection.
class TDealSampler {
  public:
    explicit TDealSampler(const TSeatKnowledge& knowledge);
    // The number of consistent deals; 0 when the knowledge contradicts itself.
    std::uint64_t Count() const;
    // False (and out untouched) when there is no consistent deal. Allocates nothing.
    bool Sample(std::mt19937_64& generator, TSampledDeal& out) const;
};

}  // namespace zolvar
