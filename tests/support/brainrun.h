#pragma once

// Runs a brain of a given class on a position in the way the seat does, and
// keeps the brain to look at its judgements and at the best score offered.

#include <memory>

#include "support/position.h"
#include "support/testrandom.h"

namespace zolvar::test {

// The brain borrows the position's mode, flek and tricks: no temporaries.
template <typename TStrategy>
std::unique_ptr<TStrategy> Prepared(const TPosition&& p) = delete;

template <typename TStrategy>
std::unique_ptr<TStrategy> Prepared(const TPosition& p) {
    auto brain = std::make_unique<TStrategy>(p.Seat, test::Random());
    brain->Setup(p.Memory, p.Mode, p.Tricks, p.Flek, p.Declarer, p.Trump);
    brain->LegalMoves.Compute(p.Memory, p.Mode, p.Tricks, p.Declarer, p.Trump);
    return brain;
}

struct TChoice {
    TCardNo Card = 0;
    int Score = 0;  // BestScore when the choice was made

    bool operator==(const TChoice&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const TChoice& c) {
    return out << CardToStr(c.Card) << " at " << c.Score;
}

// The card written as text, chosen at score.
inline TChoice At(const char* card, int score) {
    return {Card(card), score};
}

template <typename TStrategy>
TChoice Choice(const TPosition& p) {
    TStrategy brain(p.Seat, test::Random());
    brain.Setup(p.Memory, p.Mode, p.Tricks, p.Flek, p.Declarer, p.Trump);
    const TCardNo card = brain.ChooseCard();
    return {card, brain.BestScore};
}

}  // namespace zolvar::test
