// The seat's card choice: the betl declarer's first lead, and whole hands of
// every mode where all three seats bid and play by their own decisions.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>

#include "bidding/player.h"
#include "bidding/seattext.h"
#include "cards/legalmoves.h"
#include "cards/pack.h"
#include "cards/talon.h"
#include "cards/trickrule.h"
#include "common/random.h"
#include "support/cardtext.h"
#include "support/testrandom.h"

namespace zolvar {
namespace {

using test::Card;
using test::Deal;

// The random generator is shared by every test here, so a test that switches it to deterministic
// choice must not leave it that way. TearDown runs after a failed assertion too, which a reset at
// the end of the test body would not.
class PlayerCardPlayTest : public ::testing::Test {
  protected:
    void TearDown() override { test::Random().SetDeterministicChoice(false); }
};

// BetlStart is set by hand, so no estimate runs. The lead follows it only while that card is in
// the hand; with 0, or with a card that has left, the choice falls back to a draw, which under
// deterministic choice gives 27, the first card dealt.
TEST_F(PlayerCardPlayTest, BetlDeclarerLeadsTheEstimatesCardWhileHeld) {
    test::Random().SetDeterministicChoice(true);
    TGameMode mode;
    mode.SetMode(gmBetl);
    const TTricks tricks;
    const TGameFlek flek;
    const struct {
        const char* name;
        TCardNo betlStart;
        TCardNo expected;
    } cases[] = {
        {"estimate's card held", Card("39"), Card("39")},
        {"no lead card: a random position", 0, Card("27")},
        {"lead card went to the talon", Card("1A"), Card("27")},
    };
    for (const auto& c : cases) {
        TPlayer seat(2, test::Random());
        Deal(seat, "27 28 29 37 38 39 47 48 49 4J");
        // Puts 1A in the talon in the seat's memory, so the third case names a real card that the
        // seat no longer holds.
        seat.Memory.Remember(Card("1A"), 2, stInTalon);
        seat.Est->BetlStart = c.betlStart;
        EXPECT_EQ(seat.ChooseCard(mode, 0, tricks, flek, 2), c.expected) << c.name;
    }
}

TEST_F(PlayerCardPlayTest, BetlFallbackLeadDrawsPositionsOneToTen) {
    TGameMode mode;
    mode.SetMode(gmBetl);
    const TTricks tricks;
    const TGameFlek flek;
    TPlayer seat(3, test::Random());
    Deal(seat, "27 28 29 37 38 39 47 48 49 4J");
    std::map<TCardNo, int> seen;
    test::Random().Seed(8);
    // ChooseCard leaves the hand as it is, so all 400 draws are made from the same ten cards. Ten
    // distinct results mean that no position is left out.
    for (int i = 0; i < 400; ++i) ++seen[seat.ChooseCard(mode, 0, tricks, flek, 3)];
    EXPECT_EQ(seen.size(), 10u);
}

// Plays one hand: the hatter bids and discards by its decisions (a defender
// may take the talon for a bad game), then every card comes from ChooseCard.
struct THandRun {
    // Indexed by seat number 1 to 3; slot 0 stays empty.
    std::array<std::unique_ptr<TPlayer>, 4> seats;
    TGameMode mode;
    TGameFlek flek;
    TTricks tricks;
    TTalon talon;
    TCardNo trumpCard = 0;
    int declarer = 0;

    // A forcedMode of 0 keeps the seat's own decision. In counts, index 0 tallies the declarer's
    // cards and index 1 the defenders'. The function returns void because ASSERT_TRUE needs that,
    // and a failure leaves only this function.
    void Play(int hatter, int forcedMode, std::map<std::string, std::array<int, 2>>& counts) {
        for (int s = 1; s <= 3; ++s) seats[s] = std::make_unique<TPlayer>(s, test::Random());
        TPack pack{test::Random()};
        int seat = hatter;
        // The packets add up to 32 cards: the hatter gets 7 + 5 = 12, the others 5 + 5 = 10 each.
        for (int packet : {7, 5, 5, 5, 5, 5}) {
            for (int k = 0; k < packet; ++k) seats[seat]->ReceiveCard(pack.TakeTop());
            seat = NextCompass(seat);
        }
        TPlayer& h = *seats[hatter];
        trumpCard = h.ChooseTrump();
        bool pay = false;
        TModeCode code = h.ChooseGame(mode, trumpCard, pay);
        if (forcedMode != 0) code = static_cast<TModeCode>(forcedMode);
        mode.SetMode(code);
        declarer = hatter;
        if (mode.IsTrumpGame()) {
            const TTalonCards laid = h.ChooseTalon(mode, trumpCard);
            for (TCardNo c : {laid[1], laid[2]}) talon.Add(c);
        } else {
            // Bad games are estimated again for the mode actually played.
            h.ChooseBadGame(mode);
            const TTalonCards laid = h.ChooseTalon(mode, 0);
            for (TCardNo c : {laid[1], laid[2]}) talon.Add(c);
            // The legal moves and the trick winner below take their trump suit from this card, so
            // the one chosen before the bidding must not stay.
            trumpCard = 0;
        }
        for (int n = 1; n <= 10; ++n) {
            for (int k = 0; k < 3; ++k) {
                const int s = n == 1 && k == 0 ? declarer : seat;
                TPlayer& p = *seats[s];
                TLegalMoves legal(s);
                // Worked out before the seat chooses, from the same memory and tricks, as an
                // independent check on its card.
                legal.Compute(p.Memory, mode, tricks, declarer, CardSuit(trumpCard));
                const TCardNo c = p.ChooseCard(mode, trumpCard, tricks, flek, declarer);
                ASSERT_TRUE(legal.Contains(c))
                    << "seat " << s << " card " << CardToStr(c) << " mode " << mode.ModeName();
                ++counts[mode.ModeName()][s == declarer ? 0 : 1];
                // An ober laid from a marriage shows its king to everybody.
                const TCardNo king = MakeCard(CardSuit(c), rkKing);
                if (mode.IsTrumpGame() && CardRank(c) == rkOber && p.HoldsCard(king)) {
                    for (int o = 1; o <= 3; ++o) seats[o]->Remember(king, s, stInHand);
                }
                p.Hand.Remove(c);
                tricks.Add(c, s);
                // All three seats are told, the player included, since later choices and legal
                // moves read each seat's own memory.
                for (int o = 1; o <= 3; ++o) seats[o]->Remember(c, s, stInTrick);
                seat = NextCompass(s);
            }
            const int winner = TrickWinner(tricks.Current(), mode, CardSuit(trumpCard));
            tricks.SetWinner(0, winner);
            seat = winner;
            // A betl is lost with the declarer's first trick and a durch with the first trick he
            // misses, so the remaining cards are not played.
            if ((mode.Betl && winner == declarer) || (mode.Durch && winner != declarer)) return;
        }
    }
};

TEST_F(PlayerCardPlayTest, WholeHandsOfEveryModeOnlyLegalCards) {
    std::map<std::string, std::array<int, 2>> counts;
    const int modes[] = {0, gmGame, gm7, gm100, gm107, gmBetl, gmDurch};
    for (int i = 0; i < 1400; ++i) {
        // Seeding for each hand lets a failing one be replayed alone from its number.
        test::Random().Seed(1000 + i);
        THandRun run;
        // As 3 and 7 share no factor, every hatter meets every mode: hand 10 has hatter 2 and
        // gm100.
        run.Play(i % 3 + 1, modes[i % 7], counts);
        ASSERT_FALSE(HasFatalFailure()) << "hand " << i;
    }
    for (const char* m : {"gmGame", "gm7", "gm100", "gm107", "gmBetl", "gmDurch"}) {
        // A mode that was never played gets a zero entry here and fails.
        EXPECT_GT(counts[m][0], 0) << m;
        EXPECT_GT(counts[m][1], 0) << m;
    }
}

}  // namespace
}  // namespace zolvar
