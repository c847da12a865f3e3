// T100Brain: the hundred declarer's lead and the defenders' extra offers.

#include "brains/hundredbrain.h"
#include "brains/goodbrain_test.h"

namespace zolvar {
namespace {

using test::Card;
using test::GoodBrainTest;
using test::TPosition;

TEST_F(GoodBrainTest, HundredDeclarerLeadsTheLowCardOfASuitWithoutAceOrTen) {
    TPosition p(1, gm100, 4, 1);
    p.Hand("4A 4X 4K 4Q 4J 49 48 47 1K 19");
    T100Brain& b = Brain<T100Brain>(p);
    EXPECT_EQ(b.ChooseCard(), Card("19"));
    EXPECT_EQ(b.BestScore, 600);
}

// Few losers beside trumps and side winners: trumps are drawn, unless the
// last loser is a small card of a suit without ace or ten.
TEST_F(GoodBrainTest, HundredDeclarerDrawsTrumpsNearTheEnd) {
    const struct {
        const char* hand;
        const char* card;
        int score;
    } cases[] = {
        {"4A 4X 4K 4Q 4J 49 1A 1X 1K 2X", "49", 100},
        {"4A 4X 4K 4Q 4J 49 1A 1X 1K 29", "29", 600},
    };
    for (const auto& c : cases) {
        TPosition p(1, gm100, 4, 1);
        p.Hand(c.hand);
        T100Brain& b = Brain<T100Brain>(p);
        EXPECT_EQ(b.ChooseCard(), Card(c.card)) << c.hand;
        EXPECT_EQ(b.BestScore, c.score) << c.hand;
    }
}

// With nothing but trumps and no trump out nothing is offered: any card
// wins, and the card choice takes one at random.
TEST_F(GoodBrainTest, HundredDeclarerWithOnlyWinningTrumpsOffersNothing) {
    TPosition p(1, gm100, 4, 1);
    p.Hand("4A 4X").Talon(1, "1K 2K");
    p.Played(
        "1:47 2:48 3:49 1:4J 2:4Q 3:4K 1:17 2:18 3:19 1:1X 2:1J 3:1Q "
        "1:27 2:28 3:29 1:2X 2:2J 3:2Q 1:37 2:38 3:39 1:3X 2:3J 3:3Q");
    T100Brain& b = Brain<T100Brain>(p);
    b.PlayAsDeclarer();
    EXPECT_EQ(b.BestCard, 0);
    const TCardNo card = b.ChooseCard();
    EXPECT_TRUE(card == Card("4A") || card == Card("4X"));
}

TEST_F(GoodBrainTest, HundredDeclarerFollowsAsInThePlainGame) {
    TPosition p(1, gm100, 4, 1);
    p.Hand("4X 48 2A").Played("3:1A");
    T100Brain& hundred = Brain<T100Brain>(p);
    const TCardNo card = hundred.ChooseCard();
    const int score = hundred.BestScore;
    TGoodBrain& good = Brain(p);
    EXPECT_EQ(good.ChooseCard(), card);
    EXPECT_EQ(good.BestScore, score);
    EXPECT_EQ(card, Card("4X"));
}

// The ten of suit 1 is gone: the ace takes the declarer's lead.
TEST_F(GoodBrainTest, HundredDefenderTakesWithTheAceWhoseTenIsGone) {
    TPosition p(2, gm100, 4, 1);
    p.Hand("1A 19 29 47").Played("1:27 2:28 3:1X 1:17");
    EXPECT_EQ(Brain<T100Brain>(p).ChooseCard(), Card("1A"));
    EXPECT_EQ(Brain(p).ChooseCard(), Card("19"));
}

// The partner discarded on a trump lead: the lone master trump is led.
TEST_F(GoodBrainTest, HundredDefenderLeadsTheLoneMasterTrump) {
    const struct {
        const char* tricks;
        TCardNo offered;
    } cases[] = {
        {"1:47 2:48 3:17", Card("4A")}, {"1:47 2:48 3:49", 0},  // the partner followed
    };
    for (const auto& c : cases) {
        TPosition p(2, gm100, 4, 1);
        p.Hand("4A 19 28").Played(c.tricks);
        T100Brain& b = Fresh<T100Brain>(p);
        b.HundredDefenceOffers(4);
        EXPECT_EQ(b.BestCard, c.offered) << c.tricks;
        b.HundredDefenceOffers(1);  // a side suit is not led this way
        EXPECT_EQ(b.BestCard, c.offered) << c.tricks;
    }
}

}  // namespace
}  // namespace zolvar
