#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <random>

#include "bidding/player.h"
#include "support/testrandom.h"

namespace zolvar::test {

// Three standard seats dealt from a shuffled pack: twelve cards to the
// hatter, ten to each of the others, by compass (slot 0 empty).
inline std::array<std::unique_ptr<TPlayer>, 4> DealtSeats(std::mt19937_64& g, int hatter) {
    std::array<TCardNo, CardCount> pack{};
    std::iota(pack.begin(), pack.end(), 1);
    std::shuffle(pack.begin(), pack.end(), g);
    std::array<std::unique_ptr<TPlayer>, 4> seats;
    for (int seat = 1; seat <= SeatCount; ++seat)
        seats[static_cast<std::size_t>(seat)] = std::make_unique<TPlayer>(seat, Random());
    std::size_t next = 0;
    for (int seat = hatter, n = 0; n < SeatCount; seat = NextCompass(seat), ++n) {
        for (int i = 0; i < (seat == hatter ? 12 : 10); ++i)
            seats[static_cast<std::size_t>(seat)]->ReceiveCard(pack[next++]);
    }
    return seats;
}

}  // namespace zolvar::test
