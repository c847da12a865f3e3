// The strong level's card: always a legal card, the same card for the same
// situation, and deals weighed by how well they fit the cards the standard
// players laid.

#include "strong/rolloutplayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "bidding/flekrounds.h"
#include "bidding/player.h"
#include "strong/bidmodel.h"
#include "strong/playedhand.h"
#include "strong/playout.h"

namespace zolvar {
namespace {

using test::TPlayedHand;
using test::ViewOf;

int TurnOf(const TPlayedHand& h) {
    const TTricks& t = h.Tricks;
    if (t.Position != 1) return NextCompass(t.Current().Entries[t.Current().Count].Compass);
    return t.Count == 0 ? h.Declarer : t.WinnerOf(t.Count);
}

#ifdef NDEBUG
constexpr int HandsPerMode = 1000;
#else
constexpr int HandsPerMode = 40;  // the sanitizer build is many times slower
#endif

// One seat plays strong, in turn each seat of the table; the others lay
// random legal cards, so that every kind of situation comes its way.
class RolloutPlayerModeTest : public testing::TestWithParam<TModeCode> {};

TEST_P(RolloutPlayerModeTest, EveryCardLaidIsLegal) {
    const TModeCode mode = GetParam();
    TStrongPlayer strong;
    strong.SampleLimit = 1;
    TRolloutPlayer rollout(strong, false);
    std::mt19937_64 g(21 + static_cast<unsigned>(mode));
    int cards = 0;
    for (int hand = 0; hand < HandsPerMode; ++hand) {
        const int strongSeat = hand % SeatCount + 1;
        const TPlayedHand h = test::PlayHand(
            g, 30,
            [&](const TPlayedHand& played, int turn, const TLegalMoves& legal) {
                if (turn != strongSeat) return legal.Get(test::Draw(g, 1, legal.Count));
                const TCardNo card = rollout.Choose(ViewOf(played, turn), legal.Get(1));
                EXPECT_TRUE(legal.Contains(card)) << "hand " << hand << " card " << card;
                ++cards;
                return legal.Contains(card) ? card : legal.Get(1);
            },
            mode);
        ASSERT_FALSE(HasFailure()) << "hand " << hand;
        ASSERT_GE(h.Plays.size(), 3u);
    }
    EXPECT_GE(cards, HandsPerMode);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, RolloutPlayerModeTest,
                         testing::Values(gmGame, gm7, gm100, gm107, gmBetl, gmDurch));

TEST(RolloutPlayerTest, TheSameSituationGivesTheSameCardAndAStopTheStandardOne) {
    std::mt19937_64 g(5);
    int differed = 0;
    for (int round = 0; round < 30; ++round) {
        const TPlayedHand h = test::PlayHand(g, test::Draw(g, 0, 20));
        const int seat = TurnOf(h);
        TLegalMoves legal(seat);
        legal.Compute(h.Memory[seat], h.Mode, h.Tricks, h.Declarer, h.Trump);
        if (legal.Count < 2) continue;
        const TSeatView view = ViewOf(h, seat);
        TStrongPlayer strongOne, strongTwo;
        strongOne.SampleLimit = strongTwo.SampleLimit = 6;
        TRolloutPlayer one(strongOne, false), two(strongTwo, false);
        const TCardNo standard = legal.Get(legal.Count);
        const TCardNo card = one.Choose(view, standard);
        EXPECT_EQ(card, two.Choose(view, standard)) << "round " << round;
        differed += card != standard;
        const std::atomic<bool> stop{true};
        EXPECT_EQ(one.Choose(view, standard, &stop), standard) << "round " << round;
    }
    EXPECT_GT(differed, 0);
}

// The true deal weighs 1 from the seat's view; how many of ten deals drawn
// as it could see them weigh less.
int LighterThanTheTruth(const TSeatView& view, const TSampledDeal& truth, bool deterministic,
                        std::mt19937_64& g, int round) {
    TStrongPlayer strong;
    TRolloutPlayer rollout(strong, deterministic);
    EXPECT_EQ(rollout.SeatDeal(view, truth), 1.0) << "round " << round;
    const TDealSampler sampler(ViewKnowledge(view));
    TSampledDeal deal;
    int lighter = 0;
    for (int i = 0; i < 10 && sampler.Sample(g, deal); ++i) {
        const double weight = rollout.SeatDeal(view, deal);
        EXPECT_GT(weight, 0.0);
        lighter += weight < 1.0;
    }
    return lighter;
}

// Standard players with the table's memories lay every card of a hand; the
// cards laid were theirs to choose in the true deal, and other deals fit
// them less well.
TEST(RolloutPlayerTest, TheTrueDealFitsTheCardsTheStandardPlayersLaid) {
    std::mt19937_64 g(17);
    TRandom random;
    random.SetDeterministicChoice(true);
    int weighed = 0;
    int lighter = 0;
    for (int round = 0; round < 120; ++round) {
        std::array<std::unique_ptr<TPlayer>, 4> seats;
        TSeatRefs refs{};
        std::size_t laid = 0;
        const auto seat = [&](int compass) -> TPlayer& {
            return *refs[static_cast<std::size_t>(compass)];
        };
        const TPlayedHand h = test::PlayHand(
            g, test::Draw(g, 1, 26), [&](const TPlayedHand& played, int turn, const TLegalMoves&) {
                if (played.Plays.empty()) {
                    // The table deals: each seat its cards, the declarer his talon.
                    for (int s = 1; s <= SeatCount; ++s) {
                        seats[static_cast<std::size_t>(s)] = std::make_unique<TPlayer>(s, random);
                        refs[static_cast<std::size_t>(s)] =
                            seats[static_cast<std::size_t>(s)].get();
                        for (TCardNo c = 1; c <= CardCount; ++c) {
                            if (played.Hands[s] & CardBit(c)) seat(s).ReceiveCard(c);
                        }
                    }
                    for (TCardNo c = 1; c <= CardCount; ++c) {
                        if (played.Talon & CardBit(c))
                            seat(played.Declarer).Remember(c, played.Declarer, stInTalon);
                    }
                }
                for (; laid < played.Plays.size(); ++laid) {
                    const test::TPlay& p = played.Plays[laid];
                    LayCard(refs, played.Mode, p.Compass, p.Card);
                }
                const TCardNo trumpCard = played.TrumpGame() ? played.TrumpCard : 0;
                return seat(turn).ChooseCard(played.Mode, trumpCard, played.Tricks, {},
                                             played.Declarer);
            });
        if (h.Plays.size() < 4) continue;
        for (; laid < h.Plays.size(); ++laid)
            LayCard(refs, h.Mode, h.Plays[laid].Compass, h.Plays[laid].Card);
        const int on = TurnOf(h);
        // A defender of a trump game weighs the hatter's bid too, which these
        // random games do not follow; the next test has it.
        if (h.TrumpGame() && on != h.Declarer) continue;
        const TSeatView view = ViewOf(h, on, &seat(on).Memory);
        lighter += LighterThanTheTruth(view, h.Truth(), true, g, round);
        ++weighed;
    }
    EXPECT_GT(weighed, 30);
    EXPECT_GT(lighter, 0);
}

// Against a standard hatter the deal fits the game he announced and the talon
// he laid: the true deal in full, other deals of the unseen cards often not.
TEST(RolloutPlayerTest, AgainstAStandardHatterTheTrueDealFitsHisBid) {
    std::mt19937_64 g(23);
    TRandom random;
    int weighed = 0;
    int lighter = 0;
    for (int round = 0; round < 60; ++round) {
        std::array<TCardNo, CardCount> pack{};
        for (int i = 0; i < CardCount; ++i) pack[static_cast<std::size_t>(i)] = i + 1;
        std::shuffle(pack.begin(), pack.end(), g);
        const int declarer = test::Draw(g, 1, 3);
        TPlayer hatter(declarer, random);
        for (int i = 0; i < 12; ++i) hatter.ReceiveCard(pack[static_cast<std::size_t>(i)]);
        const TCardNo trumpCard = hatter.ChooseTrump();
        const TStrongBid bid = hatter.StandardBid(TGameMode{}, trumpCard);
        if (bid.Mode > gm107) continue;
        TPlayedHand h;
        h.Mode.SetMode(bid.Mode);
        h.Declarer = declarer;
        h.TrumpCard = trumpCard;
        h.Trump = CardSuit(trumpCard);
        h.Talon = CardBit(bid.Talon[1]) | CardBit(bid.Talon[2]);
        for (int i = 0; i < 12; ++i)
            h.Hands[declarer] |= CardBit(pack[static_cast<std::size_t>(i)]);
        h.Hands[declarer] &= ~h.Talon;
        const int defender = NextCompass(declarer);
        for (int i = 12; i < 22; ++i)
            h.Hands[defender] |= CardBit(pack[static_cast<std::size_t>(i)]);
        for (int i = 22; i < 32; ++i)
            h.Hands[NextCompass(defender)] |= CardBit(pack[static_cast<std::size_t>(i)]);
        const TCardMemory memory = test::Holding(defender, h.Hands[defender]);
        const TSeatView view = ViewOf(h, defender, &memory);
        lighter += LighterThanTheTruth(view, h.Truth(), false, g, round);
        ++weighed;
    }
    EXPECT_GT(weighed, 20);
    EXPECT_GT(lighter, weighed);
}

// Against a trump game, a deal drawn whose twelve cards a standard hatter
// would announce the game with takes the talon he would lay, where what was
// played allows it: the re-split deal still fits every card laid, keeps the
// hatter's twelve cards and the other hands, and weighs as if its talon had
// been drawn so; before the first card it weighed a talon missed less.
TEST(RolloutPlayerTest, AgainstATrumpGameAFittingDealTakesTheHattersTalon) {
    std::mt19937_64 g(31);
    int resplit = 0;
    int kept = 0;
    int before = 0;
    for (int round = 0; round < 80; ++round) {
        const int plays = round % 4 == 0 ? 0 : test::Draw(g, 1, 18);
        const TPlayedHand h = test::PlayHand(g, plays, nullptr, gmGame);
        const int defender = NextCompass(h.Declarer);
        const TSeatView view = ViewOf(h, defender);
        const TSeatKnowledge knowledge = ViewKnowledge(view);
        const TDealSampler sampler(knowledge);
        TStrongPlayer strong;
        // Standard players that draw no lots weigh a deal the same each time.
        TRolloutPlayer rollout(strong, true);
        const std::size_t declarer = static_cast<std::size_t>(h.Declarer);
        TSampledDeal deal;
        for (int i = 0; i < 20 && sampler.Sample(g, deal); ++i) {
            TSampledDeal fitted = deal;
            const double weight = rollout.SeatFitted(view, knowledge, fitted);
            ASSERT_EQ(test::Misfit(h, knowledge, fitted), "") << "round " << round;
            EXPECT_EQ(fitted.Hands[declarer] | fitted.Talon, deal.Hands[declarer] | deal.Talon);
            for (int seat = 1; seat <= SeatCount; ++seat) {
                if (seat != h.Declarer) {
                    EXPECT_EQ(fitted.Hands[seat], deal.Hands[seat]);
                }
            }
            if (fitted.Talon == deal.Talon) {
                ++kept;
                continue;
            }
            ++resplit;
            EXPECT_DOUBLE_EQ(rollout.SeatDeal(view, fitted), weight) << "round " << round;
            // Before any card, the other hand changes nothing else.
            if (h.Plays.empty()) {
                ++before;
                EXPECT_DOUBLE_EQ(rollout.SeatDeal(view, deal), weight * TRolloutPlayer::Miss)
                    << "round " << round;
            }
        }
    }
    EXPECT_GT(resplit, 100);
    EXPECT_GT(kept, 100);
    EXPECT_GT(before, 20);
}

// The answers before a trump game's play, as standard seats with these
// hands give them; none when a defender would not let the game stand. The
// seats are dealt the hands for it.
std::optional<std::vector<TFlekStep>> StandardSteps(const TSeatRefs& seats, const TPlayedHand& h) {
    std::vector<TFlekStep> steps;
    std::array<TCardMask, 4> hands = h.Hands;
    hands[static_cast<std::size_t>(h.Declarer)] |= h.Talon;
    SeatForQuestions(seats, hands, h.Declarer, h.TrumpCard, h.Talon);
    for (int s = 1; s <= SeatCount; ++s) {
        if (s != h.Declarer && !seats[static_cast<std::size_t>(s)]->AnswerSuit()) return {};
    }
    TGameMode mode = h.Mode;
    TGameFlek flek;
    flek.SevenOpen = mode.Seven;
    int turn = h.Declarer;
    for (int n = 0; n < 12; ++n) {
        turn = NextCompass(turn);
        const TFlekTurn may = BeginGoodTurn(flek, turn, h.Declarer);
        const TFlekAnswer answer = seats[static_cast<std::size_t>(turn)]->AnswerFlek(
            mode, h.TrumpCard, may.CanFlekSeven, may.CanFlekGame, flek, h.Declarer);
        steps.push_back({turn, answer});
        if (ApplyGoodAnswer(flek, mode, turn, h.Declarer, answer)) break;
    }
    return steps;
}

// Every seat heard the answers before a trump game's play: a deal in which
// standard seats would have answered otherwise weighs less, for the declarer
// too; the true deal, whose seats gave them, loses nothing.
TEST(RolloutPlayerTest, TheAnswersBeforePlayWeighTheDeals) {
    std::mt19937_64 g(37);
    TRandom random;
    random.SetDeterministicChoice(true);
    std::array<std::unique_ptr<TPlayer>, 4> owned;
    TSeatRefs seats{};
    for (int s = 1; s <= SeatCount; ++s) {
        owned[static_cast<std::size_t>(s)] = std::make_unique<TPlayer>(s, random);
        seats[static_cast<std::size_t>(s)] = owned[static_cast<std::size_t>(s)].get();
    }
    int hands = 0;
    int deals = 0;
    int lighter = 0;
    for (int round = 0; round < 80; ++round) {
        const TPlayedHand h = test::PlayHand(g, 0, nullptr, round % 2 == 0 ? gmGame : gm7);
        // The rounds start from the game announced.
        if (h.Mode.SevenAgainst) continue;
        const std::optional<std::vector<TFlekStep>> standard = StandardSteps(seats, h);
        if (!standard) continue;
        const std::vector<TFlekStep>& steps = *standard;
        ++hands;

        for (int seat = 1; seat <= SeatCount; ++seat) {
            TSeatView view = ViewOf(h, seat);
            TStrongPlayer strong;
            TRolloutPlayer rollout(strong, true);
            const double unheard = rollout.SeatDeal(view, h.Truth());
            view.FlekSteps = &steps;
            EXPECT_DOUBLE_EQ(rollout.SeatDeal(view, h.Truth()), unheard) << "round " << round;
            const TDealSampler sampler(ViewKnowledge(view));
            TSampledDeal deal;
            for (int i = 0; i < 5 && sampler.Sample(g, deal); ++i) {
                const double heard = rollout.SeatDeal(view, deal);
                view.FlekSteps = nullptr;
                const double before = rollout.SeatDeal(view, deal);
                view.FlekSteps = &steps;
                EXPECT_LE(heard, before) << "round " << round;
                ++deals;
                lighter += heard < before;
            }
        }
    }
    EXPECT_GT(hands, 20);
    EXPECT_GT(lighter, deals / 10);
    EXPECT_LT(lighter, deals);
}

// Against a betl the hatter announced himself the deal fits when a standard
// hatter with its twelve cards, dealt in an order drawn, announces the betl:
// mostly so for the true deal, seldom for other deals of the unseen cards.
TEST(RolloutPlayerTest, AgainstAHattersBetlTheTrueDealMostlyFitsHisGame) {
    std::mt19937_64 g(29);
    TRandom random;
    int truths = 0;
    int truthsFitting = 0;
    int others = 0;
    int othersFitting = 0;
    for (int round = 0; round < 2000 && truths < 30; ++round) {
        std::array<TCardNo, CardCount> pack{};
        for (int i = 0; i < CardCount; ++i) pack[static_cast<std::size_t>(i)] = i + 1;
        std::shuffle(pack.begin(), pack.end(), g);
        const int declarer = test::Draw(g, 1, 3);
        TPlayer hatter(declarer, random);
        for (int i = 0; i < 12; ++i) hatter.ReceiveCard(pack[static_cast<std::size_t>(i)]);
        const TStrongBid bid = hatter.StandardBid(TGameMode{}, hatter.ChooseTrump());
        if (bid.Mode != gmBetl) continue;
        TPlayedHand h;
        h.Mode.SetMode(gmBetl);
        h.Declarer = declarer;
        h.Talon = TalonMask(bid.Talon);
        for (int i = 0; i < 12; ++i)
            h.Hands[declarer] |= CardBit(pack[static_cast<std::size_t>(i)]);
        h.Hands[declarer] &= ~h.Talon;
        const int defender = NextCompass(declarer);
        for (int i = 12; i < 22; ++i)
            h.Hands[defender] |= CardBit(pack[static_cast<std::size_t>(i)]);
        for (int i = 22; i < 32; ++i)
            h.Hands[NextCompass(defender)] |= CardBit(pack[static_cast<std::size_t>(i)]);
        const TCardMemory memory = test::Holding(defender, h.Hands[defender]);
        TSeatView view = ViewOf(h, defender, &memory);
        view.HattersOwn = true;
        TStrongPlayer strong;
        TRolloutPlayer rollout(strong, false);
        // The true talon is the one his game lays.
        const double truth = rollout.SeatDeal(view, h.Truth());
        ++truths;
        truthsFitting += truth == 1.0;
        if (truth != 1.0) {
            EXPECT_LE(truth, TRolloutPlayer::GameMiss) << "round " << round;
        }
        const TDealSampler sampler(ViewKnowledge(view));
        TSampledDeal deal;
        for (int i = 0; i < 10 && sampler.Sample(g, deal); ++i) {
            ++others;
            othersFitting += rollout.SeatDeal(view, deal) > TRolloutPlayer::GameMiss;
        }
    }
    EXPECT_EQ(truths, 30);
    EXPECT_GT(truthsFitting, truths / 2);
    EXPECT_LT(othersFitting, others / 4);
}

}  // namespace
}  // namespace zolvar
