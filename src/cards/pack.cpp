/*
 * Mixes the pack and deals from it or takes cards back. Taking and returning move only Count,
 * which fixes where the top lies, while the mixing methods rearrange the whole array and leave
 * Count as it is.
 */
#include "cards/pack.h"

#include <algorithm>

#include "common/random.h"

namespace zolvar {

TPack::TPack(TRandom& random) : random_(&random) {
    RandomOrder();
}

void TPack::SetShuffling(int shuffles, int cuts, int minThrow, int maxThrow) {
    Shuffles = shuffles;
    Cuts = cuts;
    MinThrow = minThrow;
    MaxThrow = maxThrow;
}

void TPack::RandomOrder() {
    Cards.fill(0);
    int n = CardCount;
    while (n >= 1) {
        const int p = random_->Between(1, CardCount);
        // An occupied position is drawn again without using up n, so each card 32..1 lands in its
        // own place.
        if (Cards[p] == 0) Cards[p] = n--;
    }
}

void TPack::Shuffle() {
    // Settings outside 1 <= MinThrow <= MaxThrow would never finish a pass.
    int lo = std::clamp(MinThrow, 1, CardCount);
    int hi = std::clamp(MaxThrow, 1, CardCount);
    if (lo > hi) std::swap(lo, hi);

    for (int pass = 0; pass < Shuffles; ++pass) {
        std::array<TCardNo, CardCount + 1> target{};
        int taken = 0;
        while (taken < CardCount) {
            int c = random_->Between(lo, hi);
            if (taken + c > CardCount) c = CardCount - taken;
            for (int k = 1; k <= c; ++k) {
                // Packets pile up from the bottom and keep their inner order. A first packet of 3
                // moves cards 1..3 to positions 30..32, and the next one lies above it.
                target[CardCount - taken - c + k] = Cards[taken + k];
            }
            taken += c;
        }
        Cards = target;
    }
}

void TPack::Cut() {
    for (int cut = 0; cut < Cuts; ++cut) {
        const int o = random_->Between(0, 28);
        std::array<TCardNo, CardCount + 1> target{};
        // Rotates by o + 1 places, so even a draw of 0 moves the pack: position 1 goes to 2, and
        // 32 wraps to 1.
        for (int p = 1; p <= CardCount; ++p) target[(o + p) % CardCount + 1] = Cards[p];
        Cards = target;
    }
}

TCardNo TPack::TakeTop() {
    if (Count < 1) return 0;
    const TCardNo card = Cards[CardCount + 1 - Count];
    --Count;
    return card;
}

void TPack::PutBack(TCardNo card) {
    if (Count >= CardCount) return;
    ++Count;
    // Count is already raised, so the card lands on top; the first one returned to an empty pack
    // goes to position 32.
    Cards[CardCount + 1 - Count] = card;
}

}  // namespace zolvar
