#pragma once

#include <array>

#include "cards/trick.h"
#include "solver/solvergame.h"

namespace zolvar {

// How the trump seven ended: not laid to the last trick, or laid to it by a
// seat that took that trick with it or lost it.
constexpr int SevenNotLast = 0;
constexpr int SevenEndOf(int seat, bool won) {
    return 2 * seat - (won ? 1 : 0);
}
constexpr int SevenEndCount = 7;

// The value of a finished hand as a whole number: units times 2^fleks, so
// that the bill's total is Money(value). In a trump game it depends only on
// the defenders' card points and on how the trump seven ended: the bill
// counts the talon's tens and aces to the declarer's game but not to his
// tricks, so it needs their points.
class TScorer {
  public:
    TScorer() = default;
    TScorer(const TSolverGame& game, int talonPoints);

    bool TrumpGame() const { return trumpGame_; }
    // Trump games: defenderPoints 0..90, sevenEnd from SevenEndOf or SevenNotLast.
    int Value(int defenderPoints, int sevenEnd) const {
        return game_[defenderPoints / 10] + seven_[sevenEnd];
    }
    int GameValue(int defenderPoints) const { return game_[defenderPoints / 10]; }
    int SevenValue(int sevenEnd) const { return seven_[sevenEnd]; }
    // Betl and durch.
    int BadValue(bool caught) const { return caught ? -bad_ : bad_; }
    // A finished hand: ten tricks, or a betl or durch caught early.
    int FinalValue(const TTricks& tricks, bool caught) const;
    double Money(int value) const { return value * unit_; }

  private:
    bool trumpGame_ = false;
    int declarer_ = 0;
    std::array<int, 10> game_{};
    std::array<int, SevenEndCount> seven_{};
    int bad_ = 0;
    double unit_ = 0;
    TCardNo trumpSeven_ = 0;
};

}  // namespace zolvar
