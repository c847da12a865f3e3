// Speed of the betl and durch card choice: ChooseCard on positions taken from
// random hands played to the tenth trick, a fresh brain for every card as the
// seat makes it.

#include <benchmark/benchmark.h>

#include <vector>

#include "brains/betlbrain.h"
#include "brains/durchbrain.h"
#include "common/random.h"
#include "support/badgame.h"
#include "support/testrandom.h"

namespace zolvar {
namespace {

struct TSnapshot {
    int Seat;
    int Declarer;
    TCardMemory Memory;
    TGameMode Mode;
    TGameFlek Flek;
    TTricks Tricks;
};

template <typename TStrategy>
std::vector<TSnapshot> Positions(TModeCode modeCode) {
    test::Random().Seed(7);
    std::vector<TSnapshot> positions;
    for (int h = 0; h < 100; ++h) {
        test::TBadGame g(modeCode, h % 3 + 1);
        while (!g.Complete()) {
            const int seat = g.Turn;
            positions.push_back({seat, g.Declarer, g.Memory[seat], g.Mode, g.Flek, g.Tricks});
            TStrategy brain(seat, test::Random());
            brain.Setup(g.Memory[seat], g.Mode, g.Tricks, g.Flek, g.Declarer, 1);
            g.Lay(brain.ChooseCard());
        }
    }
    return positions;
}

template <typename TStrategy, TModeCode modeCode>
void BM_ChooseCard(benchmark::State& state) {
    const std::vector<TSnapshot> positions = Positions<TStrategy>(modeCode);
    std::size_t i = 0;
    for (auto _ : state) {
        const TSnapshot& s = positions[i];
        TStrategy brain(s.Seat, test::Random());
        brain.Setup(s.Memory, s.Mode, s.Tricks, s.Flek, s.Declarer, 1);
        benchmark::DoNotOptimize(brain.ChooseCard());
        i = (i + 1) % positions.size();
    }
}
BENCHMARK(BM_ChooseCard<TBetlBrain, gmBetl>);
BENCHMARK(BM_ChooseCard<TDurchBrain, gmDurch>);

}  // namespace
}  // namespace zolvar
