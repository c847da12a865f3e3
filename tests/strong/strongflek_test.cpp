// The strong level's answers in a trump game's flek rounds: always an answer
// the rules allow, the same for the same situation, and deals weighed by how
// well they fit the game announced and the answers given before.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>

#include "bidding/flekrounds.h"
#include "strong/strongbid.h"
#include "support/dealtseats.h"

namespace zolvar {
namespace {

#ifdef NDEBUG
constexpr int FlekHands = 120;
#else
constexpr int FlekHands = 16;  // the sanitizer build is many times slower
#endif

// A table of standard seats up to one seat's turn in the flek rounds of the
// trump game its standard hatter announces; Ready is false when the hatter
// chose a bad game, a defender said "Špatná" or the rounds ended first.
struct TQuestions {
    std::array<std::unique_ptr<TPlayer>, 4> Seats;
    int Declarer = 0;
    TCardNo TrumpCard = 0;
    TGameMode Mode;
    TGameFlek Flek;
    TFlekTurn May;
    int Turn = 0;
    std::vector<TFlekStep> Steps;
    TSampledDeal Truth;
    bool Ready = false;

    TPlayer& Seat(int compass) { return *Seats[static_cast<std::size_t>(compass)]; }

    // answers: how many answers the seats give before the turn asked for.
    TQuestions(std::mt19937_64& g, int hatter, int answers) : Declarer(hatter) {
        Seats = test::DealtSeats(g, hatter);
        TPlayer& declarer = Seat(hatter);
        TrumpCard = declarer.ChooseTrump();
        const TStrongBid bid = declarer.StandardBid(TGameMode{}, TrumpCard);
        if (bid.Mode > gm107) return;
        Mode.SetMode(bid.Mode);
        Flek.SevenOpen = Mode.Seven;
        declarer.Hand.Remove(TrumpCard);
        for (std::size_t i = 1; i <= 2; ++i) {
            declarer.Hand.Remove(bid.Talon[i]);
            declarer.Memory[bid.Talon[i]].State = stInTalon;
        }
        for (int seat = NextCompass(hatter); seat != hatter; seat = NextCompass(seat)) {
            if (!Seat(seat).AnswerSuit()) return;
        }
        for (int seat = 1; seat <= SeatCount; ++seat)
            Truth.Hands[static_cast<std::size_t>(seat)] = MaskOf(Seat(seat).Hand);
        Truth.Hands[static_cast<std::size_t>(hatter)] |= CardBit(TrumpCard);
        Truth.Talon = TalonMask(bid.Talon);
        Turn = hatter;
        for (int n = 0;; ++n) {
            Turn = NextCompass(Turn);
            May = BeginGoodTurn(Flek, Turn, hatter);
            if (n == answers) break;
            const TFlekAnswer answer = Seat(Turn).AnswerFlek(Mode, TrumpCard, May.CanFlekSeven,
                                                             May.CanFlekGame, Flek, hatter);
            Steps.push_back({Turn, answer});
            if (ApplyGoodAnswer(Flek, Mode, Turn, hatter, answer)) return;
        }
        Ready = true;
    }

    TFlekSituation Situation() {
        return Seat(Turn).FlekSituation(Mode, TrumpCard, Flek, May.CanFlekSeven, May.CanFlekGame,
                                        Declarer, Steps);
    }
    TFlekAnswer Standard() {
        return Seat(Turn).AnswerFlek(Mode, TrumpCard, May.CanFlekSeven, May.CanFlekGame, Flek,
                                     Declarer);
    }
};

// Every answer keeps to the rules of the rounds, the same situation gives the
// same answer, and a stop flag gives the standard one.
TEST(StrongFlekTest, EveryAnswerIsAllowedAndTheSameForTheSameSituation) {
    std::mt19937_64 g(31);
    int asked = 0;
    for (int hand = 0; hand < FlekHands; ++hand) {
        TQuestions q(g, hand % SeatCount + 1, hand % 4);
        if (!q.Ready) continue;
        const TFlekSituation s = q.Situation();
        const TFlekAnswer standard = q.Standard();
        TStrongPlayer strong;
        TStrongBidder one(strong.Solver(), true);
        TStrongBidder two(strong.Solver(), true);
        const TFlekAnswer a = one.ChooseFlek(s, standard, 12);
        EXPECT_EQ(two.ChooseFlek(s, standard, 12), a) << "hand " << hand;
        EXPECT_TRUE(!a.FlekGame || s.CanFlekGame) << "hand " << hand;
        EXPECT_TRUE(!a.FlekSeven || s.CanFlekSeven) << "hand " << hand;
        EXPECT_FALSE(a.FlekGame && a.HundredAgainst);
        EXPECT_FALSE(a.FlekSeven && a.SevenAgainst);
        const bool firstRound = s.Flek.Round == 1 && s.Seat != s.Declarer;
        EXPECT_TRUE(!a.HundredAgainst || (firstRound && !s.Mode.Hundred)) << "hand " << hand;
        EXPECT_TRUE(!a.SevenAgainst ||
                    (firstRound && !s.Mode.Seven &&
                     q.Seat(q.Turn).HoldsCard(MakeCard(CardSuit(q.TrumpCard), rkSeven))))
            << "hand " << hand;
        // No doubling past a "Re" that the standard answer would not give,
        // and a plain game nobody doubled yet is played as standard decides.
        EXPECT_TRUE(!a.FlekGame || standard.FlekGame || s.Flek.GameFleks < 2) << "hand " << hand;
        if (s.Seat != s.Declarer && s.Mode.GetMode() == gmGame && s.Flek.GameFleks == 0 &&
            !s.Mode.HundredAgainst && !s.Mode.SevenAgainst) {
            EXPECT_EQ(a, standard) << "hand " << hand;
        }
        const std::atomic<bool> stop{true};
        EXPECT_EQ(one.ChooseFlek(s, standard, 12, &stop), standard);
        ++asked;
    }
    EXPECT_GT(asked, FlekHands / 4);
}

// With the seats answering as standard, the true deal fits everything the
// seat on turn saw (the hatter's game, both defenders' "Dobrá" and every
// answer before) and keeps its talon. Every deal keeps the hatter's twelve
// cards, split as a standard hatter lays them where they fit his game, and
// most fit less than the truth.
TEST(StrongFlekTest, TheTrueDealFitsTheGameAndTheAnswersBefore) {
    std::mt19937_64 g(17);
    int checked = 0;
    int dealt = 0;
    int lighter = 0;
    for (int hand = 0; hand < FlekHands; ++hand) {
        TQuestions q(g, hand % SeatCount + 1, 1 + hand % 3);
        if (!q.Ready) continue;
        const TFlekSituation s = q.Situation();
        TStrongPlayer strong;
        TStrongBidder bidder(strong.Solver(), true);
        bool fits = false;
        TSampledDeal truth = q.Truth;
        EXPECT_DOUBLE_EQ(bidder.FlekWeight(s, truth, fits), 1.0) << "hand " << hand;
        EXPECT_TRUE(fits) << "hand " << hand;
        EXPECT_EQ(truth.Talon, q.Truth.Talon) << "hand " << hand;
        EXPECT_EQ(truth.Hands, q.Truth.Hands) << "hand " << hand;
        // Another answer before it, and the truth no longer fits.
        TFlekSituation other = s;
        TFlekAnswer& first = other.Steps.front().Answer;
        if (other.Steps.front().Turn != s.Seat) {
            first.FlekGame = !first.FlekGame;
            truth = q.Truth;
            EXPECT_LT(bidder.FlekWeight(other, truth, fits), 1.0) << "hand " << hand;
        }
        ++checked;
        // Most other deals of the unseen cards fit less.
        const TTricks none;
        const TDealSampler sampler(ViewKnowledge(FlekView(s, none)));
        TSampledDeal deal;
        for (int i = 0; i < 10; ++i) {
            ASSERT_TRUE(sampler.Sample(g, deal));
            ++dealt;
            const TCardMask twelve = deal.Hands[static_cast<std::size_t>(s.Declarer)] | deal.Talon;
            if (bidder.FlekWeight(s, deal, fits) < 1.0) ++lighter;
            // The hatter keeps his twelve cards, split as he would lay them.
            EXPECT_EQ(deal.Hands[static_cast<std::size_t>(s.Declarer)] | deal.Talon, twelve);
            EXPECT_EQ(std::popcount(deal.Talon), 2);
            EXPECT_EQ(deal.Talon & CardBit(q.TrumpCard), 0u);
        }
    }
    EXPECT_GT(lighter, dealt / 2);
    EXPECT_GT(checked, FlekHands / 4);
}

}  // namespace
}  // namespace zolvar
