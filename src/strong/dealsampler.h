#pragma once

#include <array>
#include <cstdint>
#include <random>

#include "strong/knowledge.h"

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

  private:
    // The places of unseen cards: the two other hands and the talon. A kind
    // is the set of places a card may go to, bit i for place i.
    static constexpr int PlaceCount = 3;
    static constexpr int KindCount = 1 << PlaceCount;
    static constexpr int MaxHand = 10;
    static constexpr int MaxUnseen = CardCount;

    std::array<int, PlaceCount> compass_{};  // 0 for the talon
    std::array<int, PlaceCount> capacity_{};
    TSampledDeal known_;
    std::array<std::array<TCardNo, MaxUnseen>, KindCount> kindCards_{};
    std::array<int, KindCount> kindSize_{};
    // ways_[k][a][b]: deals of the kinds k.. with a cards to the first hand,
    // b to the second and the rest to the talon.
    std::array<std::array<std::array<std::uint64_t, MaxHand + 1>, MaxHand + 1>, KindCount + 1>
        ways_{};
    std::uint64_t count_ = 0;

    bool Prepare(const TSeatKnowledge& knowledge);
    void CountWays();
    // Ways of laying n cards of kind k as a to the first hand, b to the
    // second and the rest to the talon; 0 where the kind forbids a place.
    static std::uint64_t Spread(int kind, int n, int a, int b);
};

}  // namespace zolvar
