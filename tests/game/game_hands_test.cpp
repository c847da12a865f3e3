// Whole hands through the controller, one for every way a hand can go, with
// the human's answers and clicks scripted and the computers deciding.

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "game/gamerig.h"

namespace zolvar {
namespace {

using test::Card;
using test::GreenGame;
using test::TDeal;
using test::TGameRig;

// The human holds twelve: a strong heart hand.
constexpr TDeal HumanHundred = {"1A 1X 1K 1Q 1J 19 2A 2X 2K 3A 37 38",
                                "17 2Q 28 29 3K 3X 4A 48 49 4X", "18 2J 27 3J 3Q 39 4J 4Q 4K 47"};
// Every trump and two aces: his cards decide the rest at once.
constexpr TDeal HumanClaims = {"1A 1X 1K 1Q 1J 19 18 17 2A 2X 37 38",
                               "2Q 28 29 3K 3X 4A 48 49 4X 2K", "2J 27 3J 3Q 39 4J 4Q 4K 47 3A"};
// Seat 3 plays a plain game in green; seat 2 doubles it, seat 3 doubles back.
constexpr TDeal FlekAndRe = {"47 48 37 29 2K 1Q 1J 27 1X 4X", "3Q 28 38 4J 4Q 4A 19 2X 2A 1K",
                             "3J 18 3X 39 2J 3K 17 2Q 4K 1A 3A 49"};
// Seat 2 plays a plain game in green; the human answers second.
constexpr TDeal SeatTwoGame = {"19 49 47 18 2A 2X 4J 48 3X 1X",
                               "1Q 3A 29 2J 3Q 3K 38 27 4K 1J 39 28",
                               "4Q 37 4X 4A 3J 2K 17 2Q 1K 1A"};
// Seat 2 announces a seven in spades; the human answers second.
constexpr TDeal SeatTwoSeven = {"1A 38 39 2A 4J 4X 19 1K 47 1Q",
                                "27 49 37 1X 3Q 17 2X 2J 48 2K 4A 3X",
                                "3K 3J 28 3A 18 4K 1J 29 4Q 2Q"};
// Seat 2 concedes its plain game ("Zaplatím").
constexpr TDeal SeatTwoPays = {"3X 4K 38 27 2X 3K 4X 3J 2A 2J",
                               "18 48 2K 1X 39 4J 2Q 1Q 3A 47 19 1J",
                               "3Q 1A 17 28 29 49 1K 4A 37 4Q"};
// Seat 3 has the cards for a hundred and lays them down after a trick.
constexpr TDeal SeatTwoHundred = {"17 2Q 28 29 3K 3X 4A 48 49 4X",
                                  "1A 1X 1K 1Q 1J 19 2A 2X 2K 3A 37 38",
                                  "18 2J 27 3J 3Q 39 4J 4Q 4K 47"};
// Seat 2, all sevens, eights and nines, says "Špatná" to seat 3's game.
constexpr TDeal SeatTwoBetl = {"1A 1K 2A 2K 3A 3K 4A 4K 1X 2X", "17 18 19 27 28 29 37 38 39 47",
                               "1J 1Q 2J 2Q 3J 3Q 4J 4Q 3X 4X 48 49"};
// Seat 3 plays a betl and is caught.
constexpr TDeal SeatThreeBetl = {"4A 4Q 3J 2K 37 1Q 27 3K 1X 2X", "2Q 3A 3X 1K 38 17 4K 1A 1J 4J",
                                 "29 3Q 2A 49 28 18 47 48 4X 19 39 2J"};
// Seat 2 plays a betl, seat 3 takes it over for durch.
constexpr TDeal BetlToDurch = {"1J 1Q 37 2Q 4Q 28 3Q 19 3J 3K",
                               "2X 17 49 27 2J 3X 1X 2A 4J 38 18 29",
                               "2K 4X 39 1A 1K 3A 4A 4K 47 48"};
// A durch the human wins for nine tricks: seat 2 must follow him in both
// suits he leads and keeps a green card above his green seven for the last.
constexpr TDeal DurchLostLast = {"1A 1K 1Q 1J 1X 2A 2K 2Q 2J 37 47 48",
                                 "19 18 17 2X 29 28 27 3Q 3K 3A", "38 39 3X 3J 49 4X 4J 4Q 4K 4A"};

void Deal(TGameRig& rig, const TDeal& deal, int stopAt = -1) {
    rig.Deal(deal.Seat1, deal.Seat2, deal.Seat3, stopAt);
}

std::vector<std::string> TrickLines(const TGameRig& rig) {
    std::vector<std::string> lines;
    for (const std::string& line : rig.History.Lines()) {
        if (line.rfind("Zdvih ", 0) == 0) lines.push_back(line);
    }
    return lines;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

int CountIn(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// What every bill must keep: the money moves as its changes say, they sum to
// nothing, and the pack has all its cards back.
void ExpectSettled(const TGameRig& rig, double creditsBefore = 1000) {
    ASSERT_EQ(rig.Bill.Bills.size(), 1u);
    const TBillResult& bill = rig.LastBill();
    EXPECT_NEAR(bill.Changes[1] + bill.Changes[2] + bill.Changes[3], 0, 1e-9);
    for (int seat = 1; seat <= SeatCount; ++seat) {
        EXPECT_NEAR(rig.Setting.Credits[seat], creditsBefore + bill.Changes[seat], 1e-9);
    }
    EXPECT_EQ(rig.Game.Pack().Count, CardCount);
    std::vector<TCardNo> cards(rig.Game.Pack().Cards.begin() + 1, rig.Game.Pack().Cards.end());
    std::sort(cards.begin(), cards.end());
    std::vector<TCardNo> all(CardCount);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(cards, all);
    EXPECT_EQ(rig.Game.State(), gsSleep);
    EXPECT_TRUE(rig.Host.MenuEnabled);
    EXPECT_EQ(rig.Setting.GameID, 1);
}

TEST(GameHandTest, HumanHatterPlaysAHundredToTheLastTrick) {
    TGameRig rig;
    Deal(rig, HumanHundred);
    EXPECT_EQ(rig.Game.State(), gsSelectTrump);
    EXPECT_FALSE(rig.Host.MenuEnabled);
    EXPECT_TRUE(rig.Host.ButtonVisible);
    EXPECT_FALSE(rig.Host.ButtonEnabled);
    EXPECT_EQ(rig.Host.Caption, "Trumf");

    rig.Click(Card("19"));
    EXPECT_TRUE(rig.Host.ButtonEnabled);
    rig.Press();
    EXPECT_EQ(rig.Game.State(), gsTrumpSelected);
    EXPECT_EQ(rig.Host.Caption, "Talon");
    EXPECT_EQ(rig.Game.Player(1).Hand.Count, 11);
    EXPECT_EQ(rig.Table.TrumpBox.IndexOf(Card("19")), 1);

    rig.Click("37 38");
    EXPECT_EQ(rig.Game.State(), gsTalonForGood);
    EXPECT_TRUE(rig.Host.ButtonEnabled);
    rig.Questions.Good.push_back({gm100, false});
    rig.HumanPlaysHint = true;
    rig.Press();

    EXPECT_EQ(rig.Path(), "2 3 5 7 12 13 14 15 18 19 20 22 1");
    EXPECT_EQ(rig.Questions.Asked, std::vector<std::string>{"AskGood"});
    EXPECT_TRUE(rig.Happened("game 1 3"));
    EXPECT_TRUE(rig.Happened("bidding 1 mode 3 fleks 0/0"));
    EXPECT_TRUE(rig.Happened("end normal"));
    const auto& lines = rig.History.Lines();
    EXPECT_EQ(CountIn(lines, "Vojta zvolil trumf 19"), 1);
    EXPECT_EQ(CountIn(lines, "Vojta shodil talon: 37, 38"), 1);
    const auto tricks = TrickLines(rig);
    ASSERT_EQ(tricks.size(), 10u);
    EXPECT_TRUE(StartsWith(tricks[0], "Zdvih 1: ")) << tricks[0];
    EXPECT_TRUE(tricks[0].ends_with("(Vojta -> Vojta)")) << tricks[0];  // the declarer leads
    // Each trick is led by the one who took the trick before.
    for (std::size_t n = 1; n < rig.Events.Tricks.size(); ++n) {
        EXPECT_EQ(rig.Events.Tricks[n].Entries[1].Compass, rig.Events.Tricks[n - 1].Winner);
    }

    const TBillResult& bill = rig.LastBill();
    EXPECT_TRUE(StartsWith(bill.Texts('.')[0], "Vyhrané kilo (")) << bill.Texts('.')[0];
    EXPECT_EQ(bill.Texts('.')[1], "Červené jsou dražší.");
    ExpectSettled(rig);
    EXPECT_EQ(rig.Stats[1].Attack[gm100].Wins, 1);
    EXPECT_EQ(rig.SoundOutput.Played.back(), "VYHRA1");
    EXPECT_EQ(
        std::count(rig.SoundOutput.Played.begin(), rig.SoundOutput.Played.end(), "KARTA1") +
            std::count(rig.SoundOutput.Played.begin(), rig.SoundOutput.Played.end(), "HLASKA1"),
        30);
    // The table is cleared; the names show the new credits.
    EXPECT_EQ(rig.Note(1), "");
    EXPECT_EQ(rig.Table.TrickBox1.Count(), 0);
    EXPECT_NE(rig.Table.TrickBox1.Caption().find("Vojta ["), std::string::npos);
}

TEST(GameHandTest, TheAnnouncementShowsInTheNoteLine) {
    TGameRig rig;
    Deal(rig, HumanHundred);
    rig.Click("19");
    rig.Press();
    rig.Click("37 38");
    rig.Questions.Good.push_back({gm100, false});
    rig.Game.HumanButtonClick();
    rig.Run(gsBeforePlay);
    EXPECT_EQ(rig.Note(1), std::string("100 ") + SuitGenitives[1]);
    EXPECT_EQ(rig.Note(2), "");
    EXPECT_TRUE(rig.Table.TrickBox1.Highlight());
    rig.Run();
    // The trump card went back to the hand before the first card.
    EXPECT_EQ(rig.Table.TrumpBox.Count(), 0);
}

TEST(GameHandTest, AGameNobodyDoublesIsSettledWithoutPlay) {
    const struct {
        TModeCode mode;
        bool pay;
        std::vector<std::string> lines;
    } cases[] = {
        {gmGame,
         false,
         {"Nefleknutá hra", "Červené jsou dražší.", "-------------------------------------",
          "Získal jsi 0.40"}},
        {gmGame,
         true,
         {"Nefleknutá (zaplacená) hra", "Červené jsou dražší.",
          "-------------------------------------", "Přišel jsi o 0.80"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode * 10 + c.pay);
        TGameRig rig;
        Deal(rig, HumanHundred);
        rig.Click("19");
        rig.Press();
        rig.Click("37 38");
        rig.Questions.Good.push_back({c.mode, c.pay});
        rig.Press();
        EXPECT_EQ(rig.Path(), "2 3 5 7 12 13 14 15 24 1");
        EXPECT_TRUE(rig.Happened("end skipped"));
        EXPECT_TRUE(TrickLines(rig).empty());
        EXPECT_EQ(rig.LastBill().Texts('.'), c.lines);
        EXPECT_EQ(rig.SoundOutput.Played.back(), "MINCE1");
        ExpectSettled(rig);
    }
}

TEST(GameHandTest, AComputersPlainGameNobodyDoubles) {
    TGameRig rig;
    Deal(rig, SeatTwoGame);
    EXPECT_EQ(rig.Path(), "2 9 12 13 14 15 24 1");
    EXPECT_EQ(rig.Questions.Asked,
              (std::vector<std::string>{"AskSuit", "AskFlek mode 1 round 1 seven 0 game 1"}));
    EXPECT_EQ(rig.LastBill().Texts('.'),
              (std::vector<std::string>{"Nefleknutá hra", "-------------------------------------",
                                        "Přišel jsi o 0.10"}));
    ExpectSettled(rig);
}

// A seven is played when its seven was doubled, or its game twice.
TEST(GameHandTest, AComputersSevenIsPlayedOnlyWhenDoubledEnough) {
    const struct {
        const char* name;
        TFlekAnswer answer;
        const char* end;
        const char* billLine;
    } cases[] = {
        {"nothing", {}, "end skipped", "Nefleknutá sedma"},
        {"the game once",
         {false, false, false, true},
         "end skipped",
         "Hlášená sedma, 1x flek na hru"},
        {"the seven", {false, false, true, false}, "end normal", "á sedma, 1x flek: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TGameRig rig;
        rig.HumanPlaysHint = true;
        rig.Questions.Flek.push_back(c.answer);
        Deal(rig, SeatTwoSeven);
        EXPECT_TRUE(rig.Happened("game 2 2"));
        EXPECT_TRUE(rig.Happened(c.end));
        const auto lines = rig.LastBill().Texts('.');
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(c.billLine) != std::string::npos;
        }));
        ExpectSettled(rig);
    }
}

TEST(GameHandTest, ComputerHatterDoubledAndDoubledBack) {
    TGameRig rig;
    rig.HumanPlaysHint = true;
    Deal(rig, FlekAndRe);
    EXPECT_EQ(rig.Path(), "2 9 12 13 14 15 18 19 20 22 1");
    EXPECT_TRUE(rig.Happened("trump 3 39"));
    EXPECT_TRUE(rig.Happened("flek 2 game"));
    EXPECT_TRUE(rig.Happened("flek 3 game"));
    EXPECT_TRUE(rig.Happened("bidding 3 mode 1 fleks 2/0"));
    // Asked in the first round and again after the declarer's "Re!".
    EXPECT_EQ(rig.Questions.Asked,
              (std::vector<std::string>{"AskSuit", "AskFlek mode 1 round 1 seven 0 game 1",
                                        "AskFlek mode 1 round 2 seven 0 game 1"}));
    EXPECT_EQ(rig.Game.Flek().GameFlekFirst, 2);
    EXPECT_EQ(std::count(rig.SoundOutput.Played.begin(), rig.SoundOutput.Played.end(), "FLEK1"), 2);
    EXPECT_NE(rig.LastBill().Texts('.')[0].find(", 2x flek: "), std::string::npos);
    EXPECT_EQ(TrickLines(rig).size(), 10u);
    EXPECT_EQ(CountIn(rig.History.Lines(), "Karel shodil talon: 49, 4K"), 1);
    ExpectSettled(rig);
}

TEST(GameHandTest, CounterAnnouncementsAreLabelledAndPlayed) {
    const struct {
        const char* name;
        TDeal deal;
        TFlekAnswer answer;
        int seat;
        const char* note;
        const char* billLine;
    } cases[] = {
        {"seven against", GreenGame, {false, true, false, false}, 1, "Sedma proti", "sedma proti"},
        {"hundred against", SeatTwoGame, {true, false, false, false}, 1, "100 proti", "kilo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TGameRig rig;
        rig.Questions.Flek.push_back(c.answer);
        Deal(rig, c.deal, gsBeforePlay);
        EXPECT_EQ(rig.Note(c.seat), c.note);
        EXPECT_EQ(rig.Game.Mode().SevenAgainst, c.answer.SevenAgainst);
        EXPECT_EQ(rig.Game.Mode().HundredAgainst, c.answer.HundredAgainst);
        EXPECT_EQ(rig.Game.Mode().SevenAgainstCompass, c.answer.SevenAgainst ? 1 : 0);
        EXPECT_EQ(rig.Game.Mode().GetMode(), gmGame);
        // Never settled without play, and nobody lays his cards down.
        rig.HumanPlaysHint = true;
        rig.Run();
        EXPECT_EQ(TrickLines(rig).size(), 10u);
        EXPECT_TRUE(rig.Happened("end normal"));
        bool found = false;
        for (const std::string& line : rig.LastBill().Texts('.')) {
            found = found || line.find(c.billLine) != std::string::npos;
        }
        EXPECT_TRUE(found);
        ExpectSettled(rig);
    }
}

TEST(GameHandTest, SevenAgainstKeepsTheSevenForTheLastTrick) {
    TGameRig rig;
    rig.Questions.Flek.push_back({false, true, false, false});
    rig.HumanPlaysHint = true;
    Deal(rig, GreenGame);
    ASSERT_EQ(rig.Events.Tricks.size(), 10u);
    EXPECT_EQ(rig.Events.Tricks[9].CardOf(1), Card("37"));
    // The money statistics read it as the seven it stands for.
    EXPECT_EQ(rig.Game.Mode().GetMode(), gm7);
}

// A defender answers "Špatná", takes the talon and plays a bad game.
TEST(GameHandTest, HumanDefenderTakesTheTalonForABadGame) {
    for (const TModeCode mode : {gmBetl, gmDurch}) {
        SCOPED_TRACE(mode);
        TGameRig rig;
        rig.Questions.Suit.push_back(false);
        rig.Questions.Bad.push_back(mode);
        Deal(rig, SeatTwoGame);
        EXPECT_EQ(rig.Game.State(), gsWaitTalon);
        EXPECT_EQ(rig.Questions.Asked, std::vector<std::string>{"AskSuit"});
        EXPECT_EQ(rig.Host.Caption, "Talon");
        EXPECT_TRUE(rig.Host.ButtonEnabled);
        EXPECT_EQ(rig.Game.Player(1).Hand.Count, 12);
        EXPECT_EQ(rig.Game.DeclarerSeat(), 1);
        EXPECT_EQ(rig.Game.TrumpCard(), 0);
        // The talon cards stand raised; seat 2 has its trump card back.
        EXPECT_TRUE(rig.Game.Player(1).HoldsCard(Card("4K")));
        EXPECT_LT(rig.Table.HumanHandBox.Item(rig.Table.HumanHandBox.IndexOf(Card("4K"))).Y, 400);
        EXPECT_EQ(rig.Game.Player(2).Hand.Count, 10);
        for (TCardNo c = 1; c <= CardCount; ++c) {
            EXPECT_NE(rig.Game.Player(2).Memory[c].State, stInTalon);
        }

        rig.Press();
        EXPECT_EQ(rig.Game.State(), gsTalonForBad);
        EXPECT_FALSE(rig.Host.ButtonEnabled);
        EXPECT_EQ(rig.Table.HumanHandBox.Item(rig.Table.HumanHandBox.IndexOf(Card("4K"))).Y, 400);
        rig.Click("2A 2X");  // tens and aces may go in a bad game
        rig.Game.HumanButtonClick();
        rig.Run(gsBeforePlay);
        EXPECT_EQ(rig.Note(1), mode == gmBetl ? "Betl" : "Durch");
        EXPECT_EQ(rig.Note(2), "");
        EXPECT_EQ(rig.Note(3), "");
        EXPECT_EQ(rig.Questions.Asked[1], "AskBad");
        EXPECT_TRUE(rig.Happened("game 1 " + std::to_string(mode)));
        EXPECT_TRUE(rig.Happened("talon 1 2A 2X"));

        rig.HumanPlaysHint = true;
        rig.Run();
        const std::string path = rig.Path();
        EXPECT_TRUE(StartsWith(path, "2 9 12 8 17 4 6 16 18 19")) << path;
        EXPECT_EQ(CountIn(rig.History.Lines(), "Vojta shodil talon: 2A, 2X"), 1);
        ExpectSettled(rig);
    }
}

TEST(GameHandTest, AConcessionDoesNotSurviveATakeOver) {
    TGameRig rig;
    rig.Questions.Suit.push_back(false);
    Deal(rig, SeatTwoPays, gsBadsuit);
    EXPECT_TRUE(rig.Game.Mode().Pay);
    rig.Run();
    ASSERT_EQ(rig.Game.State(), gsWaitTalon);
    EXPECT_FALSE(rig.Game.Mode().Pay);
    rig.Press();
    rig.Click("2A 2X");
    rig.Game.HumanButtonClick();
    rig.Run(gsBadQuestion);
    EXPECT_EQ(rig.Bubble(1), "Betl!");
    EXPECT_TRUE(rig.Happened("game 1 5"));
}

TEST(GameHandTest, ComputerDefenderTakesTheTalonForABetl) {
    TGameRig rig;
    rig.HumanPlaysHint = true;
    Deal(rig, SeatTwoBetl);
    EXPECT_TRUE(StartsWith(rig.Path(), "2 9 12 8 11 10 16 18 19")) << rig.Path();
    EXPECT_TRUE(rig.Happened("suit 2 bad"));
    EXPECT_TRUE(rig.Happened("game 2 5"));
    // Seat 3 doubles, the betl's declarer doubles back.
    EXPECT_TRUE(rig.Happened("bidding 2 mode 5 fleks 2/0"));
    // Its cards decide the betl after the first trick.
    EXPECT_TRUE(rig.Path().ends_with("19 20 25 1")) << rig.Path();
    EXPECT_EQ(rig.LastBill().Texts('.')[0], "Vyhraný betl, 2x flek: 2.00");
    ExpectSettled(rig);
}

TEST(GameHandTest, ComputerHatterLaysItsHundredDown) {
    TGameRig rig;
    rig.HumanPlaysHint = true;
    Deal(rig, SeatTwoHundred, gsShown);
    ASSERT_EQ(rig.Game.State(), gsShown);
    EXPECT_LE(rig.Game.Tricks().Count, 7);
    // Both computer hands lie open, the declarer's bubble claims the rest.
    for (int seat : {2, 3}) {
        const TCardBox& box = *rig.Table.HandBoxes[seat];
        for (int i = 1; i <= box.Count(); ++i) EXPECT_TRUE(box.Item(i).FaceUp);
    }
    EXPECT_NE(rig.Bubble(2), "");
    rig.Run();
    EXPECT_TRUE(rig.Happened("end laid_down"));
    EXPECT_EQ(rig.History.Lines().back(), "Pepa vyložil karty");
    EXPECT_EQ(rig.History.Lines()[rig.History.Lines().size() - 2], "");
    EXPECT_TRUE(StartsWith(rig.LastBill().Texts('.')[0], "Vyhrané kilo ("));
    ExpectSettled(rig);
}

TEST(GameHandTest, HumanDeclarerLaysHisCardsDown) {
    TGameRig rig;
    Deal(rig, HumanClaims);
    rig.Click("17");
    rig.Press();
    rig.Click("37 38");
    rig.Questions.Good.push_back({gm100, false});
    rig.Press();
    ASSERT_EQ(rig.Game.State(), gsPlay);
    ASSERT_EQ(rig.Game.Turn(), 1);
    rig.Game.LayDown();
    EXPECT_EQ(rig.Game.State(), gsShown);
    EXPECT_TRUE(rig.Host.Errors.empty());
    const std::string claim = rig.Bubble(1);
    EXPECT_TRUE(claim == "U Buclíků zhasli!" || claim == "Zbytek je ložený!" ||
                claim == "Zbytek jde za mnou!" || claim == "Nebudem si špinit karty!")
        << claim;
    // Clicks no longer lay cards.
    rig.Click("1A");
    EXPECT_EQ(rig.Game.Player(1).Hand.Count, 10);
    EXPECT_TRUE(rig.Happened("end laid_down"));
    EXPECT_EQ(rig.History.Lines().back(), "Vojta vyložil karty");
    // A hundred with every trump and the trump marriage, 90 + 40, against
    // the defenders' two marriages.
    EXPECT_EQ(rig.LastBill().Texts('.')[0], "Vyhrané kilo (130:40): 3.20");
    ExpectSettled(rig);
    // Laying down between hands does nothing.
    rig.Game.LayDown();
    EXPECT_TRUE(rig.Host.Errors.empty());
}

TEST(GameHandTest, MenuCommandsDuringAComputersTurn) {
    TGameRig rig;
    Deal(rig, FlekAndRe, gsPlay);
    ASSERT_EQ(rig.Game.State(), gsPlay);
    ASSERT_EQ(rig.Game.Turn(), 3);
    // "Vyložit karty" asks the declarer's cards, which do not decide.
    rig.Game.LayDown();
    EXPECT_EQ(rig.Game.State(), gsPlay);
    EXPECT_EQ(rig.Host.Errors,
              std::vector<std::string>{"Vyložit karty: Teď nemůžete vyložit karty"});
    // The hint names the card the computer on turn then lays.
    rig.Game.Hint();
    ASSERT_EQ(rig.Host.Hints.size(), 1u);
    rig.Game.TimerTimer();
    EXPECT_EQ(CardToStr(rig.Game.Tricks().GetEntry(1, 1).Card), rig.Host.Hints[0]);
    // Before any hand "Vyložit karty" is refused the same way; the hint is
    // silent outside play.
    TGameRig fresh;
    fresh.Game.LayDown();
    fresh.Game.Hint();
    EXPECT_EQ(fresh.Host.Errors.size(), 1u);
    EXPECT_TRUE(fresh.Host.Hints.empty());
}

TEST(GameHandTest, ABetlTakenOverForDurch) {
    TGameRig rig;
    rig.HumanPlaysHint = true;
    Deal(rig, BetlToDurch);
    EXPECT_TRUE(rig.Happened("flekbad 3 durch"));
    EXPECT_TRUE(rig.Happened("talon 3 47 39"));
    EXPECT_TRUE(StartsWith(rig.Path(), "2 9 16 8 11 10 16 18 19")) << rig.Path();
    EXPECT_TRUE(rig.Happened("bidding 3 mode 6 fleks 0/0"));
    // The betl's declarer forgot the talon he had laid; he never had a trump
    // card aside to get back.
    for (TCardNo c = 1; c <= CardCount; ++c) {
        EXPECT_NE(rig.Game.Player(2).Memory[c].State, stInTalon) << CardToStr(c);
    }
    ExpectSettled(rig);
}

TEST(GameHandTest, HumanTakesABetlOverForDurch) {
    TGameRig rig;
    rig.Questions.FlekBad.push_back({true, false});
    Deal(rig, SeatThreeBetl);
    EXPECT_TRUE(rig.Happened("game 3 5"));
    ASSERT_EQ(rig.Game.State(), gsWaitTalon);
    EXPECT_EQ(rig.Game.DeclarerSeat(), 1);
    EXPECT_EQ(rig.Game.Mode().GetMode(), gmDurch);
    EXPECT_EQ(rig.Game.Flek().Round, 1);
    EXPECT_EQ(rig.Note(1), "Durch");
    EXPECT_EQ(rig.Note(3), "");
    EXPECT_EQ(rig.Game.Player(1).Hand.Count, 12);
    EXPECT_EQ(rig.Game.Player(3).Hand.Count, 10);
    for (TCardNo c = 1; c <= CardCount; ++c) {
        EXPECT_NE(rig.Game.Player(3).Memory[c].State, stInTalon) << CardToStr(c);
    }
    rig.Press();
    rig.Click("37 27");
    rig.Game.HumanButtonClick();
    rig.Run(gsBeforePlay);
    // No second question about the game: it is a durch already.
    EXPECT_EQ(std::count(rig.Questions.Asked.begin(), rig.Questions.Asked.end(), "AskBad"), 0);
    EXPECT_TRUE(rig.Happened("game 1 6"));
    rig.HumanPlaysHint = true;
    rig.Run();
    EXPECT_TRUE(StartsWith(rig.Path(), "2 9 16 8 17 4 6 16 18 19")) << rig.Path();
    ExpectSettled(rig);
}

// A betl or durch is the hatter's own for the seats' searches only when he
// announced it himself and nobody took it over; a trump game's answers go
// to every seat as play begins.
TEST(GameHandTest, EverySeatKnowsWhetherTheBadGameIsTheHattersOwnAndTheAnswers) {
    struct TCase {
        const char* Name;
        TDeal Deal;
        bool Own;
    };
    const std::array<TCase, 4> cases{{
        {"hatter's betl", SeatThreeBetl, true},
        {"after Špatná", SeatTwoBetl, false},
        {"taken over for durch", BetlToDurch, false},
        {"trump game", SeatTwoHundred, false},
    }};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TGameRig rig;
        rig.HumanPlaysHint = true;
        Deal(rig, c.Deal, gsPlay);
        ASSERT_EQ(rig.Game.State(), gsPlay);
        const bool trumpGame = rig.Game.Mode().IsTrumpGame();
        EXPECT_EQ(trumpGame, !rig.Game.FlekSteps().empty());
        for (int seat = 1; seat <= SeatCount; ++seat) {
            const TPlayer& player = rig.Game.Player(seat);
            EXPECT_EQ(player.HattersBadGame, c.Own) << "seat " << seat;
            EXPECT_EQ(player.FlekSteps.size(), trumpGame ? rig.Game.FlekSteps().size() : 0u)
                << "seat " << seat;
            for (std::size_t i = 0; i < player.FlekSteps.size(); ++i) {
                EXPECT_EQ(player.FlekSteps[i].Turn, rig.Game.FlekSteps()[i].Turn);
                EXPECT_TRUE(player.FlekSteps[i].Answer == rig.Game.FlekSteps()[i].Answer);
            }
        }
        rig.Run();
        // A new hand forgets it.
        rig.Game.New();
        for (int seat = 1; seat <= SeatCount; ++seat) {
            EXPECT_FALSE(rig.Game.Player(seat).HattersBadGame) << "seat " << seat;
            EXPECT_TRUE(rig.Game.Player(seat).FlekSteps.empty()) << "seat " << seat;
        }
    }
}

TEST(GameHandTest, ACaughtBetlEndsAtOnce) {
    TGameRig rig;
    rig.Questions.Suit.push_back(false);
    rig.Questions.Bad.push_back(gmBetl);
    Deal(rig, SeatTwoGame);
    rig.Press();
    rig.Click("47 48");
    rig.Press();
    ASSERT_EQ(rig.Game.State(), gsPlay);
    ASSERT_EQ(rig.Game.Turn(), 1);
    // The declarer leads an ace: nobody can go under it.
    rig.Table.HumanHandBox.CardClick(Card("2A"));
    rig.Run(gsCaught);
    ASSERT_EQ(rig.Game.State(), gsCaught);
    EXPECT_EQ(rig.Game.Tricks().Count, 2);
    EXPECT_EQ(rig.Bubble(2), "A je to!");
    for (int seat : {2, 3}) {
        const TCardBox& box = *rig.Table.HandBoxes[seat];
        for (int i = 1; i <= box.Count(); ++i) EXPECT_TRUE(box.Item(i).FaceUp);
    }
    EXPECT_EQ(rig.Timer.Interval(), 1001);
    // The trick stays in the middle until the bill.
    EXPECT_EQ(rig.Table.DropBox.Count(), 3);
    rig.Run();
    EXPECT_EQ(rig.Path(), "2 9 12 8 17 4 6 16 18 19 21 1");
    EXPECT_TRUE(rig.Happened("end caught"));
    EXPECT_EQ(TrickLines(rig).size(), 1u);
    const auto lines = rig.LastBill().Texts('.');
    EXPECT_TRUE(StartsWith(lines[0], "Prohraný betl")) << lines[0];
    EXPECT_EQ(rig.LastBill().Changes[1], 2 * rig.LastBill().Total);
    EXPECT_LT(rig.LastBill().Total, 0);
    ExpectSettled(rig);
}

TEST(GameHandTest, AComputerBetlCaught) {
    TGameRig rig;
    rig.HumanPlaysHint = true;
    Deal(rig, SeatThreeBetl);
    EXPECT_TRUE(rig.Happened("end caught"));
    const std::string path = rig.Path();
    EXPECT_TRUE(StartsWith(path, "2 9 16 18 19")) << path;
    EXPECT_TRUE(path.ends_with("21 1")) << path;
    EXPECT_EQ(rig.Game.Tricks().Count, static_cast<int>(rig.Events.Tricks.size()) + 1);
    EXPECT_TRUE(StartsWith(rig.LastBill().Texts('.')[0], "Prohraný betl"));
    ExpectSettled(rig);
}

// The trick list moves on past the tenth trick; nothing may read or write
// outside it (the sanitizers watch).
TEST(GameHandTest, ADurchLostInTheTenthTrick) {
    TGameRig rig;
    Deal(rig, DurchLostLast);
    rig.Click("47");
    rig.Press();
    rig.Click("47");  // the trump card taken back: a bad game
    EXPECT_EQ(rig.Game.State(), gsTalonForBad);
    rig.Click("47 48");
    rig.Questions.Bad.push_back(gmDurch);
    rig.Press();
    ASSERT_EQ(rig.Game.State(), gsPlay);
    for (const char* card : {"2A", "2K", "2Q", "2J", "1A", "1K", "1Q", "1J", "1X"}) {
        ASSERT_EQ(rig.Game.Turn(), 1) << card;
        rig.Click(card);
    }
    EXPECT_EQ(rig.Game.Tricks().Count, 9);
    rig.Table.HumanHandBox.CardClick(Card("37"));
    rig.Run(gsCaught);
    ASSERT_EQ(rig.Game.State(), gsCaught);
    EXPECT_EQ(rig.Game.Tricks().Count, 11);
    EXPECT_EQ(rig.Game.Tricks().Current().Count, 0);
    EXPECT_EQ(rig.Game.Tricks().Trick(0), nullptr);
    EXPECT_EQ(rig.Game.Tricks().WinnerOf(10), 2);
    rig.Run();
    EXPECT_TRUE(rig.Happened("end caught"));
    EXPECT_EQ(TrickLines(rig).size(), 10u);
    const auto lines = rig.LastBill().Texts('.');
    EXPECT_TRUE(StartsWith(lines[0], "Prohraný durch")) << lines[0];
    ExpectSettled(rig);
}

}  // namespace
}  // namespace zolvar
