// Speed of the rules core: the legal-move list and trick judging.

#include <benchmark/benchmark.h>

#include "cards/legalmoves.h"
#include "cards/trickrule.h"

namespace zolvar {
namespace {

struct TSituation {
    TCardMemory memory;
    TTricks tricks;
    TGameMode mode;
};

// Seat 2 holds ten cards; the third seat trumped the lead and seat 2 must
// over-trump: the longest path through the rules.
TSituation ThirdSeatAfterRuff() {
    TSituation s;
    const TCardNo hand[] = {1, 2, 6, 7, 12, 16, 19, 25, 26, 32};
    for (TCardNo c : hand) s.memory.Remember(c, 2, stInHand);
    s.tricks.Add(MakeCard(3, rkAce), 3);
    s.tricks.Add(MakeCard(1, rkNine), 1);
    s.mode.SetMode(gm7);
    return s;
}

void BM_LegalMovesCompute(benchmark::State& state) {
    const TSituation s = ThirdSeatAfterRuff();
    TLegalMoves moves(2);
    for (auto _ : state) {
        moves.Compute(s.memory, s.mode, s.tricks, 2, 1);
        benchmark::DoNotOptimize(moves.Count);
    }
}
BENCHMARK(BM_LegalMovesCompute);

void BM_LegalMovesLead(benchmark::State& state) {
    TSituation s = ThirdSeatAfterRuff();
    s.tricks.Clear();
    TLegalMoves moves(2);
    for (auto _ : state) {
        moves.Compute(s.memory, s.mode, s.tricks, 2, 1);
        benchmark::DoNotOptimize(moves.Count);
    }
}
BENCHMARK(BM_LegalMovesLead);

// Judges all ten tricks of a hand and counts each seat's card points.
void BM_TrickWinnersOfAHand(benchmark::State& state) {
    TTricks tricks;
    for (TCardNo c = 1; c <= 30; ++c) tricks.Add((c * 7) % 32 + 1, (c - 1) % 3 + 1);
    TGameMode mode;
    for (auto _ : state) {
        for (int n = 1; n <= 10; ++n) tricks.SetWinner(n, TrickWinner(*tricks.Trick(n), mode, 2));
        int points = 0;
        for (int seat = 1; seat <= 3; ++seat) points += tricks.CardPoints(seat);
        benchmark::DoNotOptimize(points);
    }
}
BENCHMARK(BM_TrickWinnersOfAHand);

}  // namespace
}  // namespace zolvar

BENCHMARK_MAIN();
