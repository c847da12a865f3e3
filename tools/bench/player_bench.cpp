// Speed of the seat's bidding decisions on random hands: each must answer
// well within a frame of the user interface.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bidding/player.h"
#include "cards/pack.h"
#include "common/random.h"
#include "support/testrandom.h"

namespace zolvar {
namespace {

constexpr int HandCount = 64;

// Seats holding random hands of the given size; the hatter's trump card is
// its first card.
std::vector<std::unique_ptr<TPlayer>> RandomSeats(int cards) {
    test::Random().Seed(42);
    TPack pack{test::Random()};
    std::vector<std::unique_ptr<TPlayer>> seats;
    for (int i = 0; i < HandCount; ++i) {
        pack.RandomOrder();
        auto seat = std::make_unique<TPlayer>(2, test::Random());
        for (int c = 1; c <= cards; ++c) seat->ReceiveCard(pack.Cards[c]);
        seats.push_back(std::move(seat));
    }
    return seats;
}

template <typename F>
void RunOnSeats(benchmark::State& state, int cards, F decide) {
    const std::vector<std::unique_ptr<TPlayer>> seats = RandomSeats(cards);
    size_t i = 0;
    for (auto _ : state) {
        TPlayer& seat = *seats[i++ % seats.size()];
        benchmark::DoNotOptimize(decide(seat));
    }
}

void BM_ChooseTrump(benchmark::State& state) {
    RunOnSeats(state, 12, [](TPlayer& seat) { return seat.ChooseTrump(); });
}
BENCHMARK(BM_ChooseTrump);

void BM_ChooseGame(benchmark::State& state) {
    RunOnSeats(state, 12, [](TPlayer& seat) {
        bool pay = false;
        return seat.ChooseGame(TGameMode{}, seat.Hand.Get(1), pay);
    });
}
BENCHMARK(BM_ChooseGame);

void BM_AnswerSuit(benchmark::State& state) {
    RunOnSeats(state, 10, [](TPlayer& seat) { return seat.AnswerSuit(); });
}
BENCHMARK(BM_AnswerSuit);

void BM_AnswerFlekDefender(benchmark::State& state) {
    TGameMode mode;
    mode.SetMode(gm7);
    TGameFlek flek;
    RunOnSeats(state, 10, [&](TPlayer& seat) {
        return seat.AnswerFlek(mode, 1, true, true, flek, 3).FlekGame;
    });
}
BENCHMARK(BM_AnswerFlekDefender);

void BM_AnswerFlekDeclarer(benchmark::State& state) {
    TGameMode mode;
    TGameFlek flek;
    flek.Round = 2;
    flek.GameFleks = 1;
    RunOnSeats(state, 10, [&](TPlayer& seat) {
        return seat.AnswerFlek(mode, seat.Hand.Get(1), false, true, flek, 2).FlekGame;
    });
}
BENCHMARK(BM_AnswerFlekDeclarer);

// A defender asked about a betl in the first round: both durch estimates
// and the betl estimate, the longest path.
void BM_AnswerFlekBad(benchmark::State& state) {
    TGameMode mode;
    mode.SetMode(gmBetl);
    TGameFlek flek;
    RunOnSeats(state, 10,
               [&](TPlayer& seat) { return seat.AnswerFlekBad(mode, 3, true, flek).Flek; });
}
BENCHMARK(BM_AnswerFlekBad);

void BM_ChooseBadGame(benchmark::State& state) {
    TGameMode mode;
    RunOnSeats(state, 12, [&](TPlayer& seat) { return seat.ChooseBadGame(mode); });
}
BENCHMARK(BM_ChooseBadGame);

}  // namespace
}  // namespace zolvar
