// Thousands of random deals through every decision of the bidding, in the
// order the game asks them: each answer is one the game can use, and the
// talon laid is that of the estimate run last, or the mended one.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "bidding/player.h"
#include "cards/pack.h"
#include "common/random.h"
#include "support/testrandom.h"

namespace zolvar {
namespace {

constexpr int Hatter = 2;

// Twelve cards for the hatter: in pack order, or (long) a long trump suit
// with tens and aces beside it, which forces trumps into the talon or leaves
// nothing the talon may take.
void DealHatter(TPlayer& seat, const TPack& pack, bool longTrumps, int trump) {
    if (!longTrumps) {
        for (int i = 1; i <= 12; ++i) seat.ReceiveCard(pack.Cards[i]);
        return;
    }
    int trumps = test::Random().Between(5, 8);
    int tensAces = test::Random().Between(3, 6);
    for (int i = 1; i <= CardCount && seat.Hand.Count < 12; ++i) {
        const TCardNo c = pack.Cards[i];
        if (CardSuit(c) == trump ? trumps-- > 0 : IsTenOrAce(c) && tensAces-- > 0) {
            seat.ReceiveCard(c);
        }
    }
    for (int i = 1; i <= CardCount && seat.Hand.Count < 12; ++i) {
        if (seat.Memory[pack.Cards[i]].Owner == 0) seat.ReceiveCard(pack.Cards[i]);
    }
}

// The next ten cards of the pack that nobody holds yet.
void DealDefender(TPlayer& seat, const TPack& pack, const TPlayer& a, const TPlayer& b) {
    for (int i = 1; i <= CardCount && seat.Hand.Count < 10; ++i) {
        const TCardNo c = pack.Cards[i];
        if (a.Memory[c].Owner == 0 && b.Memory[c].Owner == 0) seat.ReceiveCard(c);
    }
}

// The mend's rule, as a sort: cards that may be laid, ordered by trump
// power and suit, the seven of trumps after every other.
TCardNo WeakestByRule(const TPlayer& seat, const TCardMemory& memory, TCardNo trumpCard,
                      TCardNo other) {
    std::tuple<bool, int, int> best{true, 99, 99};
    TCardNo card = 0;
    for (TCardNo c = 1; c <= CardCount; ++c) {
        if (!memory.Holds(seat.Compass, c) || IsTenOrAce(c) || c == trumpCard || c == other) {
            continue;
        }
        const bool trumpSeven = CardSuit(c) == CardSuit(trumpCard) && CardRank(c) == rkSeven;
        const std::tuple<bool, int, int> key{trumpSeven, TrumpPower(CardRank(c)), CardSuit(c)};
        if (card == 0 || key < best) {
            best = key;
            card = c;
        }
    }
    return card;
}

struct TCounts {
    int mendedEmpty = 0;
    int mendedTrumpCard = 0;
    int badGames = 0;
    int trumpGames = 0;
    int spatna = 0;
};

// Lays the talon and checks it against the estimate's; trumpCard 0 in a bad
// game.
TTalonCards CheckTalon(TPlayer& seat, const TGameMode& mode, TCardNo trumpCard, TCounts& counts,
                       const std::string& at) {
    const TTalonCards est = seat.Est->Talon;
    const TCardMemory before = seat.Memory;
    const int handBefore = seat.Hand.Count;
    const TTalonCards cards = seat.ChooseTalon(mode, trumpCard);
    const bool trumpGame = mode.IsTrumpGame();

    EXPECT_NE(cards[1], 0) << at;
    EXPECT_NE(cards[2], 0) << at;
    EXPECT_NE(cards[1], cards[2]) << at;
    if (cards[1] == 0 || cards[2] == 0) return cards;
    int rankSum = 0;
    for (int i = 1; i <= 2; ++i) {
        const TCardNo c = cards[i];
        rankSum += CardRank(c);
        EXPECT_TRUE(before.Holds(seat.Compass, c)) << at << " lays " << CardToStr(c);
        EXPECT_EQ(seat.Memory[c].State, stInTalon) << at;
        EXPECT_FALSE(seat.Hand.Contains(c)) << at;
        if (trumpGame) {
            EXPECT_FALSE(IsTenOrAce(c)) << at << " lays " << CardToStr(c);
            EXPECT_NE(c, trumpCard) << at;
        }
        const bool mended = trumpGame && (est[i] == 0 || est[i] == trumpCard);
        if (!mended) {
            EXPECT_EQ(c, est[i]) << at << " slot " << i;
            continue;
        }
        ++(est[i] == 0 ? counts.mendedEmpty : counts.mendedTrumpCard);
        EXPECT_EQ(c, WeakestByRule(seat, before, trumpCard, cards[3 - i]))
            << at << " slot " << i << " mended to " << CardToStr(c);
    }
    EXPECT_EQ(seat.TalonRankSum, rankSum) << at;
    EXPECT_EQ(seat.Hand.Count, handBefore - 2) << at;
    return cards;
}

void CheckFlekAnswers(TPlayer& seat, const TGameMode& mode, TCardNo trumpCard, int declarer,
                      const std::string& at) {
    TGameFlek flek;
    flek.Round = test::Random().Between(1, 3);
    flek.GameFleks = test::Random().Between(0, 3);
    flek.SevenFleks = mode.Seven ? test::Random().Between(0, 3) : 0;
    flek.GameFlekFirst = test::Random().Between(0, 3);
    const bool canSeven = mode.Seven && test::Random().Between(0, 1) == 1;
    const bool canGame = test::Random().Between(0, 3) > 0;
    const TFlekAnswer a = seat.AnswerFlek(mode, trumpCard, canSeven, canGame, flek, declarer);
    EXPECT_TRUE(!a.FlekGame || canGame) << at;
    EXPECT_TRUE(!a.FlekSeven || canSeven) << at;
    const bool countered = mode.SevenAgainst || mode.HundredAgainst;
    EXPECT_TRUE(!countered || (!a.FlekGame && !a.FlekSeven)) << at;
    if (a.HundredAgainst) {
        EXPECT_TRUE(flek.Round == 1 && !mode.Hundred && !mode.HundredAgainst && !a.FlekGame) << at;
    }
    if (a.SevenAgainst) {
        EXPECT_TRUE(flek.Round == 1 && !mode.Seven && !mode.SevenAgainst && !a.FlekSeven) << at;
        EXPECT_TRUE(seat.HoldsCard(MakeCard(CardSuit(trumpCard), rkSeven))) << at;
    }
    // The marriages are those of the seat's memory.
    const int marriages = seat.Marriages;
    const bool trumpMarriage = seat.HasTrumpMarriage;
    seat.CountMarriages(trumpCard);
    EXPECT_EQ(seat.Marriages, marriages) << at;
    EXPECT_EQ(seat.HasTrumpMarriage, trumpMarriage) << at;
}

void CheckFlekBadAnswers(TPlayer& seat, const TGameMode& mode, int declarer,
                         const std::string& at) {
    TGameFlek flek;
    flek.Round = test::Random().Between(1, 3);
    flek.GameFleks = test::Random().Between(0, 2);
    const bool canFlek = test::Random().Between(0, 3) > 0;
    const TFlekBadAnswer a = seat.AnswerFlekBad(mode, declarer, canFlek, flek);
    EXPECT_TRUE(!a.Flek || canFlek) << at;
    if (a.TakeDurch) {
        EXPECT_TRUE(seat.Compass != declarer && mode.GetMode() == gmBetl && flek.Round == 1) << at;
        EXPECT_FALSE(a.Flek) << at;
    }
}

TEST(PlayerRandomTest, EveryDecisionGivesAnAnswerTheGameCanUse) {
    test::Random().Seed(770521);
    TPack pack{test::Random()};
    TCounts counts;
    TEst ref;
    for (int deal = 0; deal < 3000; ++deal) {
        const std::string at = "deal " + std::to_string(deal);
        pack.RandomOrder();
        TPlayer hatter(Hatter, test::Random());
        TPlayer first(NextCompass(Hatter), test::Random());
        TPlayer second(NextCompass(NextCompass(Hatter)), test::Random());

        // Trump: ChooseTrump, or a card of a long suit dealt for it.
        const bool longTrumps = deal % 3 == 2;
        const int longSuit = test::Random().Between(1, 4);
        DealHatter(hatter, pack, longTrumps, longSuit);
        TCardNo trumpCard = hatter.ChooseTrump();
        if (longTrumps) {
            do {
                trumpCard = hatter.Hand.Get(test::Random().Between(1, 12));
            } while (CardSuit(trumpCard) != longSuit);
        }
        ASSERT_TRUE(hatter.HoldsCard(trumpCard)) << at;
        ASSERT_TRUE(hatter.Hand.Contains(trumpCard)) << at;
        hatter.Hand.Remove(trumpCard);
        const int trump = CardSuit(trumpCard);

        // The game, and the talon of the estimate it ran last.
        bool pay = false;
        const TModeCode code = hatter.ChooseGame(TGameMode{}, trumpCard, pay);
        ASSERT_GE(code, gmGame) << at;
        ASSERT_LE(code, gmDurch) << at;
        EXPECT_TRUE(!pay || code == gmGame) << at;
        ref.Setup(hatter.Memory, gmGame, trump);
        ref.EstGoodAttack(2);
        EXPECT_EQ(hatter.Marriages, ref.MarriagePoints()) << at;
        EXPECT_EQ(hatter.HasTrumpMarriage, ref.TrumpMarriage()) << at;
        if (code == gmDurch) ref.EstDurch(2);
        if (code == gmBetl) ref.EstBetl(2);
        EXPECT_EQ(hatter.Est->Talon, ref.Talon) << at << " mode " << code;

        TGameMode mode;
        mode.SetMode(code);
        mode.Pay = pay;
        if (!mode.IsTrumpGame()) hatter.ReceiveCard(trumpCard);
        const TTalonCards talon = CheckTalon(hatter, mode, trumpCard, counts, at + " hatter");

        DealDefender(first, pack, hatter, second);
        DealDefender(second, pack, hatter, first);
        if (!mode.IsTrumpGame()) {
            ++counts.badGames;
            for (TPlayer* seat : {&first, &second, &hatter}) {
                CheckFlekBadAnswers(*seat, mode, Hatter, at + " bad flek");
            }
            continue;
        }
        ++counts.trumpGames;

        // The suit question; a "Špatná" takes the talon for a bad game.
        TPlayer* taker = nullptr;
        for (TPlayer* seat : {&first, &second}) {
            if (!seat->AnswerSuit()) {
                taker = seat;
                break;
            }
        }
        if (taker != nullptr) {
            ++counts.spatna;
            hatter.ForgetTalon();
            taker->TakeCard(talon[1]);
            taker->TakeCard(talon[2]);
            const TModeCode bad = taker->ChooseBadGame(mode);
            ASSERT_TRUE(bad == gmBetl || bad == gmDurch) << at;
            ref.Setup(taker->Memory, bad, 0);
            if (bad == gmBetl) {
                ref.EstBetl(2);
            } else {
                ref.EstDurch(2);
            }
            EXPECT_EQ(taker->Est->Talon, ref.Talon) << at << " bad game " << bad;
            TGameMode badMode;
            badMode.SetMode(bad);
            CheckTalon(*taker, badMode, 0, counts, at + " taker");
            for (TPlayer* seat : {&first, &second, &hatter}) {
                CheckFlekBadAnswers(*seat, badMode, taker->Compass, at + " bad flek");
            }
            continue;
        }

        // The question rounds of the trump game.
        mode.SevenAgainst = test::Random().Between(0, 7) == 0;
        mode.HundredAgainst = test::Random().Between(0, 7) == 0;
        for (TPlayer* seat : {&first, &second, &hatter}) {
            CheckFlekAnswers(*seat, mode, trumpCard, Hatter, at + " flek");
        }
    }
    // The deals reach every path: both mends, bad games by the hatter and
    // by a defender, and trump games played.
    EXPECT_GT(counts.mendedEmpty, 0);
    EXPECT_GT(counts.mendedTrumpCard, 0);
    EXPECT_GT(counts.badGames, 0);
    EXPECT_GT(counts.spatna, 0);
    EXPECT_GT(counts.trumpGames, 0);
}

}  // namespace
}  // namespace zolvar
