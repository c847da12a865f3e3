/*
 * Checks the money TScorer arrives at against ComputeBill, on random hands and on a few fixed edge
 * cases. RandomHand makes a deal with its own game, marriages, fleks and prices; the scorer is
 * built from it before a card is laid, PlayRandom then plays the hand, and scorer and bill both
 * price the same tricks. That order matters because TalonPoints takes the talon to be the cards in
 * nobody's hand.
 */
#include "solver/scorer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "support/solverdeal.h"

namespace zolvar {
namespace {

using test::BillInputOf;
using test::PlayRandom;
using test::RandomDeal;

// The sanitizer build (no NDEBUG) plays fewer hands to stay quick.
#ifdef NDEBUG
constexpr int Hands = 100000;
#else
constexpr int Hands = 10000;
#endif

int Between(std::mt19937_64& rng, int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}

// Any game with any counter-announcements, fleks and prices; the seven's
// announcer holds it in most hands, not in all.
TSolverPosition RandomHand(std::mt19937_64& rng) {
    const TModeCode code = static_cast<TModeCode>(Between(rng, gmGame, gmDurch));
    // One deal in four is made for a plain game whatever code says, so the announcer of a seven
    // may not hold it. The mode that came with the deal is replaced below.
    TSolverPosition p = RandomDeal(rng, {"", Between(rng, 0, 3) == 0 ? gmGame : code});
    TGameMode& mode = p.Game.Mode;
    mode = TGameMode{};
    mode.SetMode(code);
    if (mode.IsTrumpGame() && !mode.Seven && Between(rng, 0, 2) == 0) {
        mode.SevenAgainst = true;
        mode.SevenAgainstCompass = Between(rng, 0, 1) == 0
                                       ? NextCompass(p.Game.Declarer)
                                       : NextCompass(NextCompass(p.Game.Declarer));
    }
    if (mode.IsTrumpGame() && !mode.Hundred && Between(rng, 0, 2) == 0) mode.HundredAgainst = true;
    for (auto& seat : p.Game.Seats) seat = {};
    // Marriages are given out without regard to the cards held. Of the draws 0 to 5 three name a
    // seat, so about half the suits get one. A seat can collect several: trumps and one plain suit
    // add up to 60.
    for (int suit = 1; suit <= SuitCount; ++suit) {
        const int seat = Between(rng, 0, 5);
        if (seat < 1 || seat > SeatCount) continue;
        TBillSeat& s = p.Game.Seats[seat];
        if (suit == p.Game.Trump) {
            s.HasTrumpMarriage = true;
            s.Marriages += 40;
        } else {
            s.Marriages += 20;
        }
    }
    p.Game.GameFleks = Between(rng, 0, 4);
    p.Game.SevenFleks = Between(rng, 0, 3);
    constexpr double bases[] = {0.1, 0.25, 0.5, 1, 2};
    TBillPrices& prices = p.Game.Prices;
    prices.PriceBasis = bases[Between(rng, 0, 4)];
    prices.PriceOf100 = Between(rng, 2, 6);
    prices.PriceOfBetl = Between(rng, 3, 8);
    prices.PriceOfDurch = Between(rng, 6, 12);
    prices.PriceOf7 = Between(rng, 1, 4);
    prices.PriceOfQuiet7 = Between(rng, 1, 2);
    return p;
}

int TalonPoints(const TSolverPosition& dealt) {
    // The mask picks the fourth and eighth card of each suit, the ten and the ace, at 10 points
    // each.
    const TCardMask talon = ~(dealt.Hands[1] | dealt.Hands[2] | dealt.Hands[3]);
    return 10 * std::popcount(talon & 0x88888888u);
}

TEST(ScorerTest, EqualsTheBillOnRandomHands) {
    std::mt19937_64 rng(20240611);
    int mismatches = 0;
    std::string first;
    for (int hand = 0; hand < Hands; ++hand) {
        TSolverPosition p = RandomHand(rng);
        const TScorer scorer(p.Game, TalonPoints(p));
        const bool caught = !PlayRandom(p, 30, rng);
        const double total = ComputeBill(BillInputOf(p, caught)).Total;
        const double money = scorer.Money(scorer.FinalValue(p.Tricks, caught));
        // Powers of two for the basis multiply exactly.
        const double basis = p.Game.Prices.PriceBasis;
        const bool exact = basis != 0.1;
        // A tenth has no exact binary form, so with that basis the results may differ by rounding
        // in proportion to the bill; a bill of zero still has to match exactly.
        const bool same =
            exact ? money == total : std::fabs(money - total) <= 1e-9 * std::fabs(total);
        if (!same && mismatches++ == 0) {
            first = "hand " + std::to_string(hand) + " mode " +
                    std::to_string(p.Game.Mode.GetMode()) + ": scorer " + std::to_string(money) +
                    ", bill " + std::to_string(total);
        }
    }
    EXPECT_EQ(mismatches, 0) << first;
}

// The cases the random hands reach only now and then.
TEST(ScorerTest, EdgesOfTheBill) {
    TSolverGame g;
    g.Mode.SetMode(gm100);
    g.Declarer = 2;
    g.Trump = 2;
    g.Seats[2] = {40, true};
    // 70 points and the trump marriage make 110: one doubling of the hundred.
    EXPECT_EQ(TScorer(g, 0).GameValue(20), 2 * g.Prices.PriceOf100);
    // The talon's ten counts to the hundred but not to the tricks.
    EXPECT_EQ(TScorer(g, 10).GameValue(30), g.Prices.PriceOf100);

    g.Mode.SetMode(gmBetl);
    // Two fleks double the price twice, hence the 4 in both expectations; the sign turns on
    // whether the declarer was caught.
    g.GameFleks = 2;
    const TScorer betl(g, 0);
    EXPECT_EQ(betl.BadValue(true), -4 * g.Prices.PriceOfBetl);
    EXPECT_DOUBLE_EQ(betl.Money(betl.BadValue(false)), 4 * g.Prices.PriceOfBetl * 0.1);
}

}  // namespace
}  // namespace zolvar
