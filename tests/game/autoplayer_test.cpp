// The autoplayer: the human's seat played with a computer's decisions through
// his clicks, the table button and the questions.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/gamerig.h"
#include "support/testrandom.h"

namespace zolvar {
namespace {

using test::Card;
using test::Cards;
using test::TGameRig;

// Seats 1, 2, 3 as card texts.
struct TDealTexts {
    std::string Seat1;
    std::string Seat2;
    std::string Seat3;
};

std::string Text(const std::vector<TCardNo>& cards) {
    std::string text;
    for (const TCardNo card : cards) text += (text.empty() ? "" : " ") + CardToStr(card);
    return text;
}

// A random deal from the seed; the seat with twelve cards is the hatter.
TDealTexts RandomDeal(unsigned seed) {
    std::vector<TCardNo> pack(CardCount);
    std::iota(pack.begin(), pack.end(), 1);
    std::mt19937 generator(seed);
    std::shuffle(pack.begin(), pack.end(), generator);
    const int hatter = static_cast<int>(seed % 3) + 1;
    std::array<std::vector<TCardNo>, 4> hands;
    auto next = pack.begin();
    for (int seat = 1; seat <= SeatCount; ++seat) {
        const int count = seat == hatter ? 12 : 10;
        hands[seat].assign(next, next + count);
        next += count;
    }
    return {Text(hands[1]), Text(hands[2]), Text(hands[3])};
}

// The same deal one seat on: seat 1's cards go to seat 2, and so on.
TDealTexts Rotated(const TDealTexts& deal) {
    return {deal.Seat3, deal.Seat1, deal.Seat2};
}

int NextSeat(int seat) {
    return seat % 3 + 1;
}

// An event line of the bidding or the end, its seat (the second word, in
// those that name one) moved one seat on.
std::string RotatedEvent(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    if (words.size() > 1 && words[0] != "end") {
        words[1] = std::to_string(NextSeat(std::stoi(words[1])));
    }
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

void PlayAuto(TGameRig& rig, const TDealTexts& deal) {
    rig.Auto.SetActive(true);
    rig.Deal(deal.Seat1, deal.Seat2, deal.Seat3);
    rig.RunAuto();
}

// The rig's events but the deal, every trick with its cards; with rotate,
// every seat one seat on.
std::vector<std::string> Events(const TGameRig& rig, bool rotate) {
    const auto seat = [rotate](int s) { return std::to_string(rotate ? NextSeat(s) : s); };
    std::vector<std::string> events;
    std::size_t trick = 0;
    for (const std::string& line : rig.Events.Events) {
        if (line.rfind("deal", 0) == 0) continue;
        if (line.rfind("trick", 0) != 0) {
            events.push_back(rotate ? RotatedEvent(line) : line);
            continue;
        }
        const TTrick& t = rig.Events.Tricks.at(trick++);
        std::string text = "trick " + std::to_string(trick) + ":";
        for (int k = 1; k <= t.Count; ++k) {
            text += " " + seat(t.GetEntry(k).Compass) + " " + CardToStr(t.GetEntry(k).Card);
        }
        events.push_back(text + " to " + seat(t.Winner));
    }
    return events;
}

// From the line "bidding d mode m fleks g/s".
int DeclarerOf(const std::vector<std::string>& events) {
    for (const std::string& line : events) {
        if (line.rfind("bidding ", 0) == 0) return line[8] - '0';
    }
    return 0;
}

bool LaidDown(const std::vector<std::string>& events) {
    return std::find(events.begin(), events.end(), "end laid_down") != events.end();
}

// The deal played twice, the second time one seat on: each seat's cards are
// played once by the autoplayer and once by a computer, and every event must
// be the same but for the seat numbers. One place where the autoplayer does
// not do as a computer: a computer declarer lays his cards down when they
// decide the rest, the autoplayer plays the hand out.
void ExpectPlayedAsByComputers(const TDealTexts& deal, TGameRig& a) {
    PlayAuto(a, deal);
    TGameRig b;
    PlayAuto(b, Rotated(deal));
    ASSERT_EQ(a.Bill.Bills.size(), 1u);
    ASSERT_EQ(b.Bill.Bills.size(), 1u);
    EXPECT_EQ(a.Questions.Asked.size() + b.Questions.Asked.size(), 0u) << "a question passed on";
    // In b's seats: the autoplayer is b's seat 1 and a's seat 1, now seat 2.
    const std::vector<std::string> expected = Events(a, true);
    const std::vector<std::string> got = Events(b, false);
    const auto [e, g] = std::mismatch(expected.begin(), expected.end(), got.begin(), got.end());
    if (e == expected.end() && g == got.end()) return;
    const std::string mine = e != expected.end() ? *e : "(none)";
    const std::string theirs = g != got.end() ? *g : "(none)";
    if (mine == "end laid_down") {
        EXPECT_EQ(DeclarerOf(got), HumanCompass);
        EXPECT_FALSE(LaidDown(got));
    } else if (theirs == "end laid_down") {
        EXPECT_EQ(DeclarerOf(expected), NextSeat(HumanCompass));
        EXPECT_FALSE(LaidDown(expected));
    } else {
        ADD_FAILURE() << "differs at event " << (e - expected.begin()) << ": " << mine << " / "
                      << theirs;
    }
}

// Deals that take the autoplayer every way its seat can go, each with an
// event of its hand that shows the way was taken.
struct TWay {
    const char* Name;
    TDealTexts Deal;
    const char* Event;
    const char* States;  // states that the way passes, in order
};

const TWay Ways[] = {
    {"a hundred as hatter",
     {"1A 1X 1K 1Q 1J 19 2A 2X 2K 3A 37 38", "17 2Q 28 29 3K 3X 4A 48 49 4X",
      "18 2J 27 3J 3Q 39 4J 4Q 4K 47"},
     "game 1 3",
     "2 3 5 7 12 13 14 15 18"},
    {"a betl as hatter: the trump card back, then the talon",
     {"17 18 19 27 28 29 37 38 39 47 48 49", "1A 1K 1Q 1J 1X 2A 2K 2Q 2J 2X",
      "3A 3K 3Q 3J 3X 4A 4K 4Q 4J 4X"},
     "game 1 5",
     "2 3 4 6 16"},
    {"\"Špatná\" and the talon taken for a bad game",
     {"17 18 19 27 28 29 37 38 39 47", "1A 1K 2A 2K 3A 3K 4A 4K 1X 2X",
      "1J 1Q 2J 2Q 3J 3Q 4J 4Q 3X 4X 48 49"},
     "suit 1 bad",
     "12 8 17 4 6 16"},
    {"\"Špatná\", then a betl led with the card its estimate chose",
     {"37 4X 2X 19 49 38 39 47 48 2J", "3Q 4K 2K 27 17 3J 4Q 18 1Q 1A",
      "2Q 28 2A 1K 1X 4J 1J 3X 3A 3K 29 4A"},
     "bidding 1 mode 5 fleks 0/0",
     "12 8 17 4 6 16 19"},
    {"\"Špatná\", then a betl doubled, led with the card its estimate chose",
     {"3K 3X 47 39 27 38 2K 48 37 18", "1A 49 4J 4A 2Q 3J 3Q 1J 1K 1X 3A 4Q",
      "2X 2J 4X 4K 2A 29 17 28 19 1Q"},
     "bidding 1 mode 5 fleks 1/0",
     "12 8 17 4 6 16 19"},
    {"a betl taken over for durch",
     {"2K 4X 39 1A 1K 3A 4A 4K 47 48", "1J 1Q 37 2Q 4Q 28 3Q 19 3J 3K",
      "2X 17 49 27 2J 3X 1X 2A 4J 38 18 29"},
     "flekbad 1 durch",
     "16 8 17 4 6 16"},
    {"the hatter's talon taken for a betl, which he doubles remembering that talon",
     {"1K 37 3X 2A 3J 4Q 2J 2K 49 4X 1J 3K", "2Q 3A 4A 1Q 1A 48 19 29 4K 3Q",
      "17 39 4J 38 47 28 1X 27 2X 18"},
     "flekbad 1 flek",
     "2 3 5 7 12 8 11 10 16"},
    {"cards that decide the rest, never laid down",
     {"1A 1X 1K 1Q 1J 19 18 17 2A 2X 37 38", "2Q 28 29 3K 3X 4A 48 49 4X 2K",
      "2J 27 3J 3Q 39 4J 4Q 4K 47 3A"},
     "end normal",
     "19 20 22"},
};

bool PassesInOrder(const std::vector<int>& states, const std::string& expected) {
    std::istringstream in(expected);
    auto at = states.begin();
    for (int state; in >> state;) {
        at = std::find(at, states.end(), state);
        if (at == states.end()) return false;
    }
    return true;
}

TEST(AutoPlayerTest, PlaysEveryWayAsAComputerInItsSeatWould) {
    for (const TWay& way : Ways) {
        SCOPED_TRACE(way.Name);
        TGameRig rig;
        ExpectPlayedAsByComputers(way.Deal, rig);
        EXPECT_TRUE(rig.Happened(way.Event));
        EXPECT_TRUE(PassesInOrder(rig.States, way.States)) << rig.Path();
    }
}

TEST(AutoPlayerTest, PlaysRandomDealsAsAComputerInItsSeatWould) {
    for (unsigned seed = 1; seed <= 100; ++seed) {
        SCOPED_TRACE(seed);
        TGameRig rig;
        ExpectPlayedAsByComputers(RandomDeal(seed), rig);
    }
}

// Off, it leaves the human's clicks to the person; switched on, it corrects
// what he began: another trump card raised, another card raised for the talon.
TEST(AutoPlayerTest, OffItWaitsOnItTakesOverWhatThePersonBegan) {
    const TDealTexts& deal = Ways[0].Deal;
    TPlayer seat(HumanCompass, test::Random());
    for (const TCardNo card : Cards(deal.Seat1)) seat.ReceiveCard(card);
    const TCardNo trump = seat.ChooseTrump();
    bool pay = false;
    TGameMode mode;
    mode.SetMode(seat.ChooseGame(TGameMode{}, trump, pay));
    const TTalonCards talon = seat.TalonChoice(mode, trump);

    TGameRig rig;
    rig.Deal(deal.Seat1, deal.Seat2, deal.Seat3);
    ASSERT_EQ(rig.Game.State(), gsSelectTrump);
    EXPECT_FALSE(rig.Auto.Step());
    EXPECT_EQ(rig.Game.TrumpCard(), 0);

    const TCardNo other = Card("1A");
    ASSERT_NE(other, trump);
    rig.Click(other);
    rig.Auto.SetActive(true);
    EXPECT_TRUE(rig.Auto.Step());
    rig.Run();
    EXPECT_EQ(rig.Game.TrumpCard(), trump);

    rig.Auto.SetActive(false);
    rig.Press();
    const TCardNo stray = Card("2K");
    ASSERT_TRUE(stray != talon[1] && stray != talon[2]);
    rig.Click(stray);
    ASSERT_EQ(rig.Game.State(), gsTalonForGood);
    rig.Auto.SetActive(true);
    rig.RunAuto();

    ASSERT_EQ(rig.Bill.Bills.size(), 1u);
    EXPECT_TRUE(rig.Happened("trump 1 " + CardToStr(trump)));
    EXPECT_TRUE(rig.Happened("talon 1 " + CardToStr(talon[1]) + " " + CardToStr(talon[2])));
    EXPECT_TRUE(rig.Happened("game 1 " + std::to_string(mode.GetMode())));
    EXPECT_TRUE(rig.Questions.Asked.empty());
}

}  // namespace
}  // namespace zolvar
