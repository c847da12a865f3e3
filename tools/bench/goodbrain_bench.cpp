// Speed of the trump-game brains' card choice (TGoodBrain in the plain game
// and the seven, T100Brain in the hundred games) on positions from random
// hands, for the declarer and for the defenders.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <vector>

#include "brains/goodbrain.h"
#include "brains/hundredbrain.h"
#include "cards/legalmoves.h"
#include "cards/trickrule.h"
#include "support/testrandom.h"

namespace zolvar {
namespace {

// A moment of a hand at which a seat is to lay a card.
struct TMoment {
    TCardMemory Memory;
    TTricks Tricks;
    TGameMode Mode;
    TGameFlek Flek;
    int Seat = 1;
    int Declarer = 1;
    int Trump = 1;
};

// Plays random hands of the modes lo..hi (every seat lays random legal
// cards) and keeps each moment at which the declarer, or a defender, is on
// turn.
std::vector<TMoment> Moments(int hands, int lo, int hi, bool declarer) {
    // The generator is local and its seed fixed, and the declarer flag draws nothing from it. The
    // declarer's and the defenders' runs over the same modes therefore see the very same hands,
    // each taking its own moments from them.
    std::mt19937 rng(7);
    auto pick = [&rng](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    std::vector<TMoment> moments;
    for (int h = 0; h < hands; ++h) {
        std::array<TCardNo, CardCount> pack{};
        for (int i = 0; i < CardCount; ++i) pack[i] = i + 1;
        std::shuffle(pack.begin(), pack.end(), rng);
        std::array<TCardMemory, SeatCount + 1> memory{};
        const int declarerSeat = pick(1, 3);
        // Dealing starts with the declarer, so pack[0] becomes the declarer's card and the
        // declarer holds at least one trump.
        const int trump = CardSuit(pack[0]);
        int next = 0;
        for (int seat = declarerSeat, n = 0; n < SeatCount; seat = NextCompass(seat), ++n) {
            for (int k = 0; k < 10; ++k) memory[seat].Remember(pack[next++], seat, stInHand);
        }
        // Thirty cards are dealt by now, and the last two, pack[30] and pack[31], go to the talon.
        // Only the declarer's memory learns of them; the defenders must choose without that
        // knowledge.
        for (int k = 0; k < 2; ++k) {
            memory[declarerSeat].Remember(pack[next++], declarerSeat, stInTalon);
        }
        TGameMode mode;
        // The number is cast unchecked, so every value from lo to hi has to be a valid mode code.
        mode.SetMode(static_cast<TModeCode>(pick(lo, hi)));
        TGameFlek flek;
        const int defenders[2] = {NextCompass(declarerSeat),
                                  NextCompass(NextCompass(declarerSeat))};
        // About half the hands carry a flek on the game, and the first to give it is one of the
        // two defenders. A flek on the seven is drawn only when the mode has a seven to play for.
        flek.GameFleks = pick(0, 1);
        if (flek.GameFleks > 0) flek.GameFlekFirst = defenders[pick(0, 1)];
        if (mode.Seven) {
            flek.SevenFleks = pick(0, 1);
            if (flek.SevenFleks > 0) flek.SevenFlekFirst = defenders[pick(0, 1)];
        }
        TTricks tricks;
        for (int card = 0; card < 30; ++card) {
            const TTrick& t = tricks.Current();
            // The declarer leads the first trick. A full trick stays the current one until the
            // next card is added, so its winner is on turn; within a trick it is the seat after
            // the last card laid.
            const int seat = tricks.Count == 0 ? declarerSeat
                             : t.Count == 3    ? t.Winner
                                               : NextCompass(t.Entries[t.Count].Compass);
            // Keeps the declarer's turns when the flag is true and the defenders' when it is
            // false: 100 hands give 1000 moments or 2000. The state is copied before the card is
            // chosen, just as the seat sees it.
            if ((seat == declarerSeat) == declarer) {
                moments.push_back({memory[seat], tricks, mode, flek, seat, declarerSeat, trump});
            }
            TLegalMoves legal(seat);
            legal.Compute(memory[seat], mode, tricks, declarerSeat, trump);
            const TCardNo c = legal.Get(pick(1, legal.Count));
            // A laid card is open, so all three memories take it in, not only that of the seat
            // that played it.
            for (int s = 1; s <= SeatCount; ++s) memory[s].Remember(c, seat, stInTrick);
            tricks.Add(c, seat);
            if (tricks.Current().Count == 3) {
                // This has to happen before the next card, because the seat on turn is then read
                // from the winner.
                tricks.SetWinner(0, TrickWinner(tricks.Current(), mode, trump));
            }
        }
    }
    return moments;
}

template <typename TClass>
void ChooseCards(benchmark::State& state, const std::vector<TMoment>& moments) {
    std::size_t i = 0;
    for (auto _ : state) {
        // A new brain is built and set up for each card, and that is part of the time measured;
        // nothing it worked out for one moment helps with the next.
        const TMoment& m = moments[i++ % moments.size()];
        TClass brain(m.Seat, test::Random());
        brain.Setup(m.Memory, m.Mode, m.Tricks, m.Flek, m.Declarer, m.Trump);
        benchmark::DoNotOptimize(brain.ChooseCard());
    }
}

void BM_GoodBrainDeclarerChooseCard(benchmark::State& state) {
    // The moments are prepared before the timed loop starts, so playing the hands is not measured.
    ChooseCards<TGoodBrain>(state, Moments(100, gmGame, gm7, true));
}
BENCHMARK(BM_GoodBrainDeclarerChooseCard)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_GoodBrainDefenderChooseCard(benchmark::State& state) {
    ChooseCards<TGoodBrain>(state, Moments(100, gmGame, gm7, false));
}
BENCHMARK(BM_GoodBrainDefenderChooseCard)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_HundredBrainDeclarerChooseCard(benchmark::State& state) {
    ChooseCards<T100Brain>(state, Moments(100, gm100, gm107, true));
}
BENCHMARK(BM_HundredBrainDeclarerChooseCard)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_HundredBrainDefenderChooseCard(benchmark::State& state) {
    ChooseCards<T100Brain>(state, Moments(100, gm100, gm107, false));
}
BENCHMARK(BM_HundredBrainDefenderChooseCard)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace zolvar
