/*
 * Plays whole random hands and checks that GatherPack turns the tricks, the cards still held and
 * the talon back into a full pack. TPlayedHand carries one hand from the deal through the talon
 * and the tricks to the gathering, and its seats share one random generator, so a seed fixes the
 * entire course. Two further tests build hands directly to reach missing and duplicate cards.
 */
#include "cards/gather.h"

#include <gtest/gtest.h>

#include <set>

#include "cards/cardmemory.h"
#include "cards/legalmoves.h"
#include "cards/trickrule.h"
#include "common/random.h"
#include "support/cardtext.h"
#include "support/testrandom.h"

namespace zolvar {
namespace {

using test::Card;

// Deals, discards a talon and plays a hand with random legal cards; a betl or
// durch may end early when the declarer's game is decided.
struct TPlayedHand {
    TPack pack{test::Random()};
    // Seats count from 1, so element 0 is only a filler that lets a seat number index the array.
    std::array<THand, 4> hands{THand(0), THand(1), THand(2), THand(3)};
    std::array<TCardMemory, 4> memory{};
    TTalon talon;
    TTricks tricks;
    TGameMode mode;
    int hatter = 1;
    int trump = 1;

    void Deal() {
        // The hatter gets 7 + 5 = 12 cards and the others 5 + 5 = 10 each, 32 in all.
        const int packets[6] = {7, 5, 5, 5, 5, 5};
        int seat = hatter;
        for (int packet : packets) {
            for (int k = 0; k < packet; ++k) {
                const TCardNo c = pack.TakeTop();
                hands[seat].Add(c);
                memory[seat].Remember(c, seat, stInHand);
            }
            seat = NextCompass(seat);
        }
    }

    void Play(bool mayEndEarly) {
        Deal();
        // Slots 1 to 7 are the hatter's first packet, so the trump suit comes from those cards,
        // before the talon is laid away.
        trump = CardSuit(hands[hatter].Get(test::Random().Between(1, 7)));
        for (int k = 0; k < 2; ++k) {
            const TCardNo c = hands[hatter].Get(test::Random().Between(1, hands[hatter].Count));
            hands[hatter].Remove(c);
            talon.Add(c);
            // Only the hatter's memory learns where the talon cards went.
            memory[hatter].Remember(c, hatter, stInTalon);
        }
        mode.SetMode(static_cast<TModeCode>(test::Random().Between(gmGame, gmDurch)));
        int leader = NextCompass(hatter);
        for (int n = 1; n <= 10; ++n) {
            int seat = leader;
            for (int k = 0; k < 3; ++k) {
                TLegalMoves moves(seat);
                moves.Compute(memory[seat], mode, tricks, hatter, trump);
                // A fatal assertion leaves only this function, so the caller has to ask for the
                // failure afterwards.
                ASSERT_GT(moves.Count, 0);
                const TCardNo c = moves.Get(test::Random().Between(1, moves.Count));
                hands[seat].Remove(c);
                tricks.Add(c, seat);
                // The player's own memory must change too: the legal moves are computed from it,
                // and a card still marked as in hand could be played twice.
                for (int s = 1; s <= 3; ++s) memory[s].Remember(c, seat, stInTrick);
                seat = NextCompass(seat);
            }
            leader = TrickWinner(tricks.Current(), mode, trump);
            // Trick number 0 means the current trick, which is still the one just finished because
            // no further card has been added.
            tricks.SetWinner(0, leader);
            // A betl is decided once the declarer takes a trick, a durch once someone else does.
            const bool decided =
                (mode.Betl && leader == hatter) || (mode.Durch && leader != hatter);
            if (mayEndEarly && decided) return;
        }
    }

    bool Gather() {
        // The result is true when the pack had to be reshuffled, as the duplicate test below
        // shows.
        return GatherPack(pack, tricks, {nullptr, &hands[1], &hands[2], &hands[3]}, talon, hatter);
    }
};

TEST(GatherTest, AnyCompleteHandGivesBackThirtyTwoDistinctCards) {
    for (int seed = 1; seed <= 300; ++seed) {
        test::Random().Seed(seed);
        TPlayedHand h;
        h.hatter = test::Random().Between(1, 3);
        // Even seeds may stop early, which leaves cards in the hands to be gathered.
        h.Play(seed % 2 == 0);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        EXPECT_FALSE(h.Gather()) << "seed " << seed;
        EXPECT_EQ(h.pack.Count, 32);
        std::set<TCardNo> cards(h.pack.Cards.begin() + 1, h.pack.Cards.end());
        EXPECT_EQ(cards.size(), 32u) << "seed " << seed;
        EXPECT_EQ(*cards.begin(), 1);
    }
}

TEST(GatherTest, FixedOrderTalonOnTopThenLastSeat) {
    test::Random().Seed(99);
    TPlayedHand h;
    h.hatter = 2;
    h.Play(false);
    h.Gather();
    // The talon came back last: slot 1 on top, slot 2 under it.
    EXPECT_EQ(h.pack.Cards[1], h.talon.Get(1));
    EXPECT_EQ(h.pack.Cards[2], h.talon.Get(2));
    // The first seat gathered is the one after the hatter: its first won
    // trick's third card lies at the bottom.
    const int first = NextCompass(h.hatter);
    for (int n = 1; n <= 10; ++n) {
        if (h.tricks.WinnerOf(n) != first) continue;
        // Cards are put back on top, so the first card returned stays at the bottom, in slot 32.
        EXPECT_EQ(h.pack.Cards[32], h.tricks.GetEntry(3, n).Card);
        break;
    }
}

TEST(GatherTest, HandCardsComeBackFromTheLastSlotAndMissingCardsAscending) {
    TPack pack{test::Random()};
    while (pack.Count > 0) pack.TakeTop();
    THand one(1), two(2), three(3);
    two.Add(Card("17"));
    two.Add(Card("2A"));
    TTalon talon;
    TTricks tricks;
    EXPECT_FALSE(GatherPack(pack, tricks, {nullptr, &one, &two, &three}, talon, 1));
    EXPECT_EQ(pack.Cards[32], Card("2A"));
    EXPECT_EQ(pack.Cards[31], Card("17"));
    // Then the thirty missing cards in ascending order.
    EXPECT_EQ(pack.Cards[30], 2);
    // Codes 1 and 16 came from the hand, so the missing cards run from 2 in slot 30 up to 32 in
    // slot 1.
    EXPECT_EQ(pack.Cards[1], 32);
}

TEST(GatherTest, DuplicateCardReshufflesThePack) {
    test::Random().Seed(4);
    TPack pack{test::Random()};
    while (pack.Count > 0) pack.TakeTop();
    THand one(1), two(2), three(3);
    // The same card in two hands cannot make a proper pack.
    one.Add(5);
    three.Add(5);
    TTalon talon;
    TTricks tricks;
    EXPECT_TRUE(GatherPack(pack, tricks, {nullptr, &one, &two, &three}, talon, 3));
    std::set<TCardNo> cards(pack.Cards.begin() + 1, pack.Cards.end());
    EXPECT_EQ(cards.size(), 32u);
    EXPECT_EQ(pack.Count, 32);
}

}  // namespace
}  // namespace zolvar
