// Speed of the hand estimates on random twelve-card hands.

#include <benchmark/benchmark.h>

#include <vector>

#include "bidding/est.h"
#include "cards/gamemode.h"
#include "cards/pack.h"
#include "common/random.h"
#include "support/testrandom.h"

namespace zolvar {
namespace {

// Seeding anew on each call gives every benchmark here the same 64 hands, so their times can be
// compared with one another.
std::vector<TCardMemory> RandomHands() {
    test::Random().Seed(42);
    TPack pack{test::Random()};
    std::vector<TCardMemory> hands(64);
    for (TCardMemory& memory : hands) {
        pack.RandomOrder();
        // The pack counts its cards from 1. It is reordered for each hand, so one card may turn up
        // in many hands but not twice in one.
        for (int i = 1; i <= 12; ++i) memory.Remember(pack.Cards[i], 2, stInHand);
    }
    return hands;
}

template <typename F>
void RunOnHands(benchmark::State& state, TModeCode mode, int trump, F estimate) {
    const std::vector<TCardMemory> hands = RandomHands();
    TEst est;
    size_t i = 0;
    for (auto _ : state) {
        // Setup is part of the time measured. The index wraps round, so hand 0 follows hand 63.
        est.Setup(hands[i++ % hands.size()], mode, trump);
        estimate(est);
        // Reading a result here keeps the compiler from dropping the estimate as unused work.
        benchmark::DoNotOptimize(est.Talon);
    }
}

void BM_EstBetl2(benchmark::State& state) {
    RunOnHands(state, gmBetl, 0, [](TEst& est) { est.EstBetl(2); });
}
BENCHMARK(BM_EstBetl2);

void BM_EstDurch2(benchmark::State& state) {
    RunOnHands(state, gmDurch, 0, [](TEst& est) { est.EstDurch(2); });
}
BENCHMARK(BM_EstDurch2);

void BM_EstGoodAttack2(benchmark::State& state) {
    RunOnHands(state, gmGame, 1, [](TEst& est) { est.EstGoodAttack(2); });
}
BENCHMARK(BM_EstGoodAttack2);

void BM_EstGoodDefence(benchmark::State& state) {
    RunOnHands(state, gmGame, 1, [](TEst& est) { est.EstGoodDefence(); });
}
BENCHMARK(BM_EstGoodDefence);

}  // namespace
}  // namespace zolvar
