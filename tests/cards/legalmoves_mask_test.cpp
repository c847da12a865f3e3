#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>

#include "cards/legalmoves.h"

namespace zolvar {
namespace {

// The sanitizer build (no NDEBUG) draws fewer.
#ifdef NDEBUG
constexpr int Setups = 200000;
#else
constexpr int Setups = 50000;
#endif

int Between(std::mt19937_64& rng, int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}

std::uint32_t Bit(TCardNo card) {
    return std::uint32_t{1} << (card - 1);
}

// A random seat's view: its hand, the cards others laid to the trick so far,
// the game with its seven announcements. Hands often hold an ober with its
// king and the trump seven, so that the marriage and the seven rules are
// reached often.
struct TSetup {
    TGameMode Mode;
    int Trump = 1;
    int Seat = 1;
    int Declarer = 1;
    std::uint32_t Hand = 0;
    TTricks Tricks;
};

TSetup RandomSetup(std::mt19937_64& rng) {
    TSetup s;
    s.Mode.SetMode(static_cast<TModeCode>(Between(rng, gmGame, gmDurch)));
    s.Trump = Between(rng, 1, SuitCount);
    s.Seat = Between(rng, 1, SeatCount);
    s.Declarer = Between(rng, 1, SeatCount);
    if (s.Mode.IsTrumpGame() && !s.Mode.Seven && Between(rng, 0, 2) == 0) {
        s.Mode.SevenAgainst = true;
        s.Mode.SevenAgainstCompass = Between(rng, 1, SeatCount);
    }
    std::array<TCardNo, CardCount> pack{};
    std::iota(pack.begin(), pack.end(), 1);
    std::shuffle(pack.begin(), pack.end(), rng);
    const int done = Between(rng, 0, 9);
    const int size = TTricks::MaxTricks - done;
    const int laid = Between(rng, 0, 2);
    // Favoured cards first: the trump seven and a marriage.
    const TCardNo favoured[] = {MakeCard(s.Trump, rkSeven), MakeCard(Between(rng, 1, 4), rkOber),
                                MakeCard(Between(rng, 1, 4), rkKing)};
    for (TCardNo f : favoured) {
        if (Between(rng, 0, 1) == 0) continue;
        std::iter_swap(pack.begin() + Between(rng, 0, size - 1),
                       std::find(pack.begin(), pack.end(), f));
    }
    for (int i = 0; i < size; ++i) s.Hand |= Bit(pack[i]);
    // Finished tricks are only counted; the current one holds the laid cards.
    for (int t = 0; t < done; ++t) {
        for (int k = 0; k < SeatCount; ++k) s.Tricks.Add(pack[31 - k], k + 1);
    }
    int seat = s.Seat;
    for (int k = 0; k < laid; ++k) seat = seat == 1 ? SeatCount : seat - 1;
    for (int k = 0; k < laid; ++k) {
        s.Tricks.Add(pack[size + k], seat);
        seat = NextCompass(seat);
    }
    return s;
}

TEST(LegalMovesMaskTest, SameCardsAsTheRulesList) {
    std::mt19937_64 rng(20240611);
    int mismatches = 0;
    std::string first;
    for (int i = 0; i < Setups; ++i) {
        const TSetup s = RandomSetup(rng);
        TCardMemory memory;
        for (TCardNo c = 1; c <= CardCount; ++c) {
            if (s.Hand & Bit(c)) memory.Remember(c, s.Seat, stInHand);
        }
        TLegalMoves legal(s.Seat);
        legal.Compute(memory, s.Mode, s.Tricks, s.Declarer, s.Trump);
        std::uint32_t expected = 0;
        for (int k = 1; k <= legal.Count; ++k) expected |= Bit(legal.Get(k));

        const int position = s.Tricks.Position;
        const TTrick& current = s.Tricks.Current();
        const TCardNo lead = position >= 2 ? current.Entries[1].Card : 0;
        const TCardNo second = position == 3 ? current.Entries[2].Card : 0;
        const bool keepsSeven = (s.Seat == s.Declarer && s.Mode.Seven) ||
                                (s.Mode.SevenAgainst && s.Seat == s.Mode.SevenAgainstCompass);
        const std::uint32_t mask =
            TLegalMoves::Mask(s.Hand, lead, second, s.Mode.IsTrumpGame(), s.Trump, keepsSeven,
                              s.Tricks.TrickNumber() == TTricks::MaxTricks);
        if (mask != expected && mismatches++ == 0) {
            first = "case " + std::to_string(i) + ": mask " + std::to_string(mask) + ", list " +
                    std::to_string(expected);
        }
    }
    EXPECT_EQ(mismatches, 0) << first;
}

}  // namespace
}  // namespace zolvar
