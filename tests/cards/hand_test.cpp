/*
 * Checks the card list of one seat: adding, removing, closing gaps, sorting and printing. Cards
 * lie from slot 1 on, and Count says how many slots are in use; the helpers build a hand from card
 * texts and read those slots back.
 */
#include "cards/hand.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/cardtext.h"

namespace zolvar {
namespace {

using test::Cards;
using test::Texts;

THand HandOf(const std::string& texts) {
    THand hand(1);
    for (TCardNo c : Cards(texts)) hand.Add(c);
    return hand;
}

std::vector<TCardNo> Slots(const THand& hand) {
    return {hand.Cards.begin() + 1, hand.Cards.begin() + 1 + hand.Count};
}

TEST(HandTest, AddRemoveKeepsOrderAndZeroesTail) {
    THand hand = HandOf("17 2X 3A 4K");
    hand.Remove(test::Card("2X"));
    EXPECT_EQ(hand.Count, 3);
    EXPECT_EQ(Texts(Slots(hand)), "17 3A 4K");
    EXPECT_EQ(hand.Get(4), 0);
    EXPECT_EQ(hand.IndexOf(test::Card("4K")), 3);
    EXPECT_EQ(hand.IndexOf(test::Card("2X")), 0);
}

TEST(HandTest, CompactMovesCardsForwardWithoutTouchingCount) {
    THand hand(2);
    // The cards lie in slots 2, 4 and 12, with slot 0 unused; Count is set by hand because Compact
    // does not work it out.
    hand.Cards = {0, 0, 5, 0, 7, 0, 0, 0, 0, 0, 0, 0, 9};
    hand.Count = 3;
    hand.Compact();
    EXPECT_EQ(hand.Get(1), 5);
    EXPECT_EQ(hand.Get(2), 7);
    EXPECT_EQ(hand.Get(3), 9);
    EXPECT_EQ(hand.Get(12), 0);
    EXPECT_EQ(hand.Count, 3);
}

TEST(HandTest, SortOrders) {
    const struct {
        // Suits stay ascending either way, so 37 is last in each row. With byValue the ten sorts
        // below the unter, otherwise between king and ace.
        bool descending, byValue;
        const char* expected;
    } cases[] = {
        {false, false, "27 28 29 2J 2Q 2K 2X 2A 37"},
        {true, false, "2A 2X 2K 2Q 2J 29 28 27 37"},
        {false, true, "27 28 29 2X 2J 2Q 2K 2A 37"},
        {true, true, "2A 2K 2Q 2J 2X 29 28 27 37"},
    };
    for (const auto& c : cases) {
        THand hand = HandOf("2K 37 2X 27 2A 2J 29 2Q 28");
        hand.Sort(c.descending, c.byValue);
        EXPECT_EQ(Texts(Slots(hand)), c.expected) << c.descending << c.byValue;
    }
}

TEST(HandTest, HandText) {
    // Every suit ends its own line even when it has no cards.
    EXPECT_EQ(HandToStr(THand(1)), "\r\n\r\n\r\n\r\n");
    EXPECT_EQ(HandToStr(HandOf("3A 17 1X 47")), "17  1X  \r\n\r\n3A  \r\n47  \r\n");
}

}  // namespace
}  // namespace zolvar
