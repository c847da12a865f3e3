#include "solver/solver.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cmath>
#include <random>
#include <string>

#include "support/alloccount.h"
#include "support/solverdeal.h"

namespace zolvar {
namespace {

using test::BillInputOf;
using test::Finished;
using test::LegalOf;
using test::PlayRandom;
using test::RandomDeal;
using test::SolverModes;

#ifdef NDEBUG
constexpr int Positions = 10000;
constexpr int HandsPerMode = 50;
#else
constexpr int Positions = 1000;
constexpr int HandsPerMode = 5;
#endif

bool Near(double a, double b) {
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b));
}

// Plain minimax straight from the rules and the bill, with no pruning.
double Reference(const TSolverPosition& p) {
    const TLegalMoves legal = LegalOf(p);
    const bool maximise = p.Turn == p.Game.Declarer;
    double best = 0;
    for (int i = 1; i <= legal.Count; ++i) {
        TSolverPosition next = p;
        const bool caught = !test::Lay(next, legal.Get(i));
        const double v = caught || Finished(next) ? ComputeBill(BillInputOf(next, caught)).Total
                                                  : Reference(next);
        if (i == 1 || (maximise ? v > best : v < best)) best = v;
    }
    return best;
}

// A random position of the mode with at most four tricks to play, a trick
// in progress or not; a betl or durch still open.
TSolverPosition LatePosition(std::mt19937_64& rng, const test::TSolverMode& mode) {
    for (;;) {
        TSolverPosition p = RandomDeal(rng, mode);
        if (PlayRandom(p, std::uniform_int_distribution<int>(18, 29)(rng), rng)) return p;
    }
}

TEST(SolverTest, LatePositionsEqualPlainMinimax) {
    std::mt19937_64 rng(7);
    TSolver solver(16);
    int mismatches = 0;
    std::string first;
    for (int i = 0; i < Positions; ++i) {
        const auto& mode = SolverModes[i % SolverModes.size()];
        const TSolverPosition p = LatePosition(rng, mode);
        const TLegalMoves legal = LegalOf(p);
        const bool maximise = p.Turn == p.Game.Declarer;
        std::array<double, 13> expectedOf{};
        double expected = 0;
        for (int k = 1; k <= legal.Count; ++k) {
            TSolverPosition next = p;
            const bool caught = !test::Lay(next, legal.Get(k));
            expectedOf[k] = caught || Finished(next) ? ComputeBill(BillInputOf(next, caught)).Total
                                                     : Reference(next);
            if (k == 1 || (maximise ? expectedOf[k] > expected : expectedOf[k] < expected)) {
                expected = expectedOf[k];
            }
        }
        const double value = solver.Solve(p);
        TMoveValues moves;
        const double moveValue = solver.SolveMoves(p, moves);
        bool same =
            Near(value, expected) && Near(moveValue, expected) && moves.Count == legal.Count;
        for (int k = 1; same && k <= legal.Count; ++k) {
            same = moves.Moves[k - 1].Card == legal.Get(k) &&
                   Near(moves.Moves[k - 1].Value, expectedOf[k]);
        }
        if (!same && mismatches++ == 0) {
            first = std::string(mode.Name) + " position " + std::to_string(i) + ": solver " +
                    std::to_string(value) + ", moves " + std::to_string(moveValue) + ", minimax " +
                    std::to_string(expected);
        }
    }
    EXPECT_EQ(mismatches, 0) << first;
}

// Each seat lays a card of the best value for its side; the bill of the hand
// so played is the value solved at the start.
TEST(SolverTest, BestPlayEarnsTheSolvedValue) {
    std::mt19937_64 rng(11);
    TSolver solver;
    for (const auto& mode : SolverModes) {
        for (int hand = 0; hand < HandsPerMode; ++hand) {
            TSolverPosition p = RandomDeal(rng, mode);
            const double value = solver.Solve(p);
            bool caught = false;
            while (!caught && !Finished(p)) {
                TMoveValues moves;
                const double now = solver.SolveMoves(p, moves);
                ASSERT_TRUE(Near(now, value)) << mode.Name << " hand " << hand;
                int pick = 0;
                while (!Near(moves.Moves[pick].Value, now)) ++pick;
                caught = !test::Lay(p, moves.Moves[pick].Card);
            }
            EXPECT_TRUE(Near(ComputeBill(BillInputOf(p, caught)).Total, value))
                << mode.Name << " hand " << hand;
        }
    }
}

// A table too small to keep much must not change any value: what it keeps
// is keyed and bounded right.
TEST(SolverTest, TableSizeDoesNotChangeValues) {
    std::mt19937_64 rng(13);
    TSolver large(20);
    TSolver tiny(6);
    for (const auto& mode : SolverModes) {
        for (int hand = 0; hand < HandsPerMode / 5; ++hand) {
            const TSolverPosition p = RandomDeal(rng, mode);
            EXPECT_EQ(tiny.Solve(p), large.Solve(p)) << mode.Name << " hand " << hand;
        }
    }
}

// Past the last stamp the table starts again: entries of a game long gone
// that had the same stamp must not be read for a new game.
TEST(SolverTest, StampsStartingAgainKeepValues) {
    constexpr int Stamps = 8191;
    constexpr int Kept = 40;
    std::mt19937_64 rng(17);
    std::array<TSolverPosition, Kept> pool{};
    for (int k = 0; k < Kept; ++k) pool[k] = LatePosition(rng, SolverModes[k % 6]);
    TSolverPosition over = RandomDeal(rng, SolverModes[0]);
    ASSERT_TRUE(PlayRandom(over, 30, rng));
    TSolver solver(10);
    for (const TSolverPosition& p : pool) solver.Solve(p);
    // A finished hand uses up the other stamps: each solve is another game.
    for (int i = Kept; i < Stamps; ++i) {
        over.Game.GameFleks = i % 2;
        solver.Solve(over);
    }
    // The same cards with the game worth more against the seven, under the
    // stamps they had first.
    int mismatches = 0;
    for (TSolverPosition p : pool) {
        p.Game.GameFleks = 2;
        if (!Near(solver.Solve(p), TSolver(10).Solve(p))) ++mismatches;
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(SolverTest, StopFlagEndsTheSearch) {
    std::mt19937_64 rng(3);
    const TSolverPosition p = RandomDeal(rng, SolverModes[0]);
    TSolver solver;
    std::atomic<bool> stop{true};
    solver.SetStop(&stop);
    solver.Solve(p);
    EXPECT_TRUE(solver.Stopped());
    EXPECT_LT(solver.Nodes(), 5000u);

    stop = false;
    TSolver fresh;
    const double value = fresh.Solve(p);
    EXPECT_DOUBLE_EQ(solver.Solve(p), value);
    EXPECT_FALSE(solver.Stopped());
}

TEST(SolverTest, SolvesWithoutAllocating) {
    std::mt19937_64 rng(5);
    TSolver solver;
    const long before = test::AllocationCount();
    for (const auto& mode : SolverModes) {
        const TSolverPosition p = RandomDeal(rng, mode);
        solver.Solve(p);
        TMoveValues moves;
        solver.SolveMoves(p, moves);
    }
    EXPECT_EQ(test::AllocationCount(), before);
    EXPECT_GT(solver.Nodes(), 0u);
}

}  // namespace
}  // namespace zolvar
