// The controller's timer, states, start of a hand, stray events and the
// human's clicks while he bids and plays.

#include "game/game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/gamedeals.h"
#include "game/gamerecord.h"
#include "game/gamerig.h"

namespace zolvar {
namespace {

using test::Card;
using test::TGameRig;

using test::HumanHatter;
using test::SeatThreeGame;

// Drives the controller through whole hands on a headless table and checks what it leaves in its
// own state, the table's boxes, the host, the history and the log. Apart from the check of state
// names, each test builds its own TGameRig and mostly deals fixed cards through a record, where
// the seat with twelve cards becomes the hatter. The rig's Deal, Click and Press then run frames
// and timer until the game waits for the human, rests or reaches stopAt, so the checks after them
// see a settled table. Calls made straight on rig.Game skip that run and show the immediate
// effect.
void Deal(TGameRig& rig, const char* const (&deal)[3], int stopAt = -1) {
    rig.Deal(deal[0], deal[1], deal[2], stopAt);
}

TEST(GameStateTest, StateNames) {
    const struct {
        int state;
        const char* name;
    } cases[] = {
        {0, " State = gsUnknown"},         {1, " State = gsSleep"},
        {8, " State = gsBadsuit"},         {16, " State = gsBadQuestion"},
        {17, " State = state not found!"}, {18, " State = gsBeforePlay"},
        {19, " State = gsPlay"},           {24, " State = gsSkipped"},
        {25, " State = state not found!"}, {26, " State = state not found!"},
        {-1, " State = state not found!"},
    };
    for (const auto& c : cases) EXPECT_EQ(StateName(c.state), c.name) << c.state;
}

TEST(GameStateTest, SetTimerTakesTheDelayOfItsKind) {
    TGameRig rig;
    // All seven delays differ, so a kind that took its neighbour's delay would show. The interval
    // is the delay plus one: tkCard takes 500 and gives 501. The 1001 of tkSecond matches none of
    // these settings.
    rig.Setting.Delays = {1, 11, 22, 33, 44, 500, 66};
    const struct {
        TTimerKind kind;
        int expected;
    } cases[] = {
        {tkAtOnce, 2},      {tkTrump, 12}, {tkTalon, 23}, {tkBubble, 34},
        {tkLastBubble, 45}, {tkCard, 501}, {tkTrick, 67}, {tkSecond, 1001},
    };
    for (const auto& c : cases) {
        // Switched off first, so that the Enabled check proves SetTimer itself starts the timer;
        // from the second case on it would otherwise still be running.
        rig.Timer.SetEnabled(false);
        rig.Game.SetTimer(c.kind);
        EXPECT_EQ(rig.Timer.Interval(), c.expected) << c.kind;
        EXPECT_TRUE(rig.Timer.Enabled());
        // With true as second argument the delay is dropped whatever the kind, and just the added
        // one remains.
        rig.Game.SetTimer(c.kind, true);
        EXPECT_EQ(rig.Timer.Interval(), 1) << c.kind;
    }
    // A negative pause counts as none.
    rig.Setting.Delays.Card = -40;
    // The -40 is raised to 0 before the one is added; without that the interval would be -39.
    rig.Game.SetTimer(tkCard);
    EXPECT_EQ(rig.Timer.Interval(), 1);
}

TEST(GameStateTest, NewMovesTheHatterOnAndDeals) {
    TGameRig rig;
    const int first = rig.Game.Hatter();
    int hatter = first;
    for (int hand = 1; hand <= 3; ++hand) {
        SCOPED_TRACE(hand);
        // Emptied before each hand, so that the fixed indexes 0 to 3 below mean the lines of this
        // New.
        rig.LogLines.clear();
        // Called without a run, so the hand stays at the hatter's trump choice. The second and
        // third rounds therefore also show that New can replace a hand that is not finished.
        rig.Game.New();
        hatter = NextCompass(hatter);
        EXPECT_EQ(rig.Game.Hatter(), hatter);
        EXPECT_EQ(rig.Game.Turn(), hatter);
        EXPECT_EQ(rig.Game.DeclarerSeat(), hatter);
        for (int seat = 1; seat <= SeatCount; ++seat) {
            EXPECT_EQ(rig.Game.Player(seat).Hand.Count, seat == hatter ? 12 : 10);
        }
        EXPECT_EQ(rig.Game.Pack().Count, 0);
        EXPECT_EQ(rig.Game.State(), gsSelectTrump);
        EXPECT_FALSE(rig.Host.MenuEnabled);
        EXPECT_EQ(rig.Host.Pauses, hand);
        EXPECT_TRUE(rig.Table.TrickBoxes[hatter]->Highlight());
        EXPECT_EQ(rig.History.Lines()[0], "Pozice 1: " + rig.Setting.Names[hatter]);
        ASSERT_GE(rig.LogLines.size(), 4u);
        EXPECT_EQ(rig.LogLines[0], std::string(46, '-'));
        EXPECT_TRUE(rig.LogLines[1].starts_with("Game.New State = ")) << rig.LogLines[1];
        EXPECT_TRUE(rig.LogLines[2].starts_with("Game.Init State = ")) << rig.LogLines[2];
        EXPECT_EQ(rig.LogLines[3], "Hatter = " + std::to_string(hatter));
        // The record lists every seat's cards in the order dealt.
        TRecordDeal dealt;
        dealt.Hands = rig.Events.Hands;
        // Hatter is left unset in the expected record: the text holds just three lines of cards,
        // and the line of twelve tells who he is.
        EXPECT_EQ(rig.Game.DealRecord(), RecordText(dealt));
        EXPECT_EQ(rig.Events.Hands[hatter].size(), 12u);
    }
    // The rig creates one wave per category, its name with 1 added, so the random pick among waves
    // has a single outcome.
    EXPECT_EQ(rig.SoundOutput.Played, std::vector<std::string>(3, "ROZDANI1"));
}

TEST(GameStateTest, TheHumanHatterSeesHisFirstSevenCards) {
    TGameRig rig;
    Deal(rig, HumanHatter);
    const THumanHandBox& box = rig.Table.HumanHandBox;
    ASSERT_EQ(box.Count(), 12);
    // Seven cards are what he may see while he chooses trumps; the other five are in his hand
    // already and can be clicked, but stay face down.
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(box.Item(i).FaceUp, i <= 7) << i;
    for (int seat : {2, 3}) {
        for (int i = 1; i <= 10; ++i) EXPECT_FALSE(rig.Table.HandBoxes[seat]->Item(i).FaceUp);
    }
    EXPECT_TRUE(rig.Game.HumanClickEnabled());
}

TEST(GameStateTest, ANextHandFollowsWhenTheBillAsksForIt) {
    TGameRig rig;
    // One answer is enough for one further hand. When the queue is empty the bill says stop, so
    // the run cannot go on dealing for ever.
    rig.Bill.Answers = {true};
    Deal(rig, HumanHatter);
    // 19 becomes the trump, 37 and 38 the talon. No answer is scripted, so the questions fall back
    // on their presets, for the game a plain one without paying.
    rig.Click("19");
    rig.Press();
    rig.Click("37 38");
    rig.Press();  // a plain game nobody doubles
    ASSERT_EQ(rig.Bill.Bills.size(), 1u);
    // The next hand came at once, dealt by seat 2, with the menu disabled.
    EXPECT_NE(rig.Path().find("24 23 2"), std::string::npos) << rig.Path();
    EXPECT_EQ(rig.Game.Hatter(), 2);
    EXPECT_TRUE(rig.Happened("deal 2 10/12/10"));
}

TEST(GameStateTest, StrayEventsDoNothing) {
    TGameRig rig;
    // Before the first hand.
    rig.Game.TimerTimer();
    // These calls go past the hand box, so the controller itself has to refuse them; the CardClick
    // further down tries the way a real click takes.
    rig.Game.HumanCardClick(Card("1A"));
    rig.Game.HumanButtonClick();
    rig.Game.HumanCardAnimated();
    rig.Game.CompCardAnimated();
    rig.Game.DropAnimated();
    rig.Game.TrickAnimated();
    rig.Table.HumanHandBox.CardClick(Card("1A"));
    EXPECT_EQ(rig.Game.State(), gsUnknown);
    EXPECT_FALSE(rig.Timer.Enabled());
    EXPECT_TRUE(rig.History.Lines().empty());

    // A computer hatter's trump choice hears no click of the human.
    Deal(rig, SeatThreeGame, gsSelectTrump);
    // Read before the clicks, because the test asks only that they change nothing, whether or not
    // seat 3 has chosen yet.
    const TCardNo trump = rig.Game.TrumpCard();
    EXPECT_FALSE(rig.Game.HumanClickEnabled());
    // 47 is a card the human really holds in this deal, so it is the wrong moment that stops the
    // click and not a missing card.
    rig.Game.HumanCardClick(Card("47"));
    rig.Game.HumanButtonClick();
    EXPECT_EQ(rig.Game.TrumpCard(), trump);

    // Nor does a computer's turn in play.
    rig.Run(gsPlay);
    ASSERT_EQ(rig.Game.Turn(), 3);
    rig.Game.HumanCardClick(Card("47"));
    EXPECT_EQ(rig.Game.Tricks().Count, 0);
    EXPECT_EQ(rig.Game.Player(1).Hand.Count, 10);

    // Nor the rest between hands.
    rig.HumanPlaysHint = true;
    // With the hint playing the human's cards the run gets through all the tricks. The bill has no
    // answer queued, which means no next hand, and the game ends in gsSleep.
    rig.Run();
    ASSERT_EQ(rig.Game.State(), gsSleep);
    // A copy, to be compared after the stray calls; a line written by one of them would make the
    // two differ.
    const auto lines = rig.History.Lines();
    rig.Game.TimerTimer();
    rig.Game.HumanCardClick(Card("47"));
    rig.Game.DropAnimated();
    EXPECT_EQ(rig.Game.State(), gsSleep);
    EXPECT_EQ(rig.History.Lines(), lines);
}

TEST(GameStateTest, HandlersLogTheirStep) {
    TGameRig rig;
    Deal(rig, SeatThreeGame, gsPlay);
    for (const char* line :
         {"Game.SelectTrump", "Trump = 39", " Mode = gmGame", "Dropping talon (49, 4K)",
          "Game.CompCardAnimated State = gsSelectTrump", "Game.SuitQuestion", "Good = 1",
          "Game.TimerTimer State = gsBeforeGoodQuestion", "Game.GoodQuestion"}) {
        EXPECT_TRUE(rig.Logged(line)) << line;
    }
    rig.LogLines.clear();
    // A single tick without a run: seat 3 leads its first card and nothing else happens, so the
    // log holds the steps of this one move in order.
    rig.Game.TimerTimer();
    ASSERT_GE(rig.LogLines.size(), 8u);
    EXPECT_EQ(rig.LogLines[0], "Game.TimerTimer State = gsPlay");
    EXPECT_EQ(rig.LogLines[1], "Compass = 3");
    EXPECT_EQ(rig.LogLines[2], "Game.Play");
    // Only the head is compared, since the search writes its whole report as one entry with line
    // breaks inside.
    EXPECT_TRUE(rig.LogLines[3].starts_with("FindBestMove\r\n")) << rig.LogLines[3];
    // The position in the trick comes first, then the number of the trick.
    const TCardNo card = rig.Game.Tricks().GetEntry(1, 1).Card;
    EXPECT_EQ(rig.LogLines[4], "Card = " + CardToStr(card));
    EXPECT_EQ(rig.LogLines[5], "Game.SelectCard");
    EXPECT_EQ(rig.LogLines[6], "Card = " + CardToStr(card));
    // Here the card appears as its number, while the "Card =" lines carry its text.
    EXPECT_EQ(rig.LogLines[7], "Remember(" + std::to_string(card) + ", stInTrick)");
}

TEST(GameBiddingTest, HumanChoosesHisTrumpCard) {
    TGameRig rig;
    Deal(rig, HumanHatter);
    // One of the five cards still face down.
    rig.Click("37");
    EXPECT_EQ(rig.Game.TrumpCard(), Card("37"));
    EXPECT_TRUE(rig.Host.ButtonEnabled);
    // Another card moves the choice; the chosen one clicked again undoes it.
    rig.Click("1A");
    EXPECT_EQ(rig.Game.TrumpCard(), Card("1A"));
    const THumanHandBox& box = rig.Table.HumanHandBox;
    // 400 is the resting height and 380 that of the chosen card, which stands out by 20. Both are
    // checked because moving the choice must also put the old card back.
    EXPECT_EQ(box.Item(box.IndexOf(Card("37"))).Y, 400);
    EXPECT_EQ(box.Item(box.IndexOf(Card("1A"))).Y, 380);
    rig.Click("1A");
    EXPECT_EQ(rig.Game.TrumpCard(), 0);
    EXPECT_FALSE(rig.Host.ButtonEnabled);
    rig.Game.HumanButtonClick();  // nothing chosen: no trump
    EXPECT_EQ(rig.Game.State(), gsSelectTrump);

    rig.Click("37");
    rig.Press();
    EXPECT_EQ(rig.Game.State(), gsTrumpSelected);
    EXPECT_EQ(rig.Table.TrumpBox.IndexOf(Card("37")), 1);
    EXPECT_TRUE(rig.Table.TrumpBox.Item(1).FaceUp);
    EXPECT_EQ(rig.Table.HumanHandBox.TrumpCard, Card("37"));
    // The trump card leaves Hand but still belongs to the player: HoldsCard finds it, Contains on
    // Hand does not. Code that looks for a player's cards has to pick the right one of the two.
    EXPECT_FALSE(rig.Game.Player(1).Hand.Contains(Card("37")));
    EXPECT_TRUE(rig.Game.Player(1).HoldsCard(Card("37")));
    // The announcement is last but one because another line has already been written after it.
    EXPECT_EQ(rig.History.Lines()[rig.History.Lines().size() - 2], "Vojta zvolil trumf 37");
}

TEST(GameBiddingTest, HumanLaysHisTalon) {
    TGameRig rig;
    Deal(rig, HumanHatter);
    rig.Click("19");
    rig.Press();
    // A ten or an ace does not start a trump game's talon.
    rig.Click("1A");
    rig.Click("2X");
    EXPECT_EQ(rig.Game.State(), gsTrumpSelected);
    EXPECT_EQ(rig.Game.Talon().Count, 0);
    // The first card accepted moves the state from gsTrumpSelected to gsTalonForGood; the refused
    // ace and ten before it left the state alone.
    rig.Click("37");
    EXPECT_EQ(rig.Game.State(), gsTalonForGood);
    rig.Click("3A");  // nor goes into it
    rig.Click("38");
    EXPECT_EQ(rig.Game.Talon().Count, 2);
    EXPECT_TRUE(rig.Host.ButtonEnabled);
    rig.Click("1K");  // a third card is not taken
    EXPECT_EQ(rig.Game.Talon().Count, 2);
    rig.Click("38");  // clicked again, it comes back
    EXPECT_EQ(rig.Game.Talon().Count, 1);
    EXPECT_FALSE(rig.Host.ButtonEnabled);
    // Called directly, because Press would fail the test on a disabled button before the
    // controller could refuse.
    rig.Game.HumanButtonClick();  // one card is no talon
    EXPECT_EQ(rig.Game.State(), gsTalonForGood);

    // The trump card clicked on its place: the trump game is abandoned.
    rig.Click("19");
    EXPECT_EQ(rig.Game.State(), gsTalonForBad);
    EXPECT_EQ(rig.Game.TrumpCard(), 0);
    EXPECT_EQ(rig.Table.HumanHandBox.TrumpCard, 0);
    EXPECT_EQ(rig.Game.Talon().Count, 0);
    // Both the trump card 19 and the 37 already laid in the talon come back, which makes the hand
    // twelve again.
    EXPECT_EQ(rig.Game.Player(1).Hand.Count, 12);
    EXPECT_EQ(rig.Table.HumanHandBox.Count(), 12);
    // Now any two cards may go.
    rig.Click("1A 2X");
    EXPECT_EQ(rig.Game.Talon().Count, 2);
    // Scripted because an empty queue would answer gmBetl.
    rig.Questions.Bad.push_back(gmDurch);
    rig.Game.HumanButtonClick();
    // Stops at gsBadQuestion while the bubble still shows the announcement; Press would run on
    // past it.
    rig.Run(gsBadQuestion);
    EXPECT_EQ(rig.Game.Mode().GetMode(), gmDurch);
    EXPECT_EQ(rig.Table.TalonBox.Count(), 2);
    EXPECT_EQ(rig.Game.Player(1).Memory[Card("1A")].State, stInTalon);
    EXPECT_EQ(rig.Game.Player(1).Hand.Count, 10);
    EXPECT_EQ(rig.Bubble(1), "Durch!");
}

TEST(GamePlayTest, AnIllegalCardIsIgnored) {
    TGameRig rig;
    Deal(rig, SeatThreeGame);
    ASSERT_EQ(rig.Game.State(), gsPlay);
    ASSERT_EQ(rig.Game.Turn(), 1);
    // Worked out by the rig from seat 1's memory, apart from the controller's own handling of the
    // click, so the two can be compared.
    const auto legal = rig.Legal();
    TCardNo illegal = 0;
    const THand& hand = rig.Game.Player(1).Hand;
    for (int i = 1; i <= hand.Count; ++i) {
        if (std::find(legal.begin(), legal.end(), hand.Get(i)) == legal.end())
            illegal = hand.Get(i);
    }
    ASSERT_NE(illegal, 0) << "the human must follow suit here";
    rig.Click(illegal);
    // Position 2 is still the human's place behind seat 3's lead: the refused card neither filled
    // it nor passed the turn on.
    EXPECT_EQ(rig.Game.Tricks().Position, 2);
    EXPECT_EQ(rig.Game.Player(1).Hand.Count, 10);
    EXPECT_TRUE(rig.Game.HumanClickEnabled());
    rig.Click(legal.front());
    // The run after the click lets the computers play but stops at the human's next turn, so
    // exactly one card has gone from his ten.
    EXPECT_EQ(rig.Game.Player(1).Hand.Count, 9);
    EXPECT_EQ(rig.Game.Tricks().GetEntry(2, 1).Card, legal.front());
    for (int seat = 1; seat <= SeatCount; ++seat) {
        EXPECT_EQ(rig.Game.Player(seat).Memory[legal.front()].State, stInTrick);
        EXPECT_EQ(rig.Game.Player(seat).Memory[legal.front()].Owner, 1);
    }
}

TEST(GamePlayTest, AMarriageQueenGoesBesideItsPile) {
    TGameRig rig;
    Deal(rig, HumanHatter);
    rig.Click("19");
    rig.Press();
    rig.Click("37 38");
    // Replaces the preset plain game by gm100, without paying.
    rig.Questions.Good.push_back({gm100, false});
    rig.Press();
    ASSERT_EQ(rig.Game.Turn(), 1);
    // Drops the sounds of the bidding, so that front() below is the first one the queen causes.
    rig.SoundOutput.Played.clear();
    // Clicked on the box and not through rig.Click, which would run on and let the other seats lay
    // their cards before the drop box is checked.
    rig.Table.HumanHandBox.CardClick(Card("1Q"));
    // Everybody now knows where the king is.
    for (int seat = 1; seat <= SeatCount; ++seat) {
        EXPECT_TRUE(rig.Game.Player(seat).Memory.Holds(1, Card("1K")));
    }
    EXPECT_EQ(rig.Table.TrickBox1.MarriageCount(), 1);
    EXPECT_EQ(rig.Table.DropBox.Count(), 0);
    // The queen takes no slot, yet the turn has moved on. The box must therefore follow the seat
    // and not its number of cards, or seat 2's card would land in seat 1's slot.
    EXPECT_EQ(rig.Table.DropBox.NextSeat(), 2);
    // Stops while the trick still lies on the table, before its cards are collected.
    rig.Run(gsTrick);
    EXPECT_EQ(rig.SoundOutput.Played.front(), "HLASKA1");
    // The two other cards lie in the slots of seats 2 and 3.
    ASSERT_EQ(rig.Table.DropBox.Count(), 2);
    EXPECT_LE(rig.Table.DropBox.Item(1).X, 310 + 10);  // seat 2's slot, left
    EXPECT_GE(rig.Table.DropBox.Item(2).X, 410 - 10);  // seat 3's slot, right
    rig.Run();
    // The queen stays by the pile; the trick went to its winner.
    EXPECT_EQ(rig.Table.TrickBox1.IndexOf(Card("1Q")), 1);
    EXPECT_TRUE(rig.Table.TrickBox1.Item(1).FaceUp);
}

}  // namespace
}  // namespace zolvar
