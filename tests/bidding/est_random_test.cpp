// Thousands of random hands through every estimate: each finishes without
// allocating, and lays only cards the hand holds, each once, with the rules
// on tens, aces and trumps of a trump game.

#include <gtest/gtest.h>

#include <string>

#include "bidding/est.h"
#include "cards/gamemode.h"
#include "cards/pack.h"
#include "common/random.h"
#include "support/alloccount.h"
#include "support/testrandom.h"

namespace zolvar {
namespace {

constexpr int Seat = 2;

struct TDeal {
    TCardMemory memory;
    int held = 0;
};

// 12 cards held, or 10 held and two laid in the own talon, or 10 held and a
// few cards played by the others; or a long trump suit with tens and aces
// beside it, which forces trumps into the talon.
TDeal RandomDeal(TPack& pack, int kind, int trump) {
    pack.RandomOrder();
    TDeal deal;
    if (kind == 3) {
        int trumps = test::Random().Between(5, 8);
        int tensAces = test::Random().Between(2, 6);
        for (int i = 1; i <= CardCount && deal.held < 12; ++i) {
            const TCardNo c = pack.Cards[i];
            const bool take = CardSuit(c) == trump ? trumps-- > 0 : IsTenOrAce(c) && tensAces-- > 0;
            if (!take) continue;
            deal.memory.Remember(c, Seat, stInHand);
            ++deal.held;
        }
        for (int i = 1; i <= CardCount && deal.held < 12; ++i) {
            const TCardNo c = pack.Cards[i];
            if (deal.memory[c].Owner != 0) continue;
            deal.memory.Remember(c, Seat, stInHand);
            ++deal.held;
        }
        return deal;
    }
    const int held = kind == 0 ? 12 : 10;
    for (int i = 1; i <= held; ++i) deal.memory.Remember(pack.Cards[i], Seat, stInHand);
    deal.held = held;
    if (kind == 1) {
        deal.memory.Remember(pack.Cards[11], Seat, stInTalon);
        deal.memory.Remember(pack.Cards[12], Seat, stInTalon);
    } else if (kind == 2) {
        for (int i = 11; i <= 10 + test::Random().Between(0, 6); ++i) {
            deal.memory.Remember(pack.Cards[i], test::Random().Between(0, 1) ? 1 : 3, stInTrick);
        }
    }
    return deal;
}

int CountsSum(const TEst& est) {
    int sum = 0;
    for (int s = 1; s <= SuitCount; ++s) sum += est.Suit(s).Count;
    return sum;
}

// The talon's cards are held, distinct, at most n; returns how many there are.
int CheckTalon(const TEst& est, const TDeal& deal, int n, const std::string& label) {
    int laid = 0;
    for (int i = 1; i <= 2; ++i) {
        const TCardNo c = est.Talon[i];
        if (c == 0) continue;
        ++laid;
        EXPECT_TRUE(deal.memory.Holds(Seat, c)) << label << " lays " << CardToStr(c);
    }
    if (est.Talon[1] != 0) {
        EXPECT_NE(est.Talon[1], est.Talon[2]) << label;
    }
    EXPECT_LE(laid, n) << label;
    EXPECT_EQ(CountsSum(est), deal.held - laid) << label;
    return laid;
}

TEST(EstRandomTest, EveryEstimateLaysHeldCardsByTheRules) {
    test::Random().Seed(20240607);
    TPack pack{test::Random()};
    TEst est;
    int emptyTrumpTalons = 0;
    int trumpDiscards = 0;
    for (int deal_no = 0; deal_no < 4000; ++deal_no) {
        const int trump = test::Random().Between(1, 4);
        const TDeal deal = RandomDeal(pack, deal_no % 4, trump);
        const std::string label = "deal " + std::to_string(deal_no);

        for (int n = 0; n <= 2; ++n) {
            const std::string at = label + " n=" + std::to_string(n);
            est.Setup(deal.memory, gmBetl, 0);
            long before = test::AllocationCount();
            const int betl = est.EstBetl(n);
            EXPECT_EQ(test::AllocationCount(), before) << at;
            EXPECT_GE(betl, 0) << at;
            CheckTalon(est, deal, n, at + " betl");
            if (est.BetlStart != 0) {
                EXPECT_TRUE(deal.memory.Holds(Seat, est.BetlStart)) << at;
                EXPECT_NE(est.BetlStart, est.Talon[1]) << at;
                EXPECT_NE(est.BetlStart, est.Talon[2]) << at;
            }

            before = test::AllocationCount();
            const int durch = est.EstDurch(n);
            EXPECT_EQ(test::AllocationCount(), before) << at;
            EXPECT_GE(durch, 0) << at;
            CheckTalon(est, deal, n, at + " durch");

            est.Setup(deal.memory, gmGame, trump);
            const int x = 12 - est.TrumpCount() - est.TotalTensAces();
            before = test::AllocationCount();
            est.EstGoodAttack(n);
            EXPECT_EQ(test::AllocationCount(), before) << at;
            const int laid = CheckTalon(est, deal, n, at + " attack");
            int trumps = 0;
            for (int i = 1; i <= 2; ++i) {
                const TCardNo c = est.Talon[i];
                if (c == 0) continue;
                EXPECT_FALSE(IsTenOrAce(c)) << at << " lays " << CardToStr(c);
                if (CardSuit(c) == trump) ++trumps;
            }
            // Trumps go only as many as the tens and aces force, and exactly
            // that many when the talon is full.
            const int forced = x < 0 ? -x : 0;
            EXPECT_LE(trumps, forced) << at;
            if (laid == 2) {
                EXPECT_EQ(trumps, forced) << at;
            }
            if (n == 2 && laid < 2) ++emptyTrumpTalons;
            trumpDiscards += trumps;
            EXPECT_GE(est.GoodResult, -100) << at;
            EXPECT_TRUE(est.Pts100 == 0 ||
                        (est.Pts100 >= 70 && est.Pts100 <= 100 && est.Pts100 % 10 == 0))
                << at;
            EXPECT_TRUE(est.Pts7 == 0 || est.Pts7 == 70 || est.Pts7 == 100) << at;
        }

        est.Setup(deal.memory, gmGame, trump);
        const long before = test::AllocationCount();
        est.EstGoodDefence();
        EXPECT_EQ(test::AllocationCount(), before) << label;
        EXPECT_EQ(CheckTalon(est, deal, 0, label + " defence"), 0);
        EXPECT_TRUE(est.Pts100 == 0 || est.Pts100 == 80) << label;
        EXPECT_TRUE(est.Pts7 == 0 || est.Pts7 == 70 || est.Pts7 == 80 || est.Pts7 == 100) << label;
    }
    // The random hands reach the rare paths too: trumps laid aside, and a
    // trump game's talon left short.
    EXPECT_GT(trumpDiscards, 0);
    EXPECT_GT(emptyTrumpTalons, 0);
}

}  // namespace
}  // namespace zolvar
