/*
 * Pins the number that stands for each card: four suits of eight ranks fill the codes 1 to 32, and
 * 0 is no card. The tests go from suit and rank to the code and back, on to the two-character
 * text, then compare the two rank orders and check the seat and suit tables.
 */
#include "cards/card.h"

#include <gtest/gtest.h>

namespace zolvar {
namespace {

TEST(CardTest, CodeArithmeticRoundTrips) {
    for (int suit = 1; suit <= 4; ++suit) {
        for (int rank = 1; rank <= 8; ++rank) {
            const TCardNo n = MakeCard(suit, rank);
            EXPECT_EQ(CardSuit(n), suit);
            EXPECT_EQ(CardRank(n), rank);
        }
    }
    // Each suit takes eight consecutive codes, so the ace of suit 4 is 3 * 8 + 8 = 32.
    EXPECT_EQ(MakeCard(1, rkSeven), 1);
    EXPECT_EQ(MakeCard(1, rkAce), 8);
    EXPECT_EQ(MakeCard(4, rkAce), 32);
}

TEST(CardTest, CardTexts) {
    const struct {
        TCardNo card;
        const char* text;
    } cases[] = {{0, "0"},   {1, "17"},  {8, "1A"},  {12, "2X"},
                 {25, "47"}, {29, "4J"}, {31, "4K"}, {32, "4A"}};
    for (const auto& c : cases) EXPECT_EQ(CardToStr(c.card), c.text) << c.card;
}

TEST(CardTest, TwoRankOrders) {
    // Trump order: ten above king, below ace.
    EXPECT_GT(TrumpPower(rkTen), TrumpPower(rkKing));
    EXPECT_LT(TrumpPower(rkTen), TrumpPower(rkAce));
    // Natural order: ten below unter.
    EXPECT_LT(CardStrength(MakeCard(1, rkTen), false), CardStrength(MakeCard(1, rkUnter), false));
    // The flag selects the trump order, which lifts the ten above the king.
    EXPECT_GT(CardStrength(MakeCard(1, rkTen), true), CardStrength(MakeCard(1, rkKing), true));
    for (int p = 1; p <= 8; ++p) EXPECT_EQ(TrumpPower(PowerRank(p)), p);
    // A power one past the top gives the same rank as power 1.
    EXPECT_EQ(PowerRank(9), PowerRank(1));
}

TEST(CardTest, TensAcesAndSeats) {
    int count = 0;
    for (TCardNo n = 1; n <= 32; ++n) count += IsTenOrAce(n) ? 1 : 0;
    EXPECT_EQ(count, 8);
    EXPECT_EQ(NextCompass(1), 2);
    EXPECT_EQ(NextCompass(2), 3);
    EXPECT_EQ(NextCompass(3), 1);
}

TEST(CardTest, SuitTexts) {
    EXPECT_STREQ(SuitNames[2], "Kule");
    EXPECT_STREQ(SuitAdjectives[4], "Žaludová");
    EXPECT_STREQ(SuitGenitives[1], "červených");
}

}  // namespace
}  // namespace zolvar
