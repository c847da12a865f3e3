// The strong level's card choice: always a legal card, the same card for the
// same situation, and the best card when nothing is hidden.

#include "solver/strongplayer.h"

#include <gtest/gtest.h>

#include "solver/playedhand.h"

namespace zolvar {
namespace {

using test::TPlayedHand;

// Memory and Tricks point into h, so the hand must outlive the view. OwnMarriages keeps its
// default here; a test that needs it sets it afterwards.
TSeatView ViewOf(const TPlayedHand& h, int seat) {
    TSeatView view;
    view.Seat = seat;
    view.Memory = &h.Memory[seat];
    view.Tricks = &h.Tricks;
    view.Mode = h.Mode;
    view.TrumpCard = h.TrumpCard;
    view.Trump = h.Trump;
    view.Declarer = h.Declarer;
    return view;
}

#ifdef NDEBUG
constexpr int HandsPerMode = 1000;
#else
constexpr int HandsPerMode = 40;  // the sanitizer build is many times slower
#endif

// One seat plays strong, in turn each seat of the table; the others lay
// random legal cards, so that every kind of situation comes its way.
class StrongPlayerModeTest : public testing::TestWithParam<TModeCode> {};

TEST_P(StrongPlayerModeTest, EveryCardLaidIsLegal) {
    const TModeCode mode = GetParam();
    TStrongPlayer strong;
    strong.SampleLimit = 1;
    std::mt19937_64 g(11 + static_cast<unsigned>(mode));
    int cards = 0;
    for (int hand = 0; hand < HandsPerMode; ++hand) {
        const int strongSeat = hand % SeatCount + 1;
        const TPlayedHand h = test::PlayHand(
            g, 30,
            [&](const TPlayedHand& played, int turn, const TLegalMoves& legal) {
                if (turn != strongSeat) return legal.Get(test::Draw(g, 1, legal.Count));
                const TCardNo card = strong.Choose(ViewOf(played, turn), legal.Get(1));
                EXPECT_TRUE(legal.Contains(card)) << "hand " << hand << " card " << card;
                ++cards;
                // An illegal choice has already been recorded as a failure. Laying the first legal
                // card instead lets the hand go on, and the check after PlayHand ends the test.
                return legal.Contains(card) ? card : legal.Get(1);
            },
            mode);
        ASSERT_FALSE(HasFailure()) << "hand " << hand;
        ASSERT_GE(h.Plays.size(), 3u);
    }
    // Three plays make a full trick, so the strong seat has laid at least one card in every hand
    // that got this far.
    EXPECT_GE(cards, HandsPerMode);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, StrongPlayerModeTest,
                         testing::Values(gmGame, gm7, gm100, gm107, gmBetl, gmDurch));

TEST(StrongPlayerTest, TheSameSituationGivesTheSameCard) {
    std::mt19937_64 g(5);
    for (int round = 0; round < 20; ++round) {
        const TPlayedHand h = test::PlayHand(g, test::Draw(g, 0, 20));
        const int seat =
            h.Tricks.Position == 1
                ? (h.Tricks.Count == 0 ? h.Declarer : h.Tricks.WinnerOf(0))
                : NextCompass(h.Tricks.Current().Entries[h.Tricks.Current().Count].Compass);
        TLegalMoves legal(seat);
        legal.Compute(h.Memory[seat], h.Mode, h.Tricks, h.Declarer, h.Trump);
        if (legal.Count == 0) continue;
        // Two fresh players, so that nothing one of them kept from an earlier choice can decide
        // the card.
        TStrongPlayer one, two;
        one.SampleLimit = two.SampleLimit = 4;
        EXPECT_EQ(one.Choose(ViewOf(h, seat), legal.Get(1)),
                  two.Choose(ViewOf(h, seat), legal.Get(1)));
        EXPECT_EQ(SituationSeed(ViewOf(h, seat)), SituationSeed(ViewOf(h, seat)));
    }
}

// A seat that knows where every card is plays a card of the best value.
TEST(StrongPlayerTest, KnowingEveryCardItLaysTheBestOne) {
    std::mt19937_64 g(8);
    TSolver solver;
    TStrongPlayer strong;
    int checked = 0;
    for (int round = 0; round < 60; ++round) {
        TPlayedHand h = test::PlayHand(g, test::Draw(g, 0, 24));
        // Between tricks the hand may be over: a betl once the declarer takes a trick, a durch
        // once someone else does, any game after the last trick. There is then no choice left to
        // compare.
        if (h.Tricks.Position == 1 && h.Tricks.Count > 0) {
            const int winner = h.Tricks.WinnerOf(h.Tricks.Count);
            const bool decided = (h.Mode.Betl && winner == h.Declarer) ||
                                 (h.Mode.Durch && winner != h.Declarer) ||
                                 h.Tricks.Count == TTricks::MaxTricks;
            if (decided) continue;
        }
        // The winner of the last trick leads the next, or the declarer if there was none; within a
        // trick the turn passes to the seat after the one that laid last.
        const int seat =
            h.Tricks.Position == 1
                ? (h.Tricks.Count == 0 ? h.Declarer : h.Tricks.WinnerOf(h.Tricks.Count))
                : NextCompass(h.Tricks.Current().Entries[h.Tricks.Current().Count].Compass);
        if (h.Hands[seat] == 0) continue;
        for (int s = 1; s <= SeatCount; ++s) {
            for (TCardNo c = 1; c <= CardCount; ++c) {
                // The seat's memory learns the place of each card still held or in the talon, so
                // the strong player faces the same position as the solver.
                if (h.Hands[s] & CardBit(c)) h.Memory[seat].Remember(c, s, stInHand);
                if (h.Talon & CardBit(c)) h.Memory[seat].Remember(c, h.Declarer, stInTalon);
            }
        }
        TLegalMoves legal(seat);
        legal.Compute(h.Memory[seat], h.Mode, h.Tricks, h.Declarer, h.Trump);
        if (legal.Count < 2) continue;

        TSolverPosition position;
        position.Game.Mode = h.Mode;
        position.Game.Trump = h.Trump;
        position.Game.Declarer = h.Declarer;
        position.Hands = h.Hands;
        position.Tricks = h.Tricks;
        position.Turn = seat;
        // Marriages are counted from the cards held now plus those laid since the start, because a
        // king or ober already played may have belonged to one.
        for (int s = 1; s <= SeatCount; ++s) {
            // As the strong player counts them for the hands it cannot see.
            position.Game.Seats[s] =
                MarriagesIn(h.Hands[s] | h.LaidFrom(0, s), h.Mode.IsTrumpGame() ? h.Trump : 0);
        }
        TMoveValues values;
        solver.SolveMoves(position, values);
        // Values are the declarer's result, so a defender's are negated to make larger better: 2
        // and -1 become -2 and 1, and the defender's best is 1.
        const double sign = seat == h.Declarer ? 1 : -1;
        double best = -1e18;
        for (int k = 0; k < values.Count; ++k) best = std::max(best, sign * values.Moves[k].Value);

        TSeatView view = ViewOf(h, seat);
        view.OwnMarriages = position.Game.Seats[seat];
        const TCardNo card = strong.Choose(view, legal.Get(1));
        for (int k = 0; k < values.Count; ++k) {
            if (values.Moves[k].Card == card) {
                // Compares values and not cards, because several cards can be equally good.
                EXPECT_NEAR(sign * values.Moves[k].Value, best, 1e-9) << "round " << round;
                ++checked;
            }
        }
    }
    // Many rounds may be skipped above; without this floor the test could pass having compared
    // nothing.
    EXPECT_GT(checked, 20);
}

}  // namespace
}  // namespace zolvar
