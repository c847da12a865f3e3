// The bidding decisions as sequences of estimates: which estimates run, in
// which order, and the thresholds on their results (set through a scripted
// estimate, at the threshold and a step beside it). The threshold tests on
// the hand's shape are in bidrules_test.cpp.

#include <gtest/gtest.h>

#include <string>

#include "bidding/player.h"
#include "bidding/seattext.h"
#include "support/cardtext.h"
#include "support/testrandom.h"

namespace zolvar {
namespace {

using test::Card;
using test::Deal;
using test::TScriptedSeat;

// ---- ChooseTrump ----

TEST(ChooseTrumpTest, TheStrongestSuitOfTheFirstSevenOrTheTenthCard) {
    struct TCase {
        const char* first7;
        const char* chosen;
        const char* why;
    };
    const TCase cases[] = {
        {"1A 1X 19 2A 28 3K 47", "4J", "weights 15, 10, 12, 4: 11 is below 14"},
        {"1A 1K 1Q 29 38 4X 4J", "1Q", "weights 22, 3, 3, 8: the weakest heart by trump power"},
        {"1A 1X 19 1J 27 37 47", "19", "weights 18, 4, 4, 4: 14 is enough"},
        {"1A 1X 19 1J 2X 3X 4X", "4J", "weights 18, 5, 5, 5: 13 is not"},
        {"1A 1X 19 2A 2X 29 37", "19", "weights 15, 15, 4, 0: the earlier suit keeps the tie"},
        {"1K 1Q 27 28 37 38 47", "4J", "weights 15, 7, 7, 4: ober and king add 8 once"},
        {"1A 1X 1K 2A 2X 3A 3X", "1K", "weights 24, 12, 12, 0: a suit absent counts 0"},
    };
    for (const TCase& c : cases) {
        TPlayer seat(2, test::Random());
        // Positions 8..12, the tenth is 4J.
        Deal(seat, std::string(c.first7) + " 48 49 4J 4Q 4K");
        EXPECT_EQ(CardToStr(seat.ChooseTrump()), c.chosen) << c.first7 << ": " << c.why;
    }
}

// ---- ChooseGame ----

// Trumps 1 with ace, ten, marriage, seven, eight; ace and ten of suits 2 and
// 3; ace and nine of suit 4. x = 12 - 6 - 7 = -1: the estimate lays a trump
// and the nine of suit 4 (loss 0 after it). Open marriages 60 (Round(60/3) =
// 20), so only a GoodResult of 20 or less concedes, and PreferBetl is false
// (four aces).
const char* StrongHand = "1A 1X 1K 1Q 17 18 2A 2X 3A 3X 4A 49";

struct TGameCase {
    const char* label;
    int durch2, betl2, pts100, pts7, good;
    int mode;
    bool pay;
    const char* calls;
};

TEST(ChooseGameTest, ThresholdsOfTheAnnouncement) {
    const TGameCase cases[] = {
        // A hundred first, whatever the durch and betl estimates give.
        {"Pts100 70, Pts7 70", 100, 100, 70, 70, 100, gm107, false, "D2 B2 A2"},
        {"Pts100 70, Pts7 45", 0, 0, 70, 45, 100, gm107, false, "D2 B2 A2"},
        {"Pts100 70, Pts7 44", 0, 0, 70, 44, 100, gm100, false, "D2 B2 A2"},
        {"Pts100 69, Pts7 45", 0, 0, 69, 45, 100, gm7, false, "D2 B2 A2 D2 B2 A2 A2"},
        // A durch or a betl: their estimates run again.
        {"durch 80 beats betl 100", 80, 100, 0, 0, 100, gmDurch, false, "D2 B2 A2 D2"},
        {"durch 79, betl 65", 79, 65, 0, 0, 100, gmBetl, false, "D2 B2 A2 D2 B2"},
        {"durch 79, betl 64", 79, 64, 0, 0, 100, gmGame, false, "D2 B2 A2 D2 B2 A2 A2"},
        // A seven, or the plain game and whether to concede it.
        {"Pts7 45", 0, 0, 0, 45, 100, gm7, false, "D2 B2 A2 D2 B2 A2 A2"},
        {"Pts7 44", 0, 0, 0, 44, 100, gmGame, false, "D2 B2 A2 D2 B2 A2 A2"},
        {"GoodResult 20: Zaplatím", 0, 0, 0, 0, 20, gmGame, true, "D2 B2 A2 D2 B2 A2 A2"},
        {"GoodResult 21", 0, 0, 0, 0, 21, gmGame, false, "D2 B2 A2 D2 B2 A2 A2"},
        {"a seven is never conceded", 0, 0, 0, 45, 20, gm7, false, "D2 B2 A2 D2 B2 A2 A2"},
    };
    for (const TGameCase& c : cases) {
        TScriptedSeat s(2);
        Deal(s.Seat(), StrongHand);
        s.Script().Durch[2] = c.durch2;
        s.Script().Betl[2] = c.betl2;
        s.Script().Attack[2] = {c.good, c.pts100, c.pts7};
        bool pay = !c.pay;
        EXPECT_EQ(s.Seat().ChooseGame(TGameMode{}, Card("17"), pay), c.mode) << c.label;
        EXPECT_EQ(pay, c.pay) << c.label;
        EXPECT_EQ(s.Script().CallText(), c.calls) << c.label;
    }
}

TEST(ChooseGameTest, PreferBetlWhenTheOpponentsMarriagesOutweighTheGame) {
    // Trumps 2: seven, eight, nine, ten (no ober or king seen: 40 open);
    // suit 3 without ober and king (20 open). Four trumps, two aces, three
    // tens and aces: x = 60 + 90 - GoodResult must reach 120, or 115 with
    // hearts as trumps (the same hand with suits 1 and 2 swapped).
    struct TCase {
        const char* held;
        const char* trumpCard;
        int good;
        int mode;
    };
    const TCase cases[] = {
        {"27 28 29 2X 1A 1K 1Q 37 38 3J 4K 4A", "27", 30, gmBetl},
        {"27 28 29 2X 1A 1K 1Q 37 38 3J 4K 4A", "27", 31, gmGame},
        {"17 18 19 1X 2A 2K 2Q 37 38 3J 4K 4A", "17", 35, gmBetl},
        {"17 18 19 1X 2A 2K 2Q 37 38 3J 4K 4A", "17", 36, gmGame},
    };
    for (const TCase& c : cases) {
        TScriptedSeat s(3);
        Deal(s.Seat(), c.held);
        s.Script().Durch[2] = 0;
        s.Script().Betl[2] = 0;
        s.Script().Attack[2] = {c.good, 0, 0};
        bool pay = false;
        const int mode = s.Seat().ChooseGame(TGameMode{}, Card(c.trumpCard), pay);
        EXPECT_EQ(mode, c.mode) << c.trumpCard << " " << c.good;
        if (mode == gmBetl) {
            EXPECT_EQ(s.Script().CallText(), "D2 B2 A2 D2 B2 A2 B2");
            // The talon is the betl estimate's, judged with the trump suit set.
            TEst ref;
            ref.Setup(s.Seat().Memory, gmGame, CardSuit(Card(c.trumpCard)));
            ref.EstBetl(2);
            EXPECT_EQ(s.Seat().Est->Talon, ref.Talon);
        }
    }
}

TEST(ChooseGameTest, RealHandsLeaveTheTalonOfTheEstimateRunLast) {
    struct TCase {
        const char* held;
        const char* trumpCard;
        int mode;
        const char* why;
    };
    const TCase cases[] = {
        // x = -1: the nine of suit 4 and the eight of trumps go; losses 0,
        // trump marriage: Pts100 100; five trumps with the seven: Pts7 70.
        {StrongHand, "17", gm107, "the first trump-game estimate"},
        // Aces, kings and obers: the trump game loses 10 + 12 + 10 + 0 = 32
        // (no hundred); the durch estimate gives 122 and lays the ober of
        // suit 3 and the seven, the trump card, which returns to the hand.
        {"1A 1K 1Q 2A 2K 2Q 3A 3K 3Q 4A 4K 17", "17", gmDurch, "the durch estimate run again"},
    };
    for (const TCase& c : cases) {
        TPlayer seat(2, test::Random());
        Deal(seat, c.held);
        seat.Marriages = -1;
        bool pay = true;
        EXPECT_EQ(seat.ChooseGame(TGameMode{}, Card(c.trumpCard), pay), c.mode) << c.why;
        EXPECT_FALSE(pay);
        TEst ref;
        ref.Setup(seat.Memory, gmGame, CardSuit(Card(c.trumpCard)));
        if (c.mode == gmDurch) {
            ref.EstDurch(2);
        } else {
            ref.EstGoodAttack(2);
        }
        EXPECT_EQ(seat.Est->Talon, ref.Talon) << c.why;
        // Marriages from the first trump-game estimate.
        ref.Setup(seat.Memory, gmGame, CardSuit(Card(c.trumpCard)));
        ref.EstGoodAttack(2);
        EXPECT_EQ(seat.Marriages, ref.MarriagePoints()) << c.why;
        EXPECT_EQ(seat.HasTrumpMarriage, ref.TrumpMarriage()) << c.why;
    }
}

TEST(ChooseGameTest, DiagnosisNamesTheEstimates) {
    TScriptedSeat s(2);
    Deal(s.Seat(), StrongHand);
    s.Script().Attack[2] = {100, 70, 70};
    bool pay = false;
    s.Seat().ChooseGame(TGameMode{}, Card("17"), pay);
    EXPECT_EQ(s.Seat().Diagnosis.find("EstDurch= "), 0u);
    EXPECT_NE(s.Seat().Diagnosis.find("\r\nEstBetl= "), std::string::npos);
    // The trump-game estimate is described only before a seven or a plain game.
    EXPECT_EQ(s.Seat().Diagnosis.find("EstGoodAttack"), std::string::npos);

    s.Script().Attack[2] = {100, 0, 0};
    s.Seat().ChooseGame(TGameMode{}, Card("17"), pay);
    EXPECT_NE(s.Seat().Diagnosis.find("EstGoodAttack= 100  Talon = ("), std::string::npos);
    EXPECT_FALSE(s.Seat().Log.Active());
}

// ---- AnswerSuit and ChooseBadGame ----

TEST(AnswerSuitTest, SpatnaOnAGoodDurchOrBetl) {
    struct TCase {
        int durch1, betl1;
        bool good;
    };
    const TCase cases[] = {
        {71, 0, false}, {70, 85, true}, {70, 86, false}, {0, 0, true}, {100, 100, false},
    };
    for (const TCase& c : cases) {
        TScriptedSeat s(3);
        Deal(s.Seat(), "17 18 19 2A 2K 37 3J 4A 4X 49");
        s.Script().Durch[1] = c.durch1;
        s.Script().Betl[1] = c.betl1;
        EXPECT_EQ(s.Seat().AnswerSuit(), c.good) << c.durch1 << " " << c.betl1;
        EXPECT_EQ(s.Script().CallText(), "D1 B1");
        EXPECT_EQ(s.Seat().Est->Trump, 0);
        EXPECT_EQ(s.Seat().Diagnosis.find("EstDurch= " + std::to_string(c.durch1)), 0u);
        EXPECT_NE(s.Seat().Diagnosis.find("EstBetl= " + std::to_string(c.betl1)),
                  std::string::npos);
    }
}

TEST(ChooseBadGameTest, DurchFromEightyAndAlwaysAfterABetl) {
    struct TCase {
        TModeCode mode;
        int durch2;
        int chosen;
        const char* calls;
    };
    const TCase cases[] = {
        {gmGame, 80, gmDurch, "D2"},
        {gmGame, 79, gmBetl, "D2 B2"},
        {gm107, 79, gmBetl, "D2 B2"},
        {gmBetl, 0, gmDurch, "D2"},  // taken over from a betl
    };
    for (const TCase& c : cases) {
        TScriptedSeat s(3);
        Deal(s.Seat(), "17 18 19 2A 2K 37 3J 4A 4X 49 27 28");
        s.Script().Durch[2] = c.durch2;
        TGameMode mode;
        mode.SetMode(c.mode);
        EXPECT_EQ(s.Seat().ChooseBadGame(mode), c.chosen) << c.mode << " " << c.durch2;
        EXPECT_EQ(s.Script().CallText(), c.calls);
        EXPECT_EQ(s.Seat().Est->Trump, 0);
        EXPECT_EQ(s.Seat().Est->Mode, c.mode);
    }
}

// ---- AnswerFlek ----

TFlekAnswer Ask(TPlayer& seat, TModeCode modeCode, const char* trumpCard, bool canSeven,
                bool canGame, const TGameFlek& flek, int declarer, TGameMode mode = {}) {
    mode.SetMode(modeCode);
    return seat.AnswerFlek(mode, Card(trumpCard), canSeven, canGame, flek, declarer);
}

TEST(AnswerFlekTest, SevenAgainstWithTheSevenAndSixTrumpsAndNoFlekOnTheSeven) {
    TPlayer seat(3, test::Random());
    Deal(seat, "17 18 19 1J 1Q 1K 2A 2X 3A 47");
    const TFlekAnswer a = Ask(seat, gmGame, "1A", true, true, TGameFlek{}, 2);
    EXPECT_TRUE(a.SevenAgainst);
    EXPECT_FALSE(a.FlekSeven);  // FlekSeven alone would say yes (the seven held, open 60)
    EXPECT_EQ(seat.Marriages, 40);
    EXPECT_TRUE(seat.HasTrumpMarriage);

    // Not once a seven is announced, nor after the first round.
    TGameFlek round2;
    round2.Round = 2;
    EXPECT_FALSE(Ask(seat, gm7, "1A", true, true, TGameFlek{}, 2).SevenAgainst);
    EXPECT_FALSE(Ask(seat, gmGame, "1A", true, true, round2, 2).SevenAgainst);
}

TEST(AnswerFlekTest, HundredAgainstFromPts100Of70InTheFirstRound) {
    struct TCase {
        const char* label;
        int pts100;
        int round;
        TModeCode mode;
        bool canGame;
        bool hundredAgainst;
        bool flekGame;
    };
    const TCase cases[] = {
        {"Pts100 70", 70, 1, gmGame, true, true, false},
        {"Pts100 69", 69, 1, gmGame, true, false, true},
        {"second round", 70, 2, gmGame, true, false, true},
        // With a hundred announced the flek needs Adj2(Pts100) >= 70.
        {"hundred announced", 70, 1, gm100, true, false, true},
        {"hundred announced, 69", 69, 1, gm100, true, false, false},
        // FlekGame not asked: no estimate, Pts100 stays Setup's 0.
        {"no game flek possible", 70, 1, gmGame, false, false, false},
    };
    for (const TCase& c : cases) {
        TScriptedSeat s(3);
        Deal(s.Seat(), "17 18 19 2A 2K 37 3J 4A 4X 49");
        s.Script().Defence = {200, c.pts100, 0};
        TGameFlek flek;
        flek.Round = c.round;
        const TFlekAnswer a = Ask(s.Seat(), c.mode, "1A", false, c.canGame, flek, 2);
        EXPECT_EQ(a.HundredAgainst, c.hundredAgainst) << c.label;
        EXPECT_EQ(a.FlekGame, c.flekGame) << c.label;
        EXPECT_EQ(s.Script().CallText(), c.canGame ? "G" : "") << c.label;
    }
}

TEST(AnswerFlekTest, NoFlekAndNoEstimateOnceACounterAnnouncementStands) {
    for (int against = 0; against <= 1; ++against) {
        TScriptedSeat s(3);
        Deal(s.Seat(), "17 18 19 1J 1Q 1K 2A 2X 3A 47");
        TGameMode mode;
        mode.SevenAgainst = against == 0;
        mode.HundredAgainst = against == 1;
        TGameFlek flek;
        flek.Round = 2;
        flek.SevenFleks = 2;  // a defender with six trumps would flek again
        const TFlekAnswer a = Ask(s.Seat(), gm7, "1A", true, true, flek, 2, mode);
        EXPECT_FALSE(a.FlekGame);
        EXPECT_FALSE(a.FlekSeven);
        EXPECT_EQ(s.Script().CallText(), "");
        EXPECT_EQ(s.Seat().Est->GoodResult, 0);
        EXPECT_EQ(s.Seat().Est->Pts7, 0);
        EXPECT_EQ(s.Seat().Marriages, 40);  // counted all the same
    }
}

TEST(AnswerFlekTest, FlekSevenReadsWhatFlekGameLeft) {
    // A defender with five trumps without the seven and without ober or
    // king: only Pts7 (100 for more than four trumps) speaks for a flek on
    // the seven, and only EstGoodDefence of FlekGame computes it.
    TGameFlek flek;
    flek.Round = 2;
    for (bool canGame : {false, true}) {
        TScriptedSeat s(1);
        Deal(s.Seat(), "18 19 1X 1J 1A 27 28 37 38 47");
        const TFlekAnswer a = Ask(s.Seat(), gm7, "17", true, canGame, flek, 3);
        EXPECT_EQ(a.FlekSeven, canGame);
        EXPECT_EQ(s.Seat().Est->Pts7, canGame ? 100 : 0);
    }
}

TEST(AnswerFlekTest, TheDeclarerAnswersAFlekOnTheHundred) {
    struct TCase {
        int pts100, gameFleks;
        bool flek;
    };
    const TCase cases[] = {{80, 1, false}, {90, 1, true}, {89, 1, false}, {80, 0, true}};
    for (const TCase& c : cases) {
        TScriptedSeat s(2);
        Deal(s.Seat(), StrongHand);
        s.Script().Attack[0] = {0, c.pts100, 0};
        TGameFlek flek;
        flek.Round = 2;
        flek.GameFleks = c.gameFleks;
        const TFlekAnswer a = Ask(s.Seat(), gm100, "17", false, true, flek, 2);
        EXPECT_EQ(a.FlekGame, c.flek) << c.pts100 << " " << c.gameFleks;
        EXPECT_EQ(s.Script().CallText(), "A0");
    }
}

// ---- AnswerFlekBad ----

struct TBadCase {
    const char* label;
    TModeCode mode;
    int declarer;
    int round, gameFleks;
    bool canFlek;
    int betl0, durch0, durch2, durch1;
    bool takeDurch, flek;
    const char* calls;
};

TEST(AnswerFlekBadTest, ThresholdsOfTheDeclarerAndTheDefenders) {
    // Seat 3; a hand that fleks a betl on its own (four suits of high cards,
    // talon rank sum 13).
    const TBadCase cases[] = {
        {"declarer, betl 90", gmBetl, 3, 2, 1, true, 90, 0, 0, 0, false, true, "B0"},
        {"declarer, betl 89", gmBetl, 3, 2, 1, true, 89, 0, 0, 0, false, false, "B0"},
        {"declarer, no flek allowed", gmBetl, 3, 2, 1, false, 100, 0, 0, 0, false, false, "B0"},
        {"declarer, durch 100", gmDurch, 3, 2, 1, true, 0, 100, 0, 0, false, true, "D0"},
        {"declarer, durch 99", gmDurch, 3, 2, 1, true, 0, 99, 0, 0, false, false, "D0"},
        {"durch 91 of two", gmBetl, 2, 1, 0, true, 0, 0, 91, 0, true, false, "D2"},
        {"durch 61 of one", gmBetl, 2, 1, 0, true, 0, 0, 90, 61, true, false, "D2 D1"},
        {"durch 90 and 60", gmBetl, 2, 1, 0, true, 0, 0, 90, 60, false, true, "D2 D1 B0"},
        {"no flek allowed", gmBetl, 2, 1, 0, false, 0, 0, 90, 60, false, false, "D2 D1 B0"},
        {"second round: no durch", gmBetl, 2, 2, 0, true, 0, 0, 100, 100, false, true, "B0"},
        // A betl already fleked gets no flek; the durch may still be taken.
        {"fleked", gmBetl, 2, 1, 1, true, 0, 0, 90, 60, false, false, "D2 D1"},
        {"fleked, durch 95", gmBetl, 2, 1, 1, true, 0, 0, 95, 0, true, false, "D2"},
    };
    for (const TBadCase& c : cases) {
        TScriptedSeat s(3);
        Deal(s.Seat(), "1A 1K 1Q 2A 2K 2Q 3A 3K 4A 4K");
        s.Seat().TalonRankSum = 13;
        s.Script().Betl[0] = c.betl0;
        s.Script().Durch[0] = c.durch0;
        s.Script().Durch[2] = c.durch2;
        s.Script().Durch[1] = c.durch1;
        TGameMode mode;
        mode.SetMode(c.mode);
        TGameFlek flek;
        flek.Round = c.round;
        flek.GameFleks = c.gameFleks;
        const TFlekBadAnswer a = s.Seat().AnswerFlekBad(mode, c.declarer, c.canFlek, flek);
        EXPECT_EQ(a.TakeDurch, c.takeDurch) << c.label;
        EXPECT_EQ(a.Flek, c.flek) << c.label;
        EXPECT_EQ(s.Script().CallText(), c.calls) << c.label;
    }
}

TEST(AnswerFlekBadTest, ADefenderFleksABetlOnTheRealHand) {
    // After EstBetl(0) of the hand: four suits, average rank 7.2 and no suit
    // of one card, so the talon rank sum alone decides: 13 fleks, 12 not.
    for (int sum : {12, 13}) {
        TPlayer seat(3, test::Random());
        Deal(seat, "1A 1K 1Q 2A 2K 2Q 3A 3K 4A 4K");
        seat.TalonRankSum = sum;
        TGameMode betl;
        betl.SetMode(gmBetl);
        TGameFlek flek;
        flek.Round = 2;
        EXPECT_EQ(seat.AnswerFlekBad(betl, 2, true, flek).Flek, sum == 13);
    }
    // A lone seven: the average rank decides alone (6.4 here), even with the
    // talon's 13.
    TPlayer seat(3, test::Random());
    Deal(seat, "1A 1K 1Q 2A 2K 2Q 3A 3K 3Q 47");
    seat.TalonRankSum = 13;
    TGameMode betl;
    betl.SetMode(gmBetl);
    TGameFlek flek;
    flek.Round = 2;
    EXPECT_FALSE(seat.AnswerFlekBad(betl, 2, true, flek).Flek);
}

TEST(AnswerFlekBadTest, ADefenderFleksADurchWithThreeAces) {
    struct TCase {
        const char* held;
        int gameFleks;
        bool canFlek;
        bool flek;
    };
    const TCase cases[] = {
        {"1A 2A 3A 17 18 19 27 28 29 37", 0, true, true},
        {"1A 2A 3A 17 18 19 27 28 29 37", 1, true, false},
        {"1A 2A 3A 17 18 19 27 28 29 37", 0, false, false},
        {"1A 2A 3X 17 18 19 27 28 29 37", 0, true, false},
    };
    for (const TCase& c : cases) {
        TScriptedSeat s(1);
        Deal(s.Seat(), c.held);
        TGameMode durch;
        durch.SetMode(gmDurch);
        TGameFlek flek;
        flek.GameFleks = c.gameFleks;
        const TFlekBadAnswer a = s.Seat().AnswerFlekBad(durch, 2, c.canFlek, flek);
        EXPECT_EQ(a.Flek, c.flek) << c.held << " " << c.gameFleks;
        EXPECT_FALSE(a.TakeDurch);
        EXPECT_EQ(s.Script().CallText(), "");
    }
}

}  // namespace
}  // namespace zolvar
