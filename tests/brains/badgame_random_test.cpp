// Thousands of random betl and durch hands, every seat choosing by the brain
// of the mode: every card is legal, no strategy throws, and a strategy leaves
// the choice to chance only where that is meant to happen.

#include <gtest/gtest.h>

#include <cstdio>
#include <type_traits>

#include "brains/betlbrain.h"
#include "brains/durchbrain.h"
#include "common/random.h"
#include "support/badgame.h"
#include "support/testrandom.h"

namespace zolvar {
namespace {

using test::TBadGame;

struct TTally {
    int Cards = 0;
    int Fallbacks = 0;
};

// The one fallback a durch declarer makes on purpose: holding a long sure
// suit, he offers only its top card, which is not legal while he must follow
// another suit.
bool DurchDeclarerFollowsAnotherSuit(const TDurchBrain& brain) {
    const int longest = brain.LongestSureSuit();
    return brain.Compass == brain.Declarer && longest > 0 && brain.MineCount(longest) > 3 &&
           brain.HasSuit(longest) && brain.LegalMoves.FollowSuit > 0 &&
           brain.LegalMoves.FollowSuit != longest;
}

class BadGameRandomTest : public ::testing::Test {
  protected:
    void SetUp() override { test::Random().Seed(20240611); }

    // Runs the strategy straight (so that an exception shows), notes whether
    // it left a legal card, then lets a fresh brain choose the card to lay.
    template <typename TStrategy>
    TCardNo Choose(const TBadGame& g, TTally& tally) {
        const int seat = g.Turn;
        const TCardMemory& memory = g.Memory[seat];
        TStrategy probe(seat, test::Random());
        probe.Setup(memory, g.Mode, g.Tricks, g.Flek, g.Declarer, 1);
        probe.LegalMoves.Compute(memory, g.Mode, g.Tricks, g.Declarer, 1);
        EXPECT_NO_THROW({
            if (seat == g.Declarer) {
                probe.PlayAsDeclarer();
            } else {
                probe.PlayAsDefender();
            }
        });
        ++tally.Cards;
        if (!probe.LegalMoves.Contains(probe.BestCard)) {
            ++tally.Fallbacks;
            if constexpr (std::is_same_v<TStrategy, TDurchBrain>) {
                EXPECT_TRUE(DurchDeclarerFollowsAnotherSuit(probe)) << "seat " << seat;
            } else {
                ADD_FAILURE() << "betl strategy offered no legal card, seat " << seat;
            }
        }

        TStrategy brain(seat, test::Random());
        brain.Setup(memory, g.Mode, g.Tricks, g.Flek, g.Declarer, 1);
        const TCardNo card = brain.ChooseCard();
        TLegalMoves moves(seat);
        moves.Compute(memory, g.Mode, g.Tricks, g.Declarer, 1);
        EXPECT_TRUE(moves.Contains(card)) << CardToStr(card) << " seat " << seat;
        return card;
    }

    template <typename TStrategy>
    // playOn: past the early end to the tenth trick, for positions that real
    // play never reaches.
    void PlayHands(TModeCode modeCode, int hands, const char* name, bool playOn = false) {
        TTally tally[4];  // by role 1..3
        int decided = 0;
        for (int h = 0; h < hands; ++h) {
            TBadGame g(modeCode, h % 3 + 1);
            while (playOn ? !g.Complete() : !g.Over()) {
                int role = 1;
                if (g.Turn != g.Declarer) role = g.Turn == NextCompass(g.Declarer) ? 2 : 3;
                TCardNo card = 0;
                if (g.Mode.Betl && g.Turn == g.Declarer && g.Tricks.Count == 0) {
                    card = g.RandomCardOf(g.Turn);  // the seat's own first lead
                } else {
                    card = Choose<TStrategy>(g, tally[role]);
                }
                g.Lay(card);
                if (HasFailure()) return;
            }
            if (!playOn && g.Decided()) ++decided;
        }
        for (int role = 1; role <= 3; ++role) {
            std::printf("%s role %d: %d cards, %d random fallbacks\n", name, role,
                        tally[role].Cards, tally[role].Fallbacks);
        }
        if (!playOn) std::printf("%s: %d of %d hands ended early\n", name, decided, hands);
        EXPECT_GT(tally[1].Cards, 0);
    }
};

TEST_F(BadGameRandomTest, BetlHands) {
    PlayHands<TBetlBrain>(gmBetl, 3000, "betl");
}

TEST_F(BadGameRandomTest, DurchHands) {
    PlayHands<TDurchBrain>(gmDurch, 3000, "durch");
}

TEST_F(BadGameRandomTest, HandsPlayedOnPastTheEarlyEnd) {
    PlayHands<TBetlBrain>(gmBetl, 2000, "betl played on", true);
    PlayHands<TDurchBrain>(gmDurch, 2000, "durch played on", true);
}

}  // namespace
}  // namespace zolvar
