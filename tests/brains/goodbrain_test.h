#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "brains/goodbrain.h"
#include "common/random.h"
#include "support/position.h"
#include "support/testrandom.h"

namespace zolvar::test {

// The seats of the defence tests: seat 2 sits right after the declarer
// (rlAfterDeclarer), seat 3 before him (rlBeforeDeclarer).
constexpr int declarer = 1;
constexpr int afterDeclarer = 2;
constexpr int beforeDeclarer = 3;

// Builds a TGoodBrain (or a descendant) for a position's seat with its legal moves computed,
// as ChooseCard would before it asks the strategy. The position must outlive
// the brain: the brain borrows its tricks, mode and flek.
class GoodBrainTest : public ::testing::Test {
  protected:
    void SetUp() override { test::Random().SetDeterministicChoice(true); }
    void TearDown() override { test::Random().SetDeterministicChoice(false); }

    template <typename TClass = TGoodBrain>
    TClass& Brain(const TPosition& p) {
        auto brain = std::make_unique<TClass>(p.Seat, test::Random());
        TClass& b = *brain;
        b.Setup(p.Memory, p.Mode, p.Tricks, p.Flek, p.Declarer, p.Trump);
        b.LegalMoves.Compute(p.Memory, p.Mode, p.Tricks, p.Declarer, p.Trump);
        brain_ = std::move(brain);
        return b;
    }

    // A brain ready for offers: nothing chosen yet, any legal offer wins.
    template <typename TClass = TGoodBrain>
    TClass& Fresh(const TPosition& p) {
        TClass& b = Brain<TClass>(p);
        b.BestScore = TGoodBrain::BelowEveryOffer;
        return b;
    }

  private:
    std::unique_ptr<TGoodBrain> brain_;
};

// The four scores of a defender's pass.
struct TDefenderScores {
    int Hi, Lo, Mid, Bonus;
};

inline void ExpectScores(const TGoodBrain::TDefenderPass& pass, const TDefenderScores& s,
                         const std::string& what) {
    EXPECT_EQ(pass.Hi, s.Hi) << what;
    EXPECT_EQ(pass.Lo, s.Lo) << what;
    EXPECT_EQ(pass.Mid, s.Mid) << what;
    EXPECT_EQ(pass.Bonus, s.Bonus) << what;
}

}  // namespace zolvar::test
