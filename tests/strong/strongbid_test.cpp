// The strong hatter's game: always a bid the table accepts, the same bid for
// the same cards, and the standard bid when no other does better.

#include "strong/strongseat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <numeric>
#include <random>

#include "support/testrandom.h"

namespace zolvar {
namespace {

constexpr int BidHands = 40;
#ifdef NDEBUG
constexpr int BidEvery = 1;
#else
constexpr int BidEvery = 8;  // the sanitizer build is many times slower
#endif

// A hatter with twelve random cards, its trump card chosen as the standard
// level chooses it, and the standard bid for them.
struct THatter {
    TPlayer Seat;
    TStrongSeat Strong;
    TCardNo TrumpCard = 0;
    TStrongBid Standard;

    THatter(std::mt19937_64& g, int compass)
        : Seat(compass, test::Random()), Strong(Seat, test::Random()) {
        std::array<TCardNo, CardCount> pack{};
        std::iota(pack.begin(), pack.end(), 1);
        std::shuffle(pack.begin(), pack.end(), g);
        for (int i = 0; i < 12; ++i) Seat.ReceiveCard(pack[static_cast<std::size_t>(i)]);
        TrumpCard = Seat.ChooseTrump();
        Standard = Seat.StandardBid(TGameMode{}, TrumpCard);
        Seat.Level = plStrong;
        // Enough deals to search, few enough to test many hands.
        Strong.Searcher().SampleLimit = 12;
    }
};

// What the table accepts: two of the hatter's cards, no ten, ace or trump
// card in a trump game, a seven only with the seven of trumps kept, "Zaplatím"
// only with a plain game.
void ExpectPlayable(const THatter& h, const TStrongBid& bid) {
    const TCardNo a = bid.Talon[1];
    const TCardNo b = bid.Talon[2];
    ASSERT_GE(bid.Mode, gmGame);
    ASSERT_LE(bid.Mode, gmDurch);
    EXPECT_NE(a, b);
    EXPECT_TRUE(h.Seat.HoldsCard(a)) << a;
    EXPECT_TRUE(h.Seat.HoldsCard(b)) << b;
    EXPECT_TRUE(!bid.Pay || bid.Mode == gmGame);
    if (bid.Mode > gm107) return;
    for (TCardNo c : {a, b}) {
        EXPECT_FALSE(IsTenOrAce(c)) << c;
        EXPECT_NE(c, h.TrumpCard);
    }
    if (bid.Mode == gm7 || bid.Mode == gm107) {
        const TCardNo seven = MakeCard(CardSuit(h.TrumpCard), rkSeven);
        EXPECT_TRUE(h.Seat.HoldsCard(seven));
        EXPECT_NE(a, seven);
        EXPECT_NE(b, seven);
    }
}

TEST(StrongBidTest, EveryBidIsPlayableAndTheSameForTheSameCards) {
    std::mt19937_64 g(5);
    std::array<int, gmDurch + 1> modes{};
    int changed = 0;
    for (int hand = 0; hand < BidHands; ++hand) {
        THatter h(g, hand % SeatCount + 1);
        if (hand % BidEvery != 1 % BidEvery) continue;
        const TBidSituation situation = h.Seat.BidSituation(h.TrumpCard);
        const TStrongBid bid = h.Strong.Bid(situation, h.Standard);
        ExpectPlayable(h, bid);
        ASSERT_FALSE(HasFailure()) << "hand " << hand;
        const TStrongBid again = h.Strong.Bid(situation, h.Standard);
        EXPECT_EQ(again.Mode, bid.Mode);
        EXPECT_EQ(again.Pay, bid.Pay);
        EXPECT_EQ(again.Talon, bid.Talon);
        ++modes[static_cast<std::size_t>(bid.Mode)];
        if (bid.Mode != h.Standard.Mode || bid.Pay != h.Standard.Pay) ++changed;
    }
    // It searches: some bids differ from the standard ones, most games are
    // plain ones.
    EXPECT_GT(changed, 0);
    EXPECT_GT(modes[gmGame], BidHands / BidEvery / 3);
}

// The search looks at the same cards whether the trump card lies aside or
// not; a set stop flag gives the standard bid back.
TEST(StrongBidTest, TheTrumpCardAsideAndAStopFlag) {
    std::mt19937_64 g(8);
    for (int hand = 0; hand < 4; ++hand) {
        THatter h(g, 2);
        const TStrongBid bid = h.Strong.Bid(h.Seat.BidSituation(h.TrumpCard), h.Standard);
        h.Seat.Hand.Remove(h.TrumpCard);
        const TStrongBid aside = h.Strong.Bid(h.Seat.BidSituation(h.TrumpCard), h.Standard);
        EXPECT_EQ(aside.Mode, bid.Mode);
        EXPECT_EQ(aside.Talon, bid.Talon);
        const std::atomic<bool> stop{true};
        const TStrongBid stopped =
            h.Strong.Bid(h.Seat.BidSituation(h.TrumpCard), h.Standard, &stop);
        EXPECT_EQ(stopped.Mode, h.Standard.Mode);
        EXPECT_EQ(stopped.Talon, h.Standard.Talon);
    }
}

// The trump card: the standard one or the weakest seen card of another
// suit, found from the seven cards seen alone, the same twice; a stop flag
// or the standard level gives the standard card.
TEST(StrongBidTest, TheTrumpCardComesFromTheSevenCardsSeen) {
    std::mt19937_64 g(21);
    int changed = 0;
    for (int hand = 0; hand < BidHands; ++hand) {
        THatter h(g, hand % SeatCount + 1);
        if (hand % BidEvery != 0) continue;
        const TTrumpSituation seen = h.Seat.TrumpSituation();
        ASSERT_EQ(std::popcount(seen.Seen), 7);
        for (int i = 1; i <= 7; ++i) EXPECT_NE(seen.Seen & CardBit(h.Seat.Hand.Get(i)), 0u);
        const TCardNo card = h.Strong.Trump(seen, h.TrumpCard);
        EXPECT_EQ(h.Strong.Trump(seen, h.TrumpCard), card);
        if (card != h.TrumpCard) {
            ++changed;
            ASSERT_NE(seen.Seen & CardBit(card), 0u) << card;
            EXPECT_FALSE((seen.Seen & CardBit(h.TrumpCard)) != 0 &&
                         CardSuit(card) == CardSuit(h.TrumpCard));
            for (TCardNo c = 1; c <= CardCount; ++c) {
                if ((seen.Seen & CardBit(c)) != 0 && CardSuit(c) == CardSuit(card)) {
                    EXPECT_LE(TrumpPower(CardRank(card)), TrumpPower(CardRank(c))) << c;
                }
            }
        }
        const std::atomic<bool> stop{true};
        EXPECT_EQ(h.Strong.Trump(seen, h.TrumpCard, &stop), h.TrumpCard);
        h.Seat.Level = plStandard;
        EXPECT_EQ(h.Strong.Trump(seen, h.TrumpCard), h.TrumpCard);
    }
#ifdef NDEBUG
    // It searches: where no suit stands out, another may.
    EXPECT_GT(changed, 0);
#endif
}

// The standard level never searches, and the talon it lays is the
// estimate's, whatever a plan of the strong level left.
TEST(StrongBidTest, TheStandardLevelKeepsItsOwnBidAndTalon) {
    std::mt19937_64 g(13);
    THatter h(g, 3);
    h.Seat.Level = plStandard;
    TStrongBid other = h.Standard;
    other.Mode = h.Standard.Mode == gmBetl ? gmDurch : gmBetl;
    EXPECT_EQ(h.Strong.Bid(h.Seat.BidSituation(h.TrumpCard), other).Mode, other.Mode);

    // A plan is read for its own game only.
    h.Seat.Level = plStrong;
    TStrongBid planned;
    planned.Mode = gmBetl;
    planned.Talon = {0, h.Seat.Hand.Get(1), h.Seat.Hand.Get(2)};
    h.Seat.Plan(planned);
    TGameMode betl;
    betl.SetMode(gmBetl);
    EXPECT_EQ(h.Seat.TalonChoice(betl, h.TrumpCard), planned.Talon);
    TGameMode durch;
    durch.SetMode(gmDurch);
    EXPECT_NE(h.Seat.TalonChoice(durch, h.TrumpCard), planned.Talon);
}

}  // namespace
}  // namespace zolvar
