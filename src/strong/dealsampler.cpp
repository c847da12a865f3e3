/*
 * Draws deals that fit a seat's knowledge, each with equal chance. Unseen cards are grouped into
 * kinds by the places open to them: bit 1 for the next seat, 2 for the one after, 4 for the talon.
 * Prepare checks the knowledge and sorts the cards, and CountWays runs only if that succeeds. It
 * counts the ways from the last kind back to the first, and Sample walks the same table forward,
 * turning one random number into a number of cards per kind and place.
 */
#include "strong/dealsampler.h"

#include <bit>
#include <utility>

namespace zolvar {

namespace {

// Pascal's triangle; entries with k above n stay 0, which the sum for k = n relies on. The
// largest, 32 over 16, is 601080390 and fits easily.
constexpr std::array<std::array<std::uint64_t, CardCount + 1>, CardCount + 1> MakeBinomials() {
    std::array<std::array<std::uint64_t, CardCount + 1>, CardCount + 1> c{};
    for (int n = 0; n <= CardCount; ++n) {
        c[n][0] = 1;
        for (int k = 1; k <= n; ++k) c[n][k] = c[n - 1][k - 1] + c[n - 1][k];
    }
    return c;
}

constexpr auto Binomials = MakeBinomials();

int Size(TCardMask m) {
    return std::popcount(m);
}

}  // namespace

TDealSampler::TDealSampler(const TSeatKnowledge& knowledge) {
    if (Prepare(knowledge)) CountWays();
}

// Ways to give a of n cards to the first seat, b to the second and the rest to the talon, 0 if a
// place used is barred to the kind. For kind 7 with n = 5, a = 2, b = 2 it is 10 * 3 = 30.
std::uint64_t TDealSampler::Spread(int kind, int n, int a, int b) {
    const int t = n - a - b;
    if (t < 0) return 0;
    if ((a > 0 && !(kind & 1)) || (b > 0 && !(kind & 2)) || (t > 0 && !(kind & 4))) return 0;
    return Binomials[n][a] * Binomials[n - a][b];
}

// Fills the places, their capacities and the kinds; false when the
// knowledge contradicts itself.
bool TDealSampler::Prepare(const TSeatKnowledge& k) {
    const int seat = k.Seat;
    if (seat < 1 || seat > SeatCount) return false;
    TCardMask seen = k.Unseen;
    for (TCardMask m : {k.Known[1], k.Known[2], k.Known[3], k.TalonKnown}) {
        // A card may stand in one set only; seen grows with each set to catch an overlap.
        if (seen & m) return false;
        seen |= m;
    }
    if (Size(k.Known[seat]) != k.HandSize[seat]) return false;

    compass_ = {NextCompass(seat), NextCompass(NextCompass(seat)), 0};
    int total = 0;
    for (int i = 0; i < PlaceCount; ++i) {
        const int c = compass_[i];
        // Free places are the size less the cards known there: a hand of 8 with 2 known takes 6
        // more. The seats' capacities index ways_, hence the MaxHand bound for them and not for
        // the talon.
        capacity_[i] = c != 0 ? k.HandSize[c] - Size(k.Known[c]) : k.TalonSize - Size(k.TalonKnown);
        if (capacity_[i] < 0 || (c != 0 && capacity_[i] > MaxHand)) return false;
        total += capacity_[i];
    }
    // With the total exact, filling both seats fills the talon too, so ways_ needs no index for
    // it.
    if (total != Size(k.Unseen)) return false;

    known_.Hands = k.Known;
    known_.Hands[0] = 0;
    known_.Talon = k.TalonKnown;
    const std::array<TCardMask, PlaceCount> barred{k.Excluded[compass_[0]], k.Excluded[compass_[1]],
                                                   k.TalonExcluded};
    for (TCardMask rest = k.Unseen; rest != 0; rest &= rest - 1) {
        const TCardNo card = std::countr_zero(rest) + 1;
        int kind = 0;
        for (int i = 0; i < PlaceCount; ++i) {
            // A card barred from the first seat alone gets kind 2 + 4 = 6.
            if (!(barred[i] & CardBit(card))) kind |= 1 << i;
        }
        if (kind == 0) return false;
        kindCards_[kind][kindSize_[kind]++] = card;
    }
    return true;
}

void TDealSampler::CountWays() {
    // Past the last kind the one way left is that both seats are full.
    ways_[KindCount][0][0] = 1;
    // Runs downwards because each kind reads the counts of the kind after it.
    for (int kind = KindCount - 1; kind >= 1; --kind) {
        const int n = kindSize_[kind];
        for (int a = 0; a <= capacity_[0]; ++a) {
            for (int b = 0; b <= capacity_[1]; ++b) {
                std::uint64_t w = 0;
                for (int x = 0; x <= a && x <= n; ++x) {
                    for (int y = 0; y <= b && x + y <= n; ++y) {
                        const std::uint64_t s = Spread(kind, n, x, y);
                        if (s != 0) w += s * ways_[kind + 1][a - x][b - y];
                    }
                }
                ways_[kind][a][b] = w;
            }
        }
    }
    count_ = ways_[1][capacity_[0]][capacity_[1]];
}

std::uint64_t TDealSampler::Count() const {
    return count_;
}

// One draw picks how many cards of each kind go to each place, weighted by
// the deals it allows; a shuffle within each kind picks the cards.
bool TDealSampler::Sample(std::mt19937_64& generator, TSampledDeal& out) const {
    if (count_ == 0) return false;
    std::uint64_t r = std::uniform_int_distribution<std::uint64_t>(0, count_ - 1)(generator);
    TSampledDeal deal = known_;
    int a = capacity_[0];
    int b = capacity_[1];
    for (int kind = 1; kind < KindCount; ++kind) {
        const int n = kindSize_[kind];
        int x = 0;
        int y = 0;
        std::uint64_t spread = 0;
        // On entry r is below ways_[kind][a][b], the sum of all the weights tried here, so the
        // walk must end. With weights 3 and 5, r = 4 passes the first and leaves 1 in the second.
        for (bool found = false; !found;) {
            spread = Spread(kind, n, x, y);
            const std::uint64_t w = spread * ways_[kind + 1][a - x][b - y];
            if (r < w) {
                found = true;
            } else {
                r -= w;
                if (++y > b || x + y > n) {
                    y = 0;
                    ++x;
                }
            }
        }
        // r is now uniform below spread * the ways of the later kinds.
        r /= spread;
        std::array<TCardNo, MaxUnseen> cards = kindCards_[kind];
        // Shuffles just the front that goes to the seats; what remains is the talon's share. With
        // n = 5, x = 2, y = 1 the cards at 0 and 1 go to the first seat, 2 to the second, 3 and 4
        // to the talon.
        for (int i = 0; i < x + y && i < n - 1; ++i) {
            const int j = std::uniform_int_distribution<int>(i, n - 1)(generator);
            std::swap(cards[i], cards[j]);
        }
        for (int i = 0; i < n; ++i) {
            const TCardMask bit = CardBit(cards[i]);
            if (i < x) {
                deal.Hands[compass_[0]] |= bit;
            } else if (i < x + y) {
                deal.Hands[compass_[1]] |= bit;
            } else {
                deal.Talon |= bit;
            }
        }
        a -= x;
        b -= y;
    }
    // Written at the end, so a failed call leaves out as it was.
    out = deal;
    return true;
}

}  // namespace zolvar
