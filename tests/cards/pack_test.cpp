/*
 * Checks the pack through shuffling, cutting, taking cards off and putting them back. Slot 1 is
 * the top and slot 32 the bottom. Most tests start from OrderedPack, where each card equals its
 * slot, so a result shows directly where each card came from. SetShuffling takes the passes, the
 * cuts and the smallest and largest packet.
 */
#include "cards/pack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "common/random.h"
#include "support/testrandom.h"

namespace zolvar {
namespace {

TPack OrderedPack() {
    TPack pack{test::Random()};
    std::iota(pack.Cards.begin() + 1, pack.Cards.end(), 1);
    return pack;
}

bool IsPermutation(const TPack& pack) {
    std::set<TCardNo> seen(pack.Cards.begin() + 1, pack.Cards.end());
    // Thirty-two distinct whole numbers from 1 to 32 can only be the full pack.
    return seen.size() == 32 && *seen.begin() == 1 && *seen.rbegin() == 32;
}

TEST(PackTest, CreatedFullInRandomOrder) {
    test::Random().Seed(11);
    TPack a{test::Random()};
    TPack b{test::Random()};
    EXPECT_EQ(a.Count, 32);
    EXPECT_TRUE(IsPermutation(a));
    // Both packs draw from one generator, so the second continues where the first stopped and gets
    // another order.
    EXPECT_NE(a.Cards, b.Cards);
    EXPECT_EQ(a.Shuffles, 3);
    EXPECT_EQ(a.Cuts, 1);
    EXPECT_EQ(a.MinThrow, 2);
    EXPECT_EQ(a.MaxThrow, 8);
}

TEST(PackTest, OverhandWithWholePackKeepsOrderAndWithSingleCardsReverses) {
    TPack pack = OrderedPack();
    pack.SetShuffling(1, 0, 32, 32);
    pack.Shuffle();
    for (int p = 1; p <= 32; ++p) EXPECT_EQ(pack.Cards[p], p);

    // The previous pass left the pack in order; now each single card lands on the one before,
    // which reverses it.
    pack.SetShuffling(1, 0, 1, 1);
    pack.Shuffle();
    for (int p = 1; p <= 32; ++p) EXPECT_EQ(pack.Cards[p], 33 - p);
}

TEST(PackTest, OverhandKeepsPacketsInOrder) {
    // Packets of 5 from the top land on one another: 28..32 end on top.
    TPack pack = OrderedPack();
    pack.SetShuffling(1, 0, 5, 5);
    pack.Shuffle();
    // Six packets use up 30 cards, and the short rest, 31 and 32, lands on top. Below it comes 26
    // to 30, and the first packet, 1 to 5, ends in slots 28 to 32.
    EXPECT_EQ(pack.Cards[1], 31);
    EXPECT_EQ(pack.Cards[2], 32);
    EXPECT_EQ(pack.Cards[3], 26);
    EXPECT_EQ(pack.Cards[28], 1);
    EXPECT_EQ(pack.Cards[32], 5);
}

TEST(PackTest, ShuffleFinishesWithSettingsOutOfOrder) {
    const struct {
        // The limits include zero, negative, reversed and larger than the pack. A packet of no
        // cards would keep a pass from ever ending.
        int minThrow, maxThrow;
    } cases[] = {{0, 0}, {-5, -1}, {9, 3}, {40, 100}, {0, 8}};
    for (const auto& c : cases) {
        TPack pack = OrderedPack();
        pack.SetShuffling(3, 1, c.minThrow, c.maxThrow);
        pack.Shuffle();
        EXPECT_TRUE(IsPermutation(pack)) << c.minThrow << ".." << c.maxThrow;
    }
}

TEST(PackTest, NoPassesOrCutsLeaveThePackAlone) {
    TPack pack = OrderedPack();
    pack.SetShuffling(0, 0, 2, 8);
    pack.Shuffle();
    pack.Cut();
    EXPECT_EQ(pack.Cards, OrderedPack().Cards);
}

TEST(PackTest, CutRotatesByOneToTwentyNine) {
    test::Random().Seed(5);
    std::set<int> rotations;
    for (int i = 0; i < 600; ++i) {
        TPack pack = OrderedPack();
        pack.SetShuffling(0, 1, 2, 8);
        pack.Cut();
        // The bottom r cards come to the top in order.
        const int r = 33 - pack.Cards[1];
        // For r = 1, slot 1 holds 31 % 32 + 1 = 32 and slot 2 holds 32 % 32 + 1 = 1.
        for (int p = 1; p <= 32; ++p) ASSERT_EQ(pack.Cards[p], (p - r + 31) % 32 + 1);
        rotations.insert(r);
    }
    EXPECT_EQ(*rotations.begin(), 1);
    EXPECT_EQ(*rotations.rbegin(), 29);
    // With 29 possible cuts, 600 tries under a fixed seed reach each of them.
    EXPECT_EQ(rotations.size(), 29u);
}

TEST(PackTest, TakeTopAndPutBack) {
    TPack pack = OrderedPack();
    EXPECT_EQ(pack.TakeTop(), 1);
    EXPECT_EQ(pack.TakeTop(), 2);
    while (pack.Count > 0) pack.TakeTop();
    EXPECT_EQ(pack.TakeTop(), 0);
    EXPECT_EQ(pack.Count, 0);

    for (TCardNo c = 1; c <= 32; ++c) pack.PutBack(c);
    pack.PutBack(5);  // full: ignored
    EXPECT_EQ(pack.Count, 32);
    // A returned card goes on top, so the last one put back is the first one taken.
    for (TCardNo c = 32; c >= 1; --c) EXPECT_EQ(pack.TakeTop(), c);
}

TEST(PackTest, DealGivesHatterTwelveAndEmptiesPack) {
    TPack pack{test::Random()};
    int held[4] = {};
    const int hatter = 2;
    const int packets[6] = {7, 5, 5, 5, 5, 5};
    int seat = hatter;
    for (int packet : packets) {
        for (int k = 0; k < packet; ++k) {
            ASSERT_NE(pack.TakeTop(), 0);
            ++held[seat];
        }
        seat = NextCompass(seat);
    }
    EXPECT_EQ(held[hatter], 12);
    EXPECT_EQ(held[NextCompass(hatter)], 10);
    // The deal uses 12 + 10 + 10 = 32 cards, so nothing is left.
    EXPECT_EQ(pack.TakeTop(), 0);
}

}  // namespace
}  // namespace zolvar
