// The random level's card, the floor a match measures against: always a
// legal card, the same card for the same situation, and not always the same.

#include "strong/strongplayer.h"

#include <gtest/gtest.h>

#include "strong/playedhand.h"

namespace zolvar {
namespace {

using test::TPlayedHand;
using test::ViewOf;

TEST(RandomCardTest, LegalTheSameForTheSameSituationAndSpread) {
    std::mt19937_64 g(5);
    int cards = 0;
    int notFirst = 0;
    for (int hand = 0; hand < 200; ++hand) {
        const TPlayedHand h = test::PlayHand(
            g, 30, [&](const TPlayedHand& played, int turn, const TLegalMoves& legal) {
                const TCardNo card = TStrongPlayer::ChooseRandom(ViewOf(played, turn));
                EXPECT_TRUE(legal.Contains(card)) << "hand " << hand << " card " << card;
                EXPECT_EQ(card, TStrongPlayer::ChooseRandom(ViewOf(played, turn)));
                ++cards;
                notFirst += card != legal.Get(1);
                return legal.Contains(card) ? card : legal.Get(1);
            });
        ASSERT_FALSE(HasFailure()) << "hand " << hand;
    }
    EXPECT_GT(notFirst, cards / 4);
}

}  // namespace
}  // namespace zolvar
