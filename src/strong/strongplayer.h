#pragma once

#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

#include "cards/cardmemory.h"
#include "cards/gamemode.h"
#include "cards/legalmoves.h"
#include "cards/trick.h"
#include "solver/solver.h"
#include "strong/dealsampler.h"

namespace zolvar {

struct TFlekStep;

// What a seat sees when it is to lay a card.
struct TSeatView {
    int Seat = 0;
    const TCardMemory* Memory = nullptr;
    const TTricks* Tricks = nullptr;
    TGameMode Mode;
    TCardNo TrumpCard = 0;  // shown to all; 0 in betl and durch
    int Trump = 0;          // its suit; read only in trump games
    int Declarer = 0;
    int GameFleks = 0;
    int SevenFleks = 0;
    TBillPrices Prices;
    TBillSeat OwnMarriages;   // what the bill will count for this seat
    bool HattersOwn = false;  // a betl or durch the hatter announced himself
    // A trump game's answers before play, in order; none in betl and durch.
    const std::vector<TFlekStep>* FlekSteps = nullptr;
};

// What the strong level keeps for a seat: the solver its searches share, the
// sample limit tests set, and the times of its decisions a match records.
class TStrongPlayer {
  public:
    TStrongPlayer();

    // A legal card at random, from the situation's generator: the floor a
    // match measures against.
    static TCardNo ChooseRandom(const TSeatView& view);

    // At most this many deals a decision (0: as the situation says); tests
    // play quicker with few.
    int SampleLimit = 0;

    // How long each decision that searched took, in milliseconds, kept while
    // RecordTimes is on: a measurement only, it decides nothing.
    bool RecordTimes = false;
    std::vector<double> DecisionMs;
    // Keeps the time since start as a decision's while RecordTimes is on.
    void RecordSince(std::chrono::steady_clock::time_point start);

    // Lent to the searches of the seat.
    TSolver& Solver() { return solver_; }

  private:
    TSolver solver_;
};

// What the seat knows of where the cards are, the trump card shown included.
TSeatKnowledge ViewKnowledge(const TSeatView& view);

// The cards the seat laid to the tricks so far.
TCardMask LaidBy(const TTricks& tricks, int seat);

// The seed of a situation: the seat, its hand and every card laid so far.
std::uint64_t SituationSeed(const TSeatView& view);

}  // namespace zolvar
