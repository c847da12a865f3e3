#pragma once

#include <array>

#include "cards/card.h"
#include "common/random.h"

namespace zolvar {

// The 32-card pack. Position 1 is the top of a full pack; the cards present
// occupy positions 33 - Count .. 32.
struct TPack {
    // A full pack in random order, default mixing values; the mixing draws
    // from the random source, which outlives the pack.
    explicit TPack(TRandom& random);

    int Count = CardCount;
    std::array<TCardNo, CardCount + 1> Cards{};  // slot 0 unused
    int Cuts = 1;
    int Shuffles = 3;
    int MinThrow = 2;
    int MaxThrow = 8;

    void SetShuffling(int shuffles, int cuts, int minThrow, int maxThrow);

    // The three ways of mixing work on all 32 positions, whatever Count is.
    void RandomOrder();
    void Shuffle();
    void Cut();

    TCardNo TakeTop();
    void PutBack(TCardNo card);

  private:
    TRandom* random_;
};

}  // namespace zolvar
