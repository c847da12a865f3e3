/*
 * Checks the judgements and the card choice that a strategy inherits from the base brain: roles,
 * counts, suit runs, proofs of a void, claims and the weighing of offers. Nearly every test
 * describes a position as seen by one seat, hands it to a new brain through SetUp and then asks
 * questions or calls ChooseCard. Tests that call Offer directly must compute the legal moves
 * first, since ChooseCard is not there to do it. The random source is shared between tests, so a
 * test that depends on the draw seeds it or fixes the choice.
 */
#include "brains/brain.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "common/paths.h"
#include "common/random.h"
#include "support/position.h"
#include "support/tempdir.h"
#include "support/testrandom.h"

namespace zolvar {
namespace {

using test::Card;
using test::TPosition;

class BrainTest : public ::testing::Test {
  protected:
    // The generator outlives each test, so a choice fixed in one test would otherwise make later
    // odds tests meaningless.
    void TearDown() override { test::Random().SetDeterministicChoice(false); }

    // Hides the fixture's virtual SetUp() rather than overriding it, as the parameters differ.
    // Tests call it themselves, after the position is complete.
    static void SetUp(TBrain& brain, const TPosition& p) {
        brain.Setup(p.Memory, p.Mode, p.Tricks, p.Flek, p.Declarer, p.Trump);
    }
};

// A strategy that offers fixed cards, optionally failing afterwards.
class TScriptedBrain : public TBrain {
  public:
    using TBrain::TBrain;
    TCardNo Offered = 0;
    bool Throws = false;
    void PlayAsDeclarer() override { Play(); }
    void PlayAsDefender() override { Play(); }

  private:
    // The offer comes before the throw, so a best card is already recorded when the exception
    // leaves. A score of 100 is far above the starting 0, so a legal card wins without a draw.
    void Play() {
        Offer(100, Offered);
        if (Throws) throw std::runtime_error("strategy failed");
    }
};

// Seats run 1, 2, 3 and back to 1, so with declarer 3 the seat after him is 1. For a defender the
// partner is 6 - seat - declarer, for example 6 - 2 - 3 = 1; the declarer has 0 for both partner
// and opponent.
TEST_F(BrainTest, RolesFollowTheDeclarer) {
    const struct {
        int seat, declarer;
        TRole role;
        int partner, opponent;
    } cases[] = {
        {1, 1, rlDeclarer, 0, 0},       {2, 1, rlAfterDeclarer, 3, 1},
        {3, 1, rlBeforeDeclarer, 2, 1}, {1, 2, rlBeforeDeclarer, 3, 2},
        {3, 2, rlAfterDeclarer, 1, 2},  {2, 3, rlBeforeDeclarer, 1, 3},
    };
    for (const auto& c : cases) {
        TPosition p(c.seat, gmGame, 1, c.declarer);
        TBrain brain(c.seat, test::Random());
        SetUp(brain, p);
        EXPECT_EQ(brain.Role, c.role) << c.seat << " " << c.declarer;
        EXPECT_EQ(brain.Partner, c.partner);
        EXPECT_EQ(brain.Opponent, c.opponent);
    }
}

TEST_F(BrainTest, WithoutAnOfferChooseCardStillReturnsALegalCard) {
    TPosition p(2, gmGame, 1, 1);
    p.Hand("27 2A 3K 47").Played("1:29");
    std::set<TCardNo> chosen;
    for (int i = 0; i < 50; ++i) {
        TBrain brain(2, test::Random());
        SetUp(brain, p);
        // Collecting the results of 50 draws in a set shows that the random fallback picks among
        // legal cards only; one illegal pick would add a second element.
        chosen.insert(brain.ChooseCard());
    }
    // Must beat the nine of suit 2: only the ace.
    EXPECT_EQ(chosen, std::set<TCardNo>{Card("2A")});

    // On a lead the whole hand is legal, so the choice has to be fixed to make the result
    // predictable.
    test::Random().SetDeterministicChoice(true);
    TPosition lead(2, gmGame, 1, 1);
    lead.Hand("27 2A 3K 47");
    TBrain brain(2, test::Random());
    SetUp(brain, lead);
    EXPECT_EQ(brain.ChooseCard(), Card("27"));  // the first legal card
}

TEST_F(BrainTest, IllegalChoiceIsLoggedAndReplaced) {
    test::TTempDir dir;
    TPosition p(3, gmGame, 1, 1);
    p.Hand("27 2A 3K").Played("1:2X 2:2J");
    TScriptedBrain brain(3, test::Random());
    brain.Log.SetFileName(dir.File("brain.log"));
    brain.Log.SetActive(true);
    SetUp(brain, p);
    brain.Offered = Card("3K");  // must follow suit: not legal
    // The 27 follows suit but does not beat the 2X, so the ace is the only legal card and the
    // random replacement is certain.
    EXPECT_EQ(brain.ChooseCard(), Card("2A"));
    brain.Log.SetActive(false);
    std::ifstream in(dir.File("brain.log"), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The logged card is 0, not the 3K: the illegal offer was refused and never became the best
    // card. Binary mode above keeps the \r\n intact on platforms that translate line ends.
    EXPECT_EQ(text.str(), "Not a legal move: 0 [Index=3]\r\n");
}

TEST_F(BrainTest, FailingStrategyKeepsWhatItChoseAndLogStaysClosed) {
    TPosition p(1, gmGame, 1, 1);
    p.Hand("17 28 3A");
    TScriptedBrain brain(1, test::Random());
    SetUp(brain, p);
    brain.Offered = Card("28");
    brain.Throws = true;
    // The exception must not escape ChooseCard, and the offer made before it still counts.
    EXPECT_EQ(brain.ChooseCard(), Card("28"));
    EXPECT_FALSE(brain.Log.Active());
}

TEST_F(BrainTest, OfferOddsByScoreDifference) {
    TPosition p(1, gmGame, 1, 1);
    p.Hand("17 28");
    const struct {
        int second;   // score of the second offer; the first offers 5
        int minWins;  // of 2100 trials
        int maxWins;
    } cases[] = {
        {7, 2100, 2100},  // two above: always
        {6, 1900, 2100},  // one above: 20 in 21
        {5, 850, 1150},   // equal: 10 in 21
        {4, 0, 0},        // lower: never
    };
    // Expected wins are 2100 * 20 / 21 = 2000 and 2100 * 10 / 21 = 1000. The bounds lie more than
    // six standard deviations away, so another seed should pass too.
    test::Random().Seed(17);
    for (const auto& c : cases) {
        int wins = 0;
        for (int i = 0; i < 2100; ++i) {
            // Offer changes the best card and score, so each trial needs a fresh brain. The first
            // offer is written straight into the fields to leave a single draw per trial.
            TBrain brain(1, test::Random());
            SetUp(brain, p);
            brain.LegalMoves.Compute(p.Memory, p.Mode, p.Tricks, 1, 1);
            brain.BestScore = 5;
            brain.BestCard = Card("17");
            brain.Offer(c.second, Card("28"));
            if (brain.BestCard == Card("28")) ++wins;
        }
        EXPECT_GE(wins, c.minWins) << c.second;
        EXPECT_LE(wins, c.maxWins) << c.second;
    }
}

TEST_F(BrainTest, DeterministicOfferTakesScoresAtLeastTheBest) {
    test::Random().SetDeterministicChoice(true);
    TPosition p(1, gmGame, 1, 1);
    p.Hand("17 28 39");
    TBrain brain(1, test::Random());
    SetUp(brain, p);
    brain.LegalMoves.Compute(p.Memory, p.Mode, p.Tricks, 1, 1);
    brain.Offer(0, Card("17"));  // equal to the starting 0
    EXPECT_EQ(brain.BestCard, Card("17"));
    brain.Offer(-1, Card("28"));
    EXPECT_EQ(brain.BestCard, Card("17"));
    // The difference to the next offer is 200000000, which still fits a 32-bit int.
    brain.BestScore = -100000000;
    brain.Offer(100000000, Card("39"));  // no overflow at the extremes
    EXPECT_EQ(brain.BestCard, Card("39"));
    brain.Offer(500, 0);
    brain.Offer(500, Card("4A"));  // not held
    EXPECT_EQ(brain.BestCard, Card("39"));
    EXPECT_EQ(brain.HighestLegal(4), 0);
}

TEST_F(BrainTest, ExtremeCardsFollowTheModesOrder) {
    TPosition game(1, gmGame, 1, 1);
    game.Hand("1X 1K 19").Played("2:1A 3:17 1:19");  // seat 1's nine gone too
    TBrain brain(1, test::Random());
    SetUp(brain, game);
    EXPECT_EQ(brain.MyHighest(1), Card("1X"));
    EXPECT_EQ(brain.MyLowest(1), Card("1K"));
    EXPECT_EQ(brain.HighestLive(1), Card("1X"));
    // The ace, seven and nine are gone, so the eight, held by someone else, is the lowest live
    // card, and the ten ranks directly below the ace.
    EXPECT_EQ(brain.LowestLive(1), Card("18"));
    EXPECT_TRUE(brain.HoldsMaster(1));

    TPosition betl(1, gmBetl, 1, 1);
    betl.Hand("1X 1K");
    TBrain b(1, test::Random());
    SetUp(b, betl);
    // In betl the ten drops below the unter, so the same two cards swap their places as highest
    // and lowest.
    EXPECT_EQ(b.MyHighest(1), Card("1K"));
    EXPECT_EQ(b.MyLowest(1), Card("1X"));
    EXPECT_EQ(b.HighestLive(1), Card("1A"));
    EXPECT_FALSE(b.HoldsMaster(1));
}

TEST_F(BrainTest, CountsOfOwnGoneAndOutCards) {
    TPosition p(2, gmGame, 3, 2);
    p.Hand("27 2X 2K").Talon(2, "28 29").Played("1:2A 2:27 3:2J");
    TBrain brain(2, test::Random());
    SetUp(brain, p);
    EXPECT_EQ(brain.CountIn(2), 2);     // X, K
    EXPECT_EQ(brain.MineCount(2), 5);   // X, K, 7 played, 8 and 9 in the talon
    EXPECT_EQ(brain.DealtCount(2), 3);  // talon cards not counted
    EXPECT_EQ(brain.GoneCount(2), 5);   // 7, 8, 9, J, A
    // Live and gone cards add up to the eight of the suit, and the out count is the live cards
    // less the own hand: 3 - 2 = 1.
    EXPECT_EQ(brain.LiveCount(2), 3);   // X, Q, K
    EXPECT_EQ(brain.OutCount(2), 1);    // the ober
    EXPECT_EQ(brain.GoneBy(Card("2A")), 1);
    // A talon card counts as gone by the seat that laid it away; a card still live gives 0.
    EXPECT_EQ(brain.GoneBy(Card("28")), 2);
    EXPECT_EQ(brain.GoneBy(Card("2Q")), 0);
    EXPECT_TRUE(brain.IsMine(Card("29")));
    EXPECT_FALSE(brain.Holds(Card("29")));
}

TEST_F(BrainTest, TopWinnersCountsTheTenOnceTheAceIsGone) {
    TPosition p(1, gmGame, 4, 1);
    p.Hand("1X 1K 1J 47");
    TBrain before(1, test::Random());
    SetUp(before, p);
    // The ace is still out, and a run of winners has to start at the highest live card.
    EXPECT_EQ(before.TopWinners(1), 0);

    p.Played("2:1A 3:18 1:47");
    TBrain after(1, test::Random());
    SetUp(after, p);
    EXPECT_EQ(after.TopWinners(1), 2);  // ten and king; the ober is out
    // The ober and the nine are both out, so the unter stands alone as a run of one.
    EXPECT_EQ(after.RunFrom(1, Card("1J")), 1);
    EXPECT_EQ(after.RunFrom(1, 0), 0);
    EXPECT_EQ(after.RunFrom(2, Card("2A")), 0);  // no card of the suit
    EXPECT_EQ(after.TotalTopWinners(), 2);
}

TEST_F(BrainTest, LiveAboveAndBelow) {
    TPosition p(1, gmBetl, 1, 1);
    p.Hand("18 1J").Played("2:17 3:1A 1:18");
    TBrain brain(1, test::Random());
    SetUp(brain, p);
    // Out: 9, X, Q, K. Above the unter up to the king: Q, K.
    EXPECT_EQ(brain.LiveAboveMyLowest(1), 2);
    // From the seven up to the unter: 9, X.
    EXPECT_EQ(brain.LiveBelowMyHighest(1), 2);
    // Without an own card in the suit there is nothing to compare with, so the result is 0
    // although all eight cards are out.
    EXPECT_EQ(brain.LiveAboveMyLowest(2), 0);
    EXPECT_EQ(brain.LiveBelowMyHighest(2), 0);
}

TEST_F(BrainTest, VoidProofIgnoresLeadsAndLastPlayedSkipsAbsentTricks) {
    TPosition p(1, gmGame, 4, 1);
    p.Hand("1A").Played("2:37 3:2A 1:38 3:2K 1:39 2:3A 1:1K");
    TBrain brain(1, test::Random());
    SetUp(brain, p);
    // Seat 3 led a suit-2 card in trick 2 and laid 2A to suit 3 in trick 1.
    EXPECT_EQ(brain.VoidProof(3, 3), Card("2A"));
    EXPECT_EQ(brain.VoidProof(2, 3), 0);
    // Suit 3 was led only in trick 1, by seat 2 itself, and a lead proves nothing about the
    // leader's suits.
    EXPECT_EQ(brain.VoidProof(3, 2), 0);  // seat 2 followed in trick 2
    // Here the seat comes first and the suit second, the reverse of VoidProof and MayHold. Seat 3
    // laid the 2A and then the 2K, and the later one is returned.
    EXPECT_EQ(brain.LastPlayedIn(3, 2), Card("2K"));
    EXPECT_EQ(brain.LastPlayedIn(1, 3), Card("39"));
    EXPECT_EQ(brain.LastPlayedIn(2, 1), 0);
    // Trick 0 means the current trick, here the third, with only the 1K in it. Other trick numbers
    // count from 1, as do the plays within a trick.
    EXPECT_EQ(brain.PositionIn(1, 0), 1);
    EXPECT_EQ(brain.PlayAt(1, 0).Card, Card("1K"));
    EXPECT_EQ(brain.ThreePlays(2)[3].Card, Card("3A"));
    EXPECT_EQ(brain.TwoPlays(1)[2].Compass, 3);
    EXPECT_FALSE(brain.MayHold(3, 3));
    EXPECT_TRUE(brain.MayHold(3, 2));
}

TEST_F(BrainTest, ClaimsByMode) {
    // Betl: every out card lies above the declarer's highest card.
    TPosition betl(1, gmBetl, 1, 1);
    // Each suit is held as an unbroken run from the seven up, so no opponent can get below any of
    // these cards.
    betl.Hand("17 18 27 37 38 39 47 48 49 4X");
    TBrain b(1, test::Random());
    SetUp(b, betl);
    EXPECT_TRUE(b.CanClaim());
    TPosition betl2(1, gmBetl, 1, 1);
    betl2.Hand("18 27");
    TBrain b2(1, test::Random());
    SetUp(b2, betl2);
    EXPECT_FALSE(b2.CanClaim());  // the seven of suit 1 is out below

    // Trump game: no trump out, and each other suit held only from the top.
    for (const auto& [hand, claims] :
         {std::pair{"3A 3X 1A 4A", true}, std::pair{"3A 3X 1A 1K", false}}) {
        TPosition game(2, gm7, 3, 2);
        game.Hand(hand).Talon(2, "28 29");
        // These six trumps and the 3A and 3X in hand make all eight, so none is out.
        game.Played("2:37 3:38 1:39 2:3Q 3:3J 1:3K");
        TBrain g(2, test::Random());
        SetUp(g, game);
        EXPECT_EQ(g.OutCount(3), 0);
        EXPECT_TRUE(g.SuitIsSure(3));
        EXPECT_TRUE(g.SuitIsSure(2));  // no card of it: nothing to lose
        // With 1A 1K the ten of suit 1 is out between them and beats the king, which spoils the
        // claim.
        EXPECT_EQ(g.CanClaim(), claims) << hand;
    }
}

TEST_F(BrainTest, JudgesTricksWithoutCards) {
    TGameMode mode;
    mode.SetMode(gm100);
    TTrick trick;
    trick.Add(Card("1A"), 2);
    trick.Add(Card("37"), 3);
    trick.Add(Card("3X"), 1);
    TBrain brain(0, test::Random());
    // Judging a trick needs just the mode and the trump suit, so no seat or position is set up.
    // The 3X wins as the higher of two trumps.
    brain.SetGame(mode, 3);
    EXPECT_EQ(brain.TrickWinner(trick), 1);
    EXPECT_EQ(brain.BetterCard(Card("1A"), Card("37")), Card("37"));
    // The winner changes without a second SetGame, so the brain reads the caller's mode object,
    // which must outlive that use. Betl has no trumps, and the led ace wins.
    mode.SetMode(gmBetl);
    EXPECT_EQ(brain.TrickWinner(trick), 2);
    EXPECT_TRUE(TBrain::SameSuit(Card("17"), Card("1A")));
    EXPECT_FALSE(TBrain::SameSuit(Card("17"), Card("1A"), Card("2A")));
}

}  // namespace
}  // namespace zolvar
