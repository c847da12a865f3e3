// Cost of one frame of the drawing machine: at rest, as while the table waits
// for the human, and with every card moving.

#include <benchmark/benchmark.h>

#include "support/testrandom.h"
#include "table/table.h"

namespace zolvar {
namespace {

// Seat 1 gets cards 1 to 10, seat 2 cards 11 to 20 and seat 3 cards 21 to 30, so no card is dealt
// twice and 31 and 32 stay out.
void DealAndSpeak(TTable& table) {
    for (int seat = 1; seat <= 3; ++seat) {
        THand hand(seat);
        for (int i = 1; i <= 10; ++i) hand.Add((seat - 1) * 10 + i);
        table.HandBoxes[static_cast<std::size_t>(seat)]->SetHand(hand);
        table.HandBoxes[static_cast<std::size_t>(seat)]->FaceUpAll();
    }
    table.Bubbles.Say(2, 14);
}

void BM_FrameAtRest(benchmark::State& state) {
    TGameSetting setting;
    TTable table(setting, test::Random(), '.');
    table.DXMachine.SetActive(true);
    DealAndSpeak(table);
    // The first frame after the deal is made outside the timing, so that its work is not charged
    // to the frames at rest.
    table.DXMachine.DoFrame();
    for (auto _ : state) {
        table.DXMachine.DoFrame();
        benchmark::DoNotOptimize(table.DXMachine.LastFrame().Changed);
    }
}
BENCHMARK(BM_FrameAtRest);

void BM_FrameAllCardsMoving(benchmark::State& state) {
    TGameSetting setting;
    TTable table(setting, test::Random(), '.');
    TDXMachine& machine = table.DXMachine;
    machine.SetActive(true);
    DealAndSpeak(table);
    int frame = 0;
    for (auto _ : state) {
        // Each movement lasts 25 steps and new targets come every 25 frames, so the cards do not
        // come to rest. The frame number shifts the targets: card 1 is sent to 38, 54 first and to
        // 63, 79 next.
        if (frame++ % 25 == 0) {
            for (TCardNo card = 1; card <= CardCount; ++card) {
                machine.MoveCard((card * 37 + frame) % 700, (card * 53 + frame) % 420, 25, card);
            }
        }
        machine.DoFrame();
        benchmark::DoNotOptimize(machine.LastFrame().Sprites[0].X);
    }
}
BENCHMARK(BM_FrameAllCardsMoving);

}  // namespace
}  // namespace zolvar
