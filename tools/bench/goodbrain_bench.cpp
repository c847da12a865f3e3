// Speed of the trump-game declarer's card choice on positions from random
// hands.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "brains/goodbrain.h"
#include "cards/legalmoves.h"
#include "cards/trickrule.h"

namespace zolvar {
namespace {

// A moment of a hand at which the declarer is to lay a card.
struct TMoment {
    TCardMemory Memory;
    TTricks Tricks;
    TGameMode Mode;
    TGameFlek Flek;
    int Declarer = 1;
    int Trump = 1;
};

// Plays random hands (every seat lays random legal cards) and keeps each
// moment at which the declarer is on turn.
std::vector<TMoment> DeclarerMoments(int hands) {
    std::mt19937 rng(7);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::vector<TMoment> moments;
    for (int h = 0; h < hands; ++h) {
        std::array<TCardNo, CardCount> pack{};
        for (int i = 0; i < CardCount; ++i) pack[i] = i + 1;
        std::shuffle(pack.begin(), pack.end(), rng);
        std::array<TCardMemory, SeatCount + 1> memory{};
        const int declarer = pick(1, 3);
        const int trump = CardSuit(pack[0]);
        int next = 0;
        for (int seat = declarer, n = 0; n < SeatCount; seat = NextCompass(seat), ++n) {
            for (int k = 0; k < 10; ++k) memory[seat].Remember(pack[next++], seat, stInHand);
        }
        for (int k = 0; k < 2; ++k) memory[declarer].Remember(pack[next++], declarer, stInTalon);
        TGameMode mode;
        mode.SetMode(pick(gmGame, gm7));
        TTricks tricks;
        for (int card = 0; card < 30; ++card) {
            const TTrick& t = tricks.Current();
            const int seat = tricks.Count == 0 ? declarer
                             : t.Count == 3    ? t.Winner
                                               : NextCompass(t.Entries[t.Count].Compass);
            if (seat == declarer) {
                moments.push_back({memory[seat], tricks, mode, TGameFlek{}, declarer, trump});
            }
            TLegalMoves legal(seat);
            legal.Compute(memory[seat], mode, tricks, declarer, trump);
            const TCardNo c = legal.Get(pick(1, legal.Count));
            for (int s = 1; s <= SeatCount; ++s) memory[s].Remember(c, seat, stInTrick);
            tricks.Add(c, seat);
            if (tricks.Current().Count == 3) {
                tricks.SetWinner(0, TrickWinner(tricks.Current(), mode, trump));
            }
        }
    }
    return moments;
}

void BM_GoodBrainDeclarerChooseCard(benchmark::State& state) {
    const std::vector<TMoment> moments = DeclarerMoments(100);
    std::size_t i = 0;
    for (auto _ : state) {
        const TMoment& m = moments[i++ % moments.size()];
        TGoodBrain brain(m.Declarer);
        brain.Setup(m.Memory, m.Mode, m.Tricks, m.Flek, m.Declarer, m.Trump);
        benchmark::DoNotOptimize(brain.ChooseCard());
    }
}
BENCHMARK(BM_GoodBrainDeclarerChooseCard)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace zolvar
