/*
 * Bills whole hands through ComputeBill and checks the printed lines, the amounts and the sound.
 * Short card scripts are played out by Play, which finds each trick's winner by the trick rule,
 * and TPlayedHand adds marriages, fleks and announcements before the hand is billed. Amounts
 * inside a result are seen from the declarer and are per defender, while the closing line speaks
 * to the human in seat 1. So a declarer's loss reads as a gain when the human defends, and a human
 * declarer sees twice the total.
 */
#include "money/bill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/trickrule.h"
#include "common/error.h"
#include "support/cardtext.h"

namespace zolvar {
namespace {

using Script = std::vector<const char*>;
using Lines = std::vector<std::string>;

// Tricks in playing order, from the first leader on; each trick's winner by
// the trick rule leads the next.
TTricks Play(TModeCode code, int trump, int leader, const Script& tricks) {
    TGameMode mode;
    mode.SetMode(code);
    TTricks list;
    for (const char* trick : tricks) {
        // The seat restarts from the trick's leader, so a script lists cards in playing order and
        // not by seat.
        int seat = leader;
        for (const TCardNo card : test::Cards(trick)) {
            list.Add(card, seat);
            seat = NextCompass(seat);
        }
        // The winner is worked out and stored while Current() is still the trick just filled; the
        // next Add belongs to a new trick.
        leader = TrickWinner(list.Current(), mode, trump);
        list.SetWinner(0, leader);
    }
    return list;
}

// Trumps "Červená", seat 1 leads: seat 1 takes 60 with the last trick, seat 2
// takes 20 and seat 3 takes 10.
const Script Hearts60To30 = {"2A 27 28", "2X 29 2J", "37 3A 38", "3X 39 3J", "47 4A 48",
                             "49 1A 4J", "1X 17 18", "4X 4Q 4K", "1K 19 1Q", "2K 2Q 3Q"};
// The rest use trumps "Kule" with seat 2 leading.
// Seat 2 takes 50 with the last trick, seat 3 takes 20 and seat 1 takes 20.
const Script Kule50To40 = {"2A 27 28", "2X 29 2J", "17 1A 18", "1X 19 1J", "37 3A 38",
                           "3X 39 3J", "47 2K 48", "4A 49 4J", "4X 4Q 4K", "2Q 1Q 3Q"};
// Seat 2 takes 70 with the last trick and shows the trump marriage; seat 3 takes 20.
const Script Kule70To20 = {"2A 27 28", "2X 29 2J", "17 1A 18", "1X 19 1J", "37 38 3A",
                           "3X 39 3J", "4A 47 48", "4X 49 4J", "2K 4Q 4K", "2Q 1Q 3Q"};
// Seat 2 takes every trick, the last with the seven of trumps.
const Script Kule90SevenWins = {"2A 28 29", "2X 2J 2Q", "1A 17 18", "1X 19 1J", "3A 37 38",
                                "3X 39 3J", "4A 47 48", "4X 49 4J", "2K 4Q 4K", "27 1Q 3Q"};
// Seat 2 leads the seven of trumps to the last trick and seat 1 beats it.
const Script Kule80SevenKilled = {"2A 28 29", "2X 2J 2Q", "1A 17 18", "1X 19 1J", "3A 37 38",
                                  "3X 39 3J", "4A 47 48", "4X 49 4J", "3Q 4Q 4K", "27 1Q 2K"};
// Seat 3 takes the last trick with the seven of trumps.
const Script Kule80SevenAgainstWins = {"2A 28 29", "2X 2J 2Q", "1A 17 18", "1X 19 1J", "3A 37 38",
                                       "3X 39 3J", "4A 47 48", "4X 49 4J", "4Q 4K 3Q", "27 1Q 1K"};
// Seat 3 leads the seven of trumps to the last trick and seat 2 beats it.
const Script Kule90SevenAgainstKilled = {"2A 28 29", "2X 2J 2Q", "1A 17 18", "1X 19 1J",
                                         "3A 37 38", "3X 39 3J", "4A 47 48", "4X 49 4J",
                                         "4Q 4K 3Q", "27 1Q 2K"};

// A hand to bill: the declarer leads the first trick unless told otherwise.
struct TPlayedHand {
    TBillInput in;

    // A leader of 0 stands for the declarer. Only a hand whose declarer does not lead, such as
    // declarer 3 with a script written for leader 2, has to pass one.
    TPlayedHand(TModeCode code, int trump, int declarer, const Script& script, int leader = 0) {
        in.Mode.SetMode(code);
        in.Trump = trump;
        in.Declarer = declarer;
        in.Tricks = Play(code, trump, leader ? leader : declarer, script);
    }
    // The points are the seat's marriages added up, and the flag says whether the trump one is
    // among them. The setters return a reference so that calls chain; on a temporary the result
    // must be copied or used within the same expression, as the tables below do.
    TPlayedHand& Marriages(int seat, int points, bool trump = false) {
        in.Seats[seat] = {points, trump};
        return *this;
    }
    // A track without fleks gets 0 as its first flek's seat, whatever seat was passed, so count
    // and seat cannot contradict each other.
    TPlayedHand& Fleks(int game, int seven, int gameFirst = 3, int sevenFirst = 3) {
        in.Flek.GameFleks = game;
        in.Flek.SevenFleks = seven;
        in.Flek.GameFlekFirst = game > 0 ? gameFirst : 0;
        in.Flek.SevenFlekFirst = seven > 0 ? sevenFirst : 0;
        return *this;
    }
    TPlayedHand& SevenAgainst(int seat) {
        in.Mode.SevenAgainst = true;
        in.Mode.SevenAgainstCompass = seat;
        return *this;
    }
    TPlayedHand& HundredAgainst() {
        in.Mode.HundredAgainst = true;
        return *this;
    }
};

const std::string Rule = "-------------------------------------";

// The basis is 0.10 for a game, 0.20 for a seven, 0.10 for a silent seven and 0.40 for a hundred,
// and each flek doubles its own track. A plain game doubles at 100 and again at 110, so 110:20
// gives 0.10 x 2 x 2 = 0.40. A hundred is not doubled at exactly 100 but at each ten above it: 130
// gives 0.40 x 8 = 3.20. A lost hundred doubles from 40 opposing points on, so 80:50 costs 0.40 x
// 2 x 2 = 1.60.
TEST(BillTest, TrumpGames) {
    const struct {
        const char* name;
        TPlayedHand hand;
        // Announced sevens and hundreds against are printed with the announcers' sign and points
        // first. A won seven against prints 0,40 but enters the total as -0.40, so 0.10 - 0.40
        // leaves -0.30. Silent sevens against keep the declarer's sign.
        Lines lines;  // with a decimal comma
        // What each defender pays the declarer, negative when the declarer pays, with the doubling
        // for hearts already in it.
        double total;
    } cases[] = {
        {"hearts won by the human 60:30, doubled in the total only",
         TPlayedHand(gmGame, 1, 1, Hearts60To30),
         {"Vyhraná hra (60:30): 0,10", "Červené jsou dražší.", Rule, "Získal jsi 0,40"},
         0.2},
        {"a plain game at 110 is doubled at 110 and at 100; the line keeps 110:20",
         TPlayedHand(gmGame, 2, 2, Kule70To20).Marriages(2, 40, true),
         {"Vyhraná hra (110:20): 0,40", Rule, "Přišel jsi o 0,40"},
         0.4},
        {"defenders' marriages reach 100 and double; a flek",
         TPlayedHand(gmGame, 2, 2, Kule50To40).Marriages(1, 40, true).Marriages(3, 20).Fleks(2, 0),
         {"Prohraná hra (50:100), 2x flek: -0,80", Rule, "Získal jsi 0,80"},
         -0.8},
        {"a hundred of 90 points and the trump marriage is doubled at 130, 120, 110",
         TPlayedHand(gm100, 2, 2, Kule90SevenWins).Marriages(2, 40, true),
         {"Vyhrané kilo (130:0): 3,20", "Tichá sedma: 0,10", Rule, "Přišel jsi o 3,30"},
         3.3},
        {"a lost hundred against 40 points is doubled once",
         TPlayedHand(gm100, 2, 2, Kule50To40).Marriages(2, 20),
         {"Prohrané kilo (70:40): -0,80", Rule, "Získal jsi 0,80"},
         -0.8},
        {"a lost hundred against 30 points is not doubled",
         TPlayedHand(gm100, 1, 1, Hearts60To30).Marriages(1, 20),
         {"Prohrané kilo (80:30): -0,40", "Červené jsou dražší.", Rule, "Přišel jsi o 1,60"},
         -0.8},
        {"a won seven with two fleks on it",
         TPlayedHand(gm7, 2, 2, Kule90SevenWins).Fleks(0, 2),
         {"Vyhraná hra (90:0): 0,10", "Vyhraná sedma, 2x flek: 0,80", Rule, "Přišel jsi o 0,90"},
         0.9},
        {"a won game with a flek and a lost seven come to nothing",
         TPlayedHand(gm7, 2, 2, Kule80SevenKilled).Fleks(1, 0),
         {"Vyhraná hra (80:10), 1x flek: 0,20", "Prohraná sedma: -0,20", Rule, "Je to zadarmo."},
         0},
        {"a hundred and seven, both won",
         TPlayedHand(gm107, 2, 2, Kule90SevenWins).Marriages(2, 40, true).Fleks(1, 0),
         {"Vyhrané kilo (130:0), 1x flek: 6,40", "Vyhraná sedma: 0,20", Rule, "Přišel jsi o 6,60"},
         6.6},
        {"a won seven against, shown as its announcer sees it",
         TPlayedHand(gmGame, 2, 2, Kule80SevenAgainstWins).SevenAgainst(3).Fleks(0, 1, 0, 2),
         {"Vyhraná hra (80:10): 0,10", "Vyhraná sedma proti, 1x flek: 0,40", Rule,
          "Získal jsi 0,30"},
         -0.3},
        {"a lost seven against",
         TPlayedHand(gmGame, 2, 2, Kule90SevenAgainstKilled).SevenAgainst(3),
         {"Vyhraná hra (90:0): 0,10", "Prohraná sedma proti: -0,20", Rule, "Přišel jsi o 0,30"},
         0.3},
        {"a hundred against that comes off",
         TPlayedHand(gmGame, 2, 3, Kule50To40, 2)
             .Marriages(1, 40, true)
             .Marriages(2, 20)
             .HundredAgainst(),
         {"Vyhrané kilo (130:20): 3,20", Rule, "Získal jsi 3,20"},
         -3.2},
        {"a hundred against that fails is doubled from the declarer's 40 on",
         TPlayedHand(gmGame, 2, 2, Kule50To40).Marriages(3, 40, true).HundredAgainst(),
         {"Prohrané kilo (80:50): -1,60", Rule, "Přišel jsi o 1,60"},
         1.6},
        {"the defenders' silent seven",
         TPlayedHand(gmGame, 2, 2, Kule80SevenAgainstWins),
         {"Vyhraná hra (80:10): 0,10", "Tichá sedma proti: -0,10", Rule, "Je to zadarmo."},
         0},
        {"the defenders' silent seven killed",
         TPlayedHand(gmGame, 2, 2, Kule90SevenAgainstKilled),
         {"Vyhraná hra (90:0): 0,10", "Zabitá tichá sedma proti: 0,10", Rule, "Přišel jsi o 0,20"},
         0.2},
        {"the declarer's silent seven",
         TPlayedHand(gmGame, 2, 2, Kule90SevenWins).Fleks(1, 0),
         {"Vyhraná hra (90:0), 1x flek: 0,20", "Tichá sedma: 0,10", Rule, "Přišel jsi o 0,30"},
         0.3},
        {"the declarer's silent seven killed",
         TPlayedHand(gmGame, 2, 2, Kule80SevenKilled),
         {"Vyhraná hra (80:10): 0,10", "Zabitá tichá sedma: -0,10", Rule, "Je to zadarmo."},
         0},
        {"a silent seven in a hundred",
         TPlayedHand(gm100, 2, 2, Kule80SevenKilled).Marriages(2, 20),
         {"Vyhrané kilo (100:10): 0,40", "Zabitá tichá sedma: -0,10", Rule, "Přišel jsi o 0,30"},
         0.3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TBillResult r = ComputeBill(c.hand.in);
        EXPECT_EQ(r.Texts(','), c.lines);
        // The expected totals are decimal literals while the bill adds up binary fractions, so a
        // tiny tolerance is needed.
        EXPECT_NEAR(r.Total, c.total, 1e-12);
        const int declarer = c.hand.in.Declarer;
        const int def1 = NextCompass(declarer);
        // The declarer settles with both defenders, so the three changes cancel out: a total of
        // 0.2 gives +0.4, -0.2 and -0.2.
        EXPECT_DOUBLE_EQ(r.Changes[declarer], 2 * r.Total);
        EXPECT_DOUBLE_EQ(r.Changes[def1], -r.Total);
        EXPECT_DOUBLE_EQ(r.Changes[NextCompass(def1)], -r.Total);
        // The doubling for hearts is applied to the sum, not to the two parts. That is why a
        // hearts game prints 0,10 in its line and still totals 0.2.
        EXPECT_DOUBLE_EQ(r.Total, (r.GameValue + r.SevenValue) * (c.hand.in.Trump == 1 ? 2 : 1));
        const std::string& result = c.lines.back();
        // The sound follows the human's result, so it is derived from the expected closing line; a
        // hand that comes to nothing matches neither prefix and gets the coins.
        EXPECT_EQ(r.Sound, result.starts_with("Získal")   ? bsWin
                           : result.starts_with("Přišel") ? bsLoss
                                                          : bsCoins);
    }
}

// Whether a hundred is made is decided by trick points plus one marriage, 40 if the trump one is
// held and 20 otherwise. With 50 in tricks and two plain marriages that is 70, so the hand is lost
// and the line shows 70, not 90. Once the hundred is reached the other marriages count too: 90 +
// 20 passes it, so 80 in marriages makes 170, and seven doublings of 0.40 give 51.20.
TEST(BillTest, HundredCountsOneMarriageUpToAHundredAndAllBeyond) {
    const struct {
        const Script* script;
        int marriages;
        bool trumpMarriage;
        const char* line;
    } cases[] = {
        {&Kule50To40, 40, false, "Prohrané kilo (70:40): -0,80"},  // two plain marriages
        {&Kule50To40, 60, true, "Prohrané kilo (90:40): -0,80"},
        {&Kule70To20, 40, true, "Vyhrané kilo (110:20): 0,80"},
        {&Kule70To20, 60, true, "Vyhrané kilo (130:20): 3,20"},
        {&Kule90SevenAgainstKilled, 0, false, "Prohrané kilo (90:0): -0,40"},
        {&Kule90SevenAgainstKilled, 20, false, "Vyhrané kilo (110:0): 0,80"},
        {&Kule90SevenAgainstKilled, 80, false, "Vyhrané kilo (170:0): 51,20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const TPlayedHand hand =
            TPlayedHand(gm100, 2, 2, *c.script).Marriages(2, c.marriages, c.trumpMarriage);
        EXPECT_EQ(ComputeBill(hand.in).Texts(',').front(), c.line);
    }
}

// Points never tie in a real hand (they differ by an odd number of tens), but
// a tie is the declarer's loss.
TEST(BillTest, ATieLosesTheGame) {
    // The defenders' 40 from tricks plus these 10 make 50 against the declarer's 50.
    const TBillResult r = ComputeBill(TPlayedHand(gmGame, 2, 2, Kule50To40).Marriages(3, 10).in);
    EXPECT_EQ(r.Texts(',').front(), "Prohraná hra (50:50): -0,10");
    EXPECT_FALSE(r.Won);
}

// A hand that ends without play: no tricks are filled in, so the bill has to rest on the mode, the
// fleks and the Pay flag.
TBillInput Skipped(TModeCode code, bool pay, int gameFleks, int trump, int declarer = 2) {
    TBillInput in;
    in.Mode.SetMode(code);
    in.Mode.Pay = pay;
    in.Flek.GameFleks = gameFleks;
    in.Flek.GameFlekFirst = gameFleks > 0 ? 3 : 0;
    in.Trump = trump;
    in.Declarer = declarer;
    in.Skipped = true;
    return in;
}

// An unfleked hand goes to the declarer at its plain price. A paid game costs him twice the basis,
// 0.20 to each defender, so a human declarer loses 0.40. In a seven with one flek on the game, the
// game is given up for -0.20 while the seven still brings 0.20, and the two cancel out.
TEST(BillTest, SkippedHands) {
    const struct {
        TBillInput in;
        // Values of the two tracks before the doubling for hearts: the last case keeps 0.1 here
        // although its closing line says 0,20.
        double game;
        double seven;
        Lines lines;
    } cases[] = {
        {Skipped(gmGame, false, 0, 2), 0.1, 0, {"Nefleknutá hra", Rule, "Přišel jsi o 0,10"}},
        {Skipped(gmGame, true, 0, 2, 1),
         -0.2,
         0,
         {"Nefleknutá (zaplacená) hra", Rule, "Přišel jsi o 0,40"}},
        {Skipped(gm7, false, 0, 2), 0.1, 0.2, {"Nefleknutá sedma", Rule, "Přišel jsi o 0,30"}},
        {Skipped(gm7, false, 1, 2),
         -0.2,
         0.2,
         {"Hlášená sedma, 1x flek na hru", Rule, "Je to zadarmo."}},
        {Skipped(gmGame, false, 0, 1),
         0.1,
         0,
         {"Nefleknutá hra", "Červené jsou dražší.", Rule, "Přišel jsi o 0,20"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.front());
        const TBillResult r = ComputeBill(c.in);
        EXPECT_EQ(r.Texts(','), c.lines);
        EXPECT_NEAR(r.GameValue, c.game, 1e-12);
        EXPECT_NEAR(r.SevenValue, c.seven, 1e-12);
        // Skipped hands always sound like coins, even when the closing line reports a loss.
        EXPECT_EQ(r.Sound, bsCoins);
    }
}

TEST(BillTest, BadGamesKnowNoRedAndNoPoints) {
    TBillInput betl;
    betl.Mode.SetMode(gmBetl);
    betl.Trump = 1;
    betl.Declarer = 2;
    betl.Flek.GameFleks = 1;
    betl.Caught = true;
    betl.Tricks = Play(gmBetl, 1, 2, {"1A 17 18"});
    betl.Tricks.Count = 2;  // the controller moves on to an empty trick
    TBillResult r = ComputeBill(betl);
    EXPECT_EQ(r.Texts(','), (Lines{"Prohraný betl, 1x flek: -1,00", Rule, "Získal jsi 1,00"}));
    EXPECT_DOUBLE_EQ(r.Total, -1.0);
    EXPECT_FALSE(r.Red);

    // A durch lost in the tenth trick leaves the list's count at 11.
    TBillInput durch;
    durch.Mode.SetMode(gmDurch);
    durch.Trump = 1;
    durch.Declarer = 1;
    durch.Caught = true;
    durch.Tricks = Play(gmDurch, 1, 1, Hearts60To30);
    durch.Tricks.Count = 11;
    r = ComputeBill(durch);
    EXPECT_EQ(r.Texts(','), (Lines{"Prohraný durch: -1,00", Rule, "Přišel jsi o 2,00"}));

    // The same tricks now make a won durch, since clearing Caught is what turns the result; the
    // count goes back to the ten tricks really played.
    durch.Caught = false;
    durch.Tricks.Count = 10;
    EXPECT_EQ(ComputeBill(durch).Texts(',').front(), "Vyhraný durch: 1,00");
}

// The declarer has 20 from the tricks played and the defenders have 10. The five aces and tens
// still out and the last trick add 60 for him, which makes 80:10.
TEST(BillTest, LaidDownCardsCountForTheDeclarerAndSoDoesHisSeven) {
    TBillInput in;
    in.Mode.SetMode(gm7);
    in.Trump = 2;
    in.Declarer = 2;
    in.LaidDown = true;
    in.Tricks = Play(gm7, 2, 2, {"2A 28 29", "1X 19 1J", "17 1A 18", "37 38 39"});
    // The seven of trumps is in none of the tricks above, so this flag alone tells the bill who
    // would have played it.
    in.DeclarerHoldsTrumpSeven = true;
    EXPECT_EQ(ComputeBill(in).Texts(','), (Lines{"Vyhraná hra (80:10): 0,10", "Vyhraná sedma: 0,20",
                                                 Rule, "Přišel jsi o 0,30"}));

    in.DeclarerHoldsTrumpSeven = false;
    EXPECT_EQ(ComputeBill(in).Texts(',')[1], "Prohraná sedma: -0,20");

    in.Mode.SetMode(gmGame);
    in.DeclarerHoldsTrumpSeven = true;
    EXPECT_EQ(ComputeBill(in).Texts(',')[1], "Tichá sedma: 0,10");
    // The seven a defender would still hold never plays.
    in.DeclarerHoldsTrumpSeven = false;
    // With no seven to report, the rule follows the game line directly.
    EXPECT_EQ(ComputeBill(in).Texts(',')[1], Rule);
}

TEST(BillTest, AmountsUseTheProgramSeparator) {
    const TBillResult r = ComputeBill(TPlayedHand(gmGame, 1, 1, Hearts60To30).in);
    EXPECT_EQ(r.Texts('.'), (Lines{"Vyhraná hra (60:30): 0.10", "Červené jsou dražší.", Rule,
                                   "Získal jsi 0.40"}));
    // One result can be rendered with either separator in turn, because the separator belongs to
    // the Texts call and not to the bill.
    EXPECT_EQ(r.Texts(',').back(), "Získal jsi 0,40");
    EXPECT_EQ(r.Texts('.').back(), "Získal jsi 0.40");
}

// Rotating the first leader with the declarer rotates the whole hand.
TEST(BillTest, TheHumanChangeDependsOnHisSeat) {
    // Indexed by declarer, slot 0 unused. The total is 0.2 in each rotation, so the human gets 0.4
    // when he declares and pays 0.2 otherwise.
    const double humanChange[4] = {0, 0.4, -0.2, -0.2};
    for (int declarer = 1; declarer <= 3; ++declarer) {
        SCOPED_TRACE(declarer);
        const TPlayedHand hand(gmGame, 1, declarer, Hearts60To30);
        EXPECT_DOUBLE_EQ(ComputeBill(hand.in).HumanChange, humanChange[declarer]);
    }
}

// The six values differ from one another, so two prices swapped in PricesOf would show up.
TEST(BillTest, PricesComeFromTheSettings) {
    TGameSetting s;
    s.PriceBasis = 0.5;
    s.PriceOf100 = 6;
    s.PriceOfBetl = 7;
    s.PriceOfDurch = 8;
    s.PriceOf7 = 3;
    s.PriceOfQuiet7 = 9;
    const TBillPrices p = PricesOf(s);
    EXPECT_EQ(p.PriceBasis, 0.5);
    EXPECT_EQ(p.PriceOf100, 6);
    EXPECT_EQ(p.PriceOfBetl, 7);
    EXPECT_EQ(p.PriceOfDurch, 8);
    EXPECT_EQ(p.PriceOf7, 3);
    EXPECT_EQ(p.PriceOfQuiet7, 9);

    // The price of a seven is a multiple of the basis: 3 x 0.5 = 1.50, and with the game's 0.50
    // the human pays 2,00.
    TBillInput in = TPlayedHand(gm7, 2, 2, Kule90SevenWins).in;
    in.Prices = p;
    EXPECT_EQ(ComputeBill(in).Texts(','), (Lines{"Vyhraná hra (90:0): 0,50", "Vyhraná sedma: 1,50",
                                                 Rule, "Přišel jsi o 2,00"}));
}

// Seats run from 1 to 3; the values just outside both ends must throw.
TEST(BillTest, ADeclarerOutsideTheTableIsRefused) {
    TBillInput in;
    in.Declarer = 0;
    EXPECT_THROW(ComputeBill(in), EZolvarError);
    in.Declarer = 4;
    EXPECT_THROW(ComputeBill(in), EZolvarError);
}

}  // namespace
}  // namespace zolvar
