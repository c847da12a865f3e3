#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "brains/goodbrain.h"
#include "common/random.h"
#include "support/position.h"

namespace zolvar::test {

// Builds a TGoodBrain for a position's seat with its legal moves computed,
// as ChooseCard would before it asks the strategy. The position must outlive
// the brain: the brain borrows its tricks, mode and flek.
class GoodBrainTest : public ::testing::Test {
  protected:
    void SetUp() override { SetDeterministicChoice(true); }
    void TearDown() override { SetDeterministicChoice(false); }

    TGoodBrain& Brain(const TPosition& p) {
        brain_ = std::make_unique<TGoodBrain>(p.Seat);
        brain_->Setup(p.Memory, p.Mode, p.Tricks, p.Flek, p.Declarer, p.Trump);
        brain_->LegalMoves.Compute(p.Memory, p.Mode, p.Tricks, p.Declarer, p.Trump);
        return *brain_;
    }

    // A brain ready for offers: nothing chosen yet, any legal offer wins.
    TGoodBrain& Fresh(const TPosition& p) {
        TGoodBrain& b = Brain(p);
        b.BestScore = -100000000;
        return b;
    }

  private:
    std::unique_ptr<TGoodBrain> brain_;
};

}  // namespace zolvar::test
