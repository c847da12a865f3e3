#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>
#include <random>

#include "cards/cardmemory.h"
#include "cards/legalmoves.h"
#include "cards/trickrule.h"
#include "money/bill.h"
#include "solver/solvergame.h"

namespace zolvar::test {

// A game the solver's tests and benchmark deal: the announced game and the
// defenders' counter-announcements.
struct TSolverMode {
    const char* Name;
    TModeCode Code;
    bool SevenAgainst = false;
    bool HundredAgainst = false;
};

inline constexpr std::array<TSolverMode, 8> SolverModes = {{
    {"game", gmGame},
    {"seven", gm7},
    {"hundred", gm100},
    {"hundred_seven", gm107},
    {"seven_against", gmGame, true},
    {"hundred_against", gmGame, false, true},
    {"betl", gmBetl},
    {"durch", gmDurch},
}};

inline TCardNo CardOfBit(TCardMask bit) {
    return std::countr_zero(bit) + 1;
}

// Ten cards to each seat, two to the talon, a random declarer who leads;
// an announced seven (or seven against) is in its announcer's hand, and the
// marriages are those of the hands.
inline TSolverPosition RandomDeal(std::mt19937_64& rng, const TSolverMode& m) {
    std::array<TCardNo, CardCount> pack{};
    std::iota(pack.begin(), pack.end(), 1);
    std::shuffle(pack.begin(), pack.end(), rng);
    TSolverPosition p;
    for (int i = 0; i < 30; ++i) p.Hands[i / 10 + 1] |= CardBit(pack[i]);
    TSolverGame& g = p.Game;
    g.Mode.SetMode(m.Code);
    g.Declarer = std::uniform_int_distribution<int>(1, SeatCount)(rng);
    g.Trump = std::uniform_int_distribution<int>(1, SuitCount)(rng);
    g.Mode.HundredAgainst = m.HundredAgainst;
    if (m.SevenAgainst) {
        g.Mode.SevenAgainst = true;
        g.Mode.SevenAgainstCompass = std::uniform_int_distribution<int>(0, 1)(rng) == 0
                                         ? NextCompass(g.Declarer)
                                         : NextCompass(NextCompass(g.Declarer));
    }
    const int keeper = g.Mode.Seven ? g.Declarer : g.Mode.SevenAgainstCompass;
    if (keeper != 0) {
        const TCardMask seven = CardBit(MakeCard(g.Trump, rkSeven));
        if ((p.Hands[keeper] & seven) == 0) {
            // Swap the seven with one of the keeper's other cards.
            TCardMask mine = p.Hands[keeper];
            for (int k = std::uniform_int_distribution<int>(0, 9)(rng); k > 0; --k) {
                mine &= mine - 1;
            }
            const TCardMask given = mine & -mine;
            for (int s = 1; s <= SeatCount; ++s) {
                if (p.Hands[s] & seven) p.Hands[s] = (p.Hands[s] & ~seven) | given;
            }
            p.Hands[keeper] = (p.Hands[keeper] & ~given) | seven;
        }
    }
    if (g.Mode.IsTrumpGame()) {
        for (int s = 1; s <= SeatCount; ++s) g.Seats[s] = MarriagesIn(p.Hands[s], g.Trump);
    }
    p.Turn = g.Declarer;
    return p;
}

inline TCardMemory MemoryOf(const TSolverPosition& p) {
    TCardMemory memory;
    for (int s = 1; s <= SeatCount; ++s) {
        for (TCardMask m = p.Hands[s]; m != 0; m &= m - 1) {
            memory.Remember(CardOfBit(m & -m), s, stInHand);
        }
    }
    return memory;
}

// The seat to move's cards by the rules the game plays with.
inline TLegalMoves LegalOf(const TSolverPosition& p) {
    TLegalMoves legal(p.Turn);
    legal.Compute(MemoryOf(p), p.Game.Mode, p.Tricks, p.Game.Declarer, p.Game.Trump);
    return legal;
}

inline bool Finished(const TSolverPosition& p) {
    return p.Tricks.Count == TTricks::MaxTricks && p.Tricks.Position == 1;
}

// Lays the card as the controller does; false when that ends a betl or durch
// early.
inline bool Lay(TSolverPosition& p, TCardNo card) {
    p.Hands[p.Turn] &= ~CardBit(card);
    p.Tricks.Add(card, p.Turn);
    if (p.Tricks.Position != 1) {
        p.Turn = NextCompass(p.Turn);
        return true;
    }
    const int winner = TrickWinner(p.Tricks.Current(), p.Game.Mode, p.Game.Trump);
    p.Tricks.SetWinner(0, winner);
    p.Turn = winner;
    const int declarer = p.Game.Declarer;
    return !(p.Game.Mode.Betl && winner == declarer) && !(p.Game.Mode.Durch && winner != declarer);
}

// Lays up to count random legal cards; false when a betl or durch ended.
inline bool PlayRandom(TSolverPosition& p, int count, std::mt19937_64& rng) {
    for (int i = 0; i < count && !Finished(p); ++i) {
        const TLegalMoves legal = LegalOf(p);
        const int k = std::uniform_int_distribution<int>(1, legal.Count)(rng);
        if (!Lay(p, legal.Get(k))) return false;
    }
    return true;
}

inline TBillInput BillInputOf(const TSolverPosition& p, bool caught) {
    TBillInput in;
    in.Mode = p.Game.Mode;
    in.Trump = p.Game.Trump;
    in.Declarer = p.Game.Declarer;
    in.Flek.GameFleks = p.Game.GameFleks;
    in.Flek.SevenFleks = p.Game.SevenFleks;
    in.Tricks = p.Tricks;
    in.Seats = p.Game.Seats;
    in.Caught = caught;
    in.Prices = p.Game.Prices;
    return in;
}

}  // namespace zolvar::test
