// Speed of the open-hand solver: whole ten-trick hands of every game, the
// declarer leading the first trick.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "solver/solver.h"
#include "support/solverdeal.h"

namespace zolvar {
namespace {

constexpr int Deals = 1000;

// Solves the same thousand deals per iteration; the counters give the time
// per hand over all of them.
void BM_SolveWholeHands(benchmark::State& state, int modeIndex) {
    const test::TSolverMode& mode = test::SolverModes[modeIndex];
    // The seed depends on the mode alone, so each mode gets its own deals and the same ones on
    // every run.
    std::mt19937_64 rng(0x5A4F4C + modeIndex);
    std::vector<TSolverPosition> deals;
    deals.reserve(Deals);
    for (int i = 0; i < Deals; ++i) deals.push_back(test::RandomDeal(rng, mode));
    TSolver solver;
    std::vector<double> ms;
    // Room for every measurement is taken up front, so that the vector does not have to grow and
    // move between two timed hands.
    ms.reserve(Deals * state.max_iterations);
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        for (const TSolverPosition& deal : deals) {
            // One solver serves all the deals, so its node count is read before and after, and the
            // difference is put down to this deal.
            const std::uint64_t before = solver.Nodes();
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(solver.Solve(deal));
            const auto end = std::chrono::steady_clock::now();
            ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
            nodes += solver.Nodes() - before;
        }
    }
    std::sort(ms.begin(), ms.end());
    // Needs the times sorted and at least one of them. The position is rounded down: with 1000
    // times, 0.5 gives index 499 and 0.99 gives index 989.
    const auto at = [&](double q) { return ms[static_cast<std::size_t>(q * (ms.size() - 1))]; };
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = ms.back();
    state.counters["mean_nodes"] = static_cast<double>(nodes) / static_cast<double>(ms.size());
}

// The last argument is an index into SolverModes, so the names here are right only while that
// array keeps its order. One iteration is enough, as it already solves a thousand hands.
BENCHMARK_CAPTURE(BM_SolveWholeHands, game, 0)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SolveWholeHands, seven, 1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SolveWholeHands, hundred, 2)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SolveWholeHands, hundred_seven, 3)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SolveWholeHands, seven_against, 4)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SolveWholeHands, hundred_against, 5)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SolveWholeHands, betl, 6)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SolveWholeHands, durch, 7)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zolvar
