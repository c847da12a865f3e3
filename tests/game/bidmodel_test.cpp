// The questions a strong hatter foresees: the model of the flek rounds comes
// to what the controller's rounds came to, hand after hand.

#include "strong/bidmodel.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/gamerig.h"

namespace zolvar {
namespace {

// Copies the seats as the declarer says his game, runs the model on the
// copies and compares when the controller's questions are over.
class TModelCheck : public TGameObserver {
  public:
    explicit TModelCheck(test::TGameRig& rig) : rig_(rig) {
        for (int seat = 1; seat <= SeatCount; ++seat) {
            // Seats count from 1, so slot 0 of both arrays stays null. copies_ owns the players,
            // and refs_ holds the plain pointers that the model's rounds take.
            copies_[static_cast<std::size_t>(seat)] =
                std::make_unique<TPlayer>(seat, test::Random());
            refs_[static_cast<std::size_t>(seat)] = copies_[static_cast<std::size_t>(seat)].get();
        }
    }

    void GameAnnounced(int seat, TModeCode, bool) override {
        TGame& game = rig_.Game;
        for (int s = 1; s <= SeatCount; ++s) {
            const TPlayer& real = game.Player(s);
            TPlayer& copy = *refs_[static_cast<std::size_t>(s)];
            // Only these three fields are refreshed for each announcement; whatever else a copy
            // holds carries over from hand to hand.
            copy.Hand = real.Hand;
            copy.Memory = real.Memory;
            copy.TalonRankSum = real.TalonRankSum;
        }
        declarer_ = seat;
        // Kept by value, so the model starts from the game as announced even after the answers
        // have changed the controller's own mode.
        mode_ = game.Mode();
        trumpCard_ = game.TrumpCard();
        announced_ = true;
    }

    void BiddingEnded(int declarer, const TGameMode& mode, const TGameFlek& flek) override {
        // An announcement is compared once at most: the flag falls here, and a second end of
        // bidding without a new announcement is passed over.
        if (!announced_) return;
        announced_ = false;
        const bool skipped = rig_.Game.State() == gsSkipped;
        if (mode_.IsTrumpGame()) {
            const TBidOutcome model = RunGoodRounds(refs_, declarer_, trumpCard_, mode_);
            ++Trump;
            EXPECT_EQ(declarer, declarer_);
            EXPECT_EQ(model.Mode.GetMode(), mode.GetMode());
            EXPECT_EQ(model.Mode.SevenAgainst, mode.SevenAgainst);
            EXPECT_EQ(model.Mode.SevenAgainstCompass, mode.SevenAgainstCompass);
            EXPECT_EQ(model.Mode.HundredAgainst, mode.HundredAgainst);
            EXPECT_EQ(model.Flek.GameFleks, flek.GameFleks);
            EXPECT_EQ(model.Flek.SevenFleks, flek.SevenFleks);
            EXPECT_EQ(model.Skipped, skipped);
            // Counts hands, not fleks: 2 on the game and 0 on the seven add 1, as do 1 and 1.
            Fleked += flek.GameFleks + flek.SevenFleks > 0 ? 1 : 0;
            return;
        }
        const TBidOutcome model = RunBadRounds(refs_, declarer_, mode_);
        ++Bad;
        EXPECT_FALSE(skipped);
        // TakesDurch is a seat number, with 0 for nobody. After a takeover only the new declarer
        // and the durch are compared, not the fleks.
        if (model.TakesDurch != 0) {
            ++TakenOver;
            EXPECT_EQ(declarer, model.TakesDurch);
            EXPECT_TRUE(mode.Durch);
        } else {
            EXPECT_EQ(declarer, declarer_);
            EXPECT_EQ(model.Flek.GameFleks, flek.GameFleks);
        }
    }

    int Trump = 0;
    int Fleked = 0;
    int Bad = 0;
    int TakenOver = 0;

  private:
    test::TGameRig& rig_;
    std::array<std::unique_ptr<TPlayer>, 4> copies_;
    TSeatRefs refs_{};
    int declarer_ = 0;
    TGameMode mode_;
    TCardNo trumpCard_ = 0;
    bool announced_ = false;
};

TEST(BidModelTest, TheModelsRoundsEndAsTheControllersDo) {
    test::TGameRig rig(31);
    TModelCheck check(rig);
    rig.Game.SetObserver(&check);
    rig.Auto.SetActive(true);
    for (int hand = 0; hand < 400; ++hand) {
        // Emptied before each hand, so that the size of 1 below proves this hand made exactly one
        // bill.
        rig.Bill.Bills.clear();
        rig.Game.New();
        rig.RunAuto();
        ASSERT_EQ(rig.Bill.Bills.size(), 1u) << "hand " << hand;
        // The observer's EXPECT failures do not stop the run by themselves; this ends it at the
        // first hand that differs and names it.
        ASSERT_FALSE(HasFailure()) << "hand " << hand;
    }
    // Every kind of ending came up.
    EXPECT_GT(check.Trump, 200);
    // Without these minimums the test would also pass if the observer had compared nothing.
    EXPECT_GT(check.Fleked, 20);
    EXPECT_GT(check.Bad, 10);
}

}  // namespace
}  // namespace zolvar
