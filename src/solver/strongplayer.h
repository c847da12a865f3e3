#pragma once

#include <atomic>
#include <cstdint>
#include <random>
#include <vector>

#include "cards/cardmemory.h"
#include "cards/gamemode.h"
#include "cards/legalmoves.h"
#include "cards/trick.h"
#include "solver/dealsampler.h"
#include "solver/solver.h"

namespace zolvar {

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
    TBillSeat OwnMarriages;  // what the bill will count for this seat
};

// The card choice of the strong level: deals the cards the seat has not seen
// many times, consistently with what it knows, solves every deal with all
// cards open and lays the card with the best mean value. How many deals
// depends only on the situation, and the deals are drawn from a generator
// seeded by the situation, so the same situation always gives the same card.
class TStrongPlayer {
  public:
    TStrongPlayer();

    // standard: the card the standard level would lay; it wins a tie. A
    // choice stopped by the flag gives it back too.
    TCardNo Choose(const TSeatView& view, TCardNo standard,
                   const std::atomic<bool>* stop = nullptr);
    // A legal card at random, from the situation's generator: the floor a
    // match measures against.
    static TCardNo ChooseRandom(const TSeatView& view);

    // The deals solved for a decision with the legal cards given, tricks left
    // to play counted from the one in progress.
    static int SamplesFor(int tricksLeft, int legalCards);

    // At most this many deals a decision (0: as the situation says); tests
    // play quicker with few.
    int SampleLimit = 0;

    // How long each decision that searched took, in milliseconds, kept while
    // RecordTimes is on: a measurement only, it decides nothing.
    bool RecordTimes = false;
    std::vector<double> DecisionMs;

    static constexpr int MaxSamples = 80;

    // Lent to other searches of the same seat.
    TSolver& Solver() { return solver_; }

  private:
    TCardNo Best(const TLegalMoves& moves, TCardNo standard, int samples) const;

    TSolver solver_;
    // What each legal card (1..) is worth to the seat's side in each deal.
    std::array<std::array<double, 13>, MaxSamples> gains_{};
};

// The seed of a situation: the seat, its hand and every card laid so far.
std::uint64_t SituationSeed(const TSeatView& view);

}  // namespace zolvar
