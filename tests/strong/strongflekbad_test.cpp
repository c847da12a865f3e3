// The strong level's answers in the flek rounds of a betl the hatter
// announced: always an answer the rules allow, the same for the same
// situation, and deals weighed by whether a standard hatter would announce
// the game with his cards of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "bidding/flekrounds.h"
#include "strong/strongbid.h"
#include "support/dealtseats.h"

namespace zolvar {
namespace {

#ifdef NDEBUG
constexpr int BadHands = 600;
#else
constexpr int BadHands = 120;  // the sanitizer build is many times slower
#endif
// Few deals give a hatter's betl or durch with the rounds
// still open at the turn asked for.
constexpr int BadEnough = BadHands / 60;

// A table of standard seats up to one seat's turn in the flek rounds of the
// betl or durch its standard hatter announces; Ready is false when he
// announced a trump game, or the rounds ended or a betl was taken over first.
struct TBadQuestions {
    std::array<std::unique_ptr<TPlayer>, 4> Seats;
    int Declarer = 0;
    TGameMode Mode;
    TGameFlek Flek;
    bool CanFlek = false;
    int Turn = 0;
    std::vector<TFlekBadStep> Steps;
    TSampledDeal Truth;
    bool Ready = false;

    TPlayer& Seat(int compass) { return *Seats[static_cast<std::size_t>(compass)]; }

    // answers: how many answers the seats give before the turn asked for.
    TBadQuestions(std::mt19937_64& g, int hatter, int answers) : Declarer(hatter) {
        Seats = test::DealtSeats(g, hatter);
        TPlayer& declarer = Seat(hatter);
        const TStrongBid bid = declarer.StandardBid(TGameMode{}, declarer.ChooseTrump());
        if (bid.Mode != gmBetl && bid.Mode != gmDurch) return;
        Mode.SetMode(bid.Mode);
        declarer.ChooseTalon(Mode, 0);
        for (int seat = 1; seat <= SeatCount; ++seat)
            Truth.Hands[static_cast<std::size_t>(seat)] = MaskOf(Seat(seat).Hand);
        Truth.Talon = TalonMask(bid.Talon);
        Turn = hatter;
        for (int n = 0;; ++n) {
            Turn = NextCompass(Turn);
            CanFlek = BeginBadTurn(Flek, Turn, hatter);
            if (n == answers) break;
            const TFlekBadAnswer answer = Seat(Turn).AnswerFlekBad(Mode, hatter, CanFlek, Flek);
            Steps.push_back({Turn, answer});
            if (ApplyBadAnswer(Flek, Turn, hatter, answer) || answer.TakeDurch) return;
        }
        Ready = true;
    }

    TFlekBadSituation Situation() {
        return Seat(Turn).FlekBadSituation(Mode, Flek, CanFlek, Declarer, true, Steps);
    }
    TFlekBadAnswer Standard() { return Seat(Turn).AnswerFlekBad(Mode, Declarer, CanFlek, Flek); }
};

// Every answer keeps to the rules of the rounds, the same situation gives
// the same answer, and a stop flag, a durch or a game that was not the
// hatter's own gives the standard one.
TEST(StrongFlekBadTest, EveryAnswerIsAllowedAndTheSameForTheSameSituation) {
    std::mt19937_64 g(43);
    int asked = 0;
    int changed = 0;
    for (int hand = 0; hand < BadHands; ++hand) {
        TBadQuestions q(g, hand % SeatCount + 1, hand % 3);
        if (!q.Ready) continue;
        const TFlekBadSituation s = q.Situation();
        const TFlekBadAnswer standard = q.Standard();
        TStrongPlayer strong;
        TStrongBidder one(strong.Solver(), true);
        TStrongBidder two(strong.Solver(), true);
        const TFlekBadAnswer a = one.ChooseFlekBad(s, standard, 16);
        EXPECT_EQ(two.ChooseFlekBad(s, standard, 16), a) << "hand " << hand;
        EXPECT_TRUE(!a.Flek || s.CanFlek) << "hand " << hand;
        EXPECT_EQ(a.TakeDurch, standard.TakeDurch) << "hand " << hand;
        // A take-over and a durch's answers stay standard.
        if (standard.TakeDurch || s.Mode.Durch) {
            EXPECT_EQ(a, standard) << "hand " << hand;
        }
        // No doubling past a "Re" that the standard answer would not give.
        EXPECT_TRUE(!a.Flek || standard.Flek || s.Flek.GameFleks < 2) << "hand " << hand;
        if (!(a == standard)) ++changed;
        const std::atomic<bool> stop{true};
        EXPECT_EQ(one.ChooseFlekBad(s, standard, 16, &stop), standard);
        TFlekBadSituation takenOver = s;
        takenOver.HattersOwn = false;
        EXPECT_EQ(one.ChooseFlekBad(takenOver, standard, 16), standard);
        ++asked;
    }
    EXPECT_GT(asked, BadEnough);
    EXPECT_GT(changed, 0);
}

// With the seats answering as standard, the true deal fits what the seat on
// turn saw whenever the trump card drawn for the hatter leads him to the
// same game, and then keeps its talon; most other deals of the unseen cards fit less.
TEST(StrongFlekBadTest, TheTrueDealFitsTheGameTheTalonAndTheAnswersBefore) {
    std::mt19937_64 g(19);
    std::mt19937_64 orders(5);
    int checked = 0;
    int fitted = 0;
    int dealt = 0;
    int lighter = 0;
    for (int hand = 0; hand < BadHands; ++hand) {
        TBadQuestions q(g, hand % SeatCount + 1, 1 + hand % 2);
        if (!q.Ready || q.Turn == q.Declarer) continue;
        const TFlekBadSituation s = q.Situation();
        TStrongPlayer strong;
        TStrongBidder bidder(strong.Solver(), true);
        bool fits = false;
        TSampledDeal truth = q.Truth;
        const double weight = bidder.FlekBadWeight(s, truth, orders, fits);
        ++checked;
        if (fits) {
            ++fitted;
            EXPECT_DOUBLE_EQ(weight, 1.0) << "hand " << hand;
            EXPECT_EQ(truth.Talon, q.Truth.Talon) << "hand " << hand;
            EXPECT_EQ(truth.Hands, q.Truth.Hands) << "hand " << hand;
            // Another answer before it, and the truth fits less.
            TFlekBadSituation other = s;
            TFlekBadAnswer& first = other.Steps.front().Answer;
            first.Flek = !first.Flek;
            truth = q.Truth;
            bool again = false;
            const double less = bidder.FlekBadWeight(other, truth, orders, again);
            if (again) {
                EXPECT_LT(less, 1.0) << "hand " << hand;
            }
        }
        const TTricks none;
        const TDealSampler sampler(ViewKnowledge(FlekBadView(s, none)));
        TSampledDeal deal;
        for (int i = 0; i < 10; ++i) {
            ASSERT_TRUE(sampler.Sample(g, deal));
            ++dealt;
            if (bidder.FlekBadWeight(s, deal, orders, fits) < 1.0) ++lighter;
        }
    }
    EXPECT_GT(checked, BadEnough);
    EXPECT_GT(fitted, checked / 2);
    EXPECT_GT(lighter, dealt * 3 / 4);
}

}  // namespace
}  // namespace zolvar
