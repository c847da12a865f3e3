#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "solver/solvergame.h"

namespace zolvar {

// The value of a card the seat to move may lay.
struct TMoveValue {
    TCardNo Card = 0;
    double Value = 0;
};

// Up to twelve legal cards, slots 0..Count-1, in the order of TLegalMoves.
struct TMoveValues {
    int Count = 0;
    std::array<TMoveValue, 12> Moves{};
};

// Plays a position out with every card open: the declarer maximises the
// bill's total (the money he receives from each defender, negative when he
// pays), the defenders minimise it. Owns all the memory it searches with.
class TSolver {
  public:
    // A transposition table of 2^tableBits entries.
    explicit TSolver(int tableBits = 20);
    ~TSolver();
    TSolver(const TSolver&) = delete;
    TSolver& operator=(const TSolver&) = delete;

    // The value of the position with best play by both sides.
    double Solve(const TSolverPosition& position);
    // The value of every legal card of the seat to move; returns the
    // position's value.
    double SolveMoves(const TSolverPosition& position, TMoveValues& values);

    // A search that sees the flag set returns at once; its values mean
    // nothing then and Stopped() says so.
    void SetStop(const std::atomic<bool>* stop);
    bool Stopped() const;
    // Positions visited since construction.
    std::uint64_t Nodes() const;
};

}  // namespace zolvar
