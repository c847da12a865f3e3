/*
 * Checks which cards a seat may play, mostly through a table of situations seen from seat 2. Each
 * row is turned into a card memory, a list of tricks and a game mode, Compute runs on them, and
 * the list, the card to beat and the suit to follow are compared. The remaining tests cover the
 * list operations, the choice of cards from memory and the absence of heap allocation.
 */
#include "cards/legalmoves.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "support/alloccount.h"
#include "support/cardtext.h"

namespace zolvar {
namespace {

using test::Cards;
using test::Texts;

constexpr int Seat = 2;

struct TCase {
    const char* name;
    TModeCode mode;
    int trump;
    const char* hand;       // the seat's cards
    // One card comes from seat 1; two come from seat 3 and then seat 1.
    const char* laid;       // cards already in the current trick, laid by the seats before 2
    const char* expected;   // legal cards in the order the rules add them
    // It stays empty when nothing held can beat the trick, as well as when leading.
    const char* beat = "";  // BeatCard, "" for none
    // The suit the card must come from: the trump suit when a void seat has to trump, 0 when any
    // card may go.
    int follow = 0;
    int declarer = 1;
    // A value of 8 puts the row in the ninth trick, where a lone seven still waits; with 9 it may
    // go.
    int doneTricks = 0;  // finished tricks before the current one
    // The seat that announced the seven against the declarer, 0 for nobody.
    int sevenAgainst = 0;
};

// To read a row, take the over-trump after a ruff: 2A and 18 are laid, seat 2 has nothing in suit
// 2 and owes a trump above 18. Of 17 and 1K only 1K qualifies, so the card to beat is 18 and the
// suit to follow is 1.
const TCase cases[] = {
    // Leading.
    {"lead: every card", gmGame, 1, "17 2J 3A", "", "17 2J 3A"},
    {"lead: king waits for the ober", gmGame, 1, "2Q 2K 3A", "", "2Q 3A"},
    {"lead in betl: no marriage order", gmBetl, 1, "2Q 2K 3A", "", "2Q 2K 3A"},
    {"lead: declarer keeps the seven among trumps", gm7, 1, "17 1A 2J", "", "1A 2J", "", 0, Seat},
    {"lead: seven kept only when announced", gmGame, 1, "17 1A", "", "17 1A", "", 0, Seat},
    {"lead: a defender's seven is his own", gm7, 1, "17 1A", "", "17 1A", "", 0, 3},
    {"lead: seven against kept", gmGame, 1, "17 1A 2J", "", "1A 2J", "", 0, 3, 0, Seat},
    {"lead: other's seven against", gmGame, 1, "17 1A", "", "17 1A", "", 0, 3, 0, 1},
    {"lead trick 9: lone seven waits", gm7, 1, "17 3A", "", "3A", "", 0, Seat, 8},
    {"lead trick 10: lone seven may go", gm7, 1, "17", "", "17", "", 0, Seat, 9},
    {"lead trick 9: lone seven of hundred-seven", gm107, 3, "37 1K", "", "1K", "", 0, Seat, 8},

    // Second seat.
    {"second: must beat, weakest first", gmGame, 1, "28 2X 2A 3A", "2J", "2X 2A", "2J", 2},
    {"second: only lower cards of the suit", gmGame, 1, "27 29 3A", "2K", "27 29", "", 2},
    {"second: void, any trump", gmGame, 1, "17 1A 3A", "2K", "17 1A", "", 1},
    {"second: void in betl, any card", gmBetl, 1, "17 1A 3A", "2K", "17 1A 3A"},
    {"second: void, no trumps, any card", gmGame, 4, "17 1A 3A", "2K", "17 1A 3A"},
    {"second: trump led, beat with trump", gmGame, 1, "18 1X 2A", "19", "1X", "19", 1},
    {"second: natural order in betl", gmBetl, 1, "2X 2Q", "2J", "2Q", "2J", 2},
    {"second: trump order in a game", gmGame, 1, "2X 2Q", "2J", "2Q 2X", "2J", 2},
    {"second: natural order in durch", gmDurch, 3, "29 2J 2A", "2X", "2J 2A", "2X", 2},

    // Third seat.
    {"third: after a ruff, follow without beating", gmGame, 1, "27 1A", "2A 17", "27", "", 2},
    {"third: after a ruff, void: over-trump", gmGame, 1, "17 1K 3A", "2A 18", "1K", "18", 1},
    {"third: after a ruff, only lower trumps", gmGame, 1, "17 18 3A", "2A 1K", "17 18", "", 1},
    {"third: after a ruff, no trump: any card", gmGame, 1, "3A 47", "2A 1K", "3A 47"},
    {"third: beat the higher of one suit", gmGame, 1, "2Q 2X 2A", "29 2K", "2X 2A", "2K", 2},
    {"third: second higher than led in betl", gmBetl, 1, "2J 2A", "29 2Q", "2A", "2Q", 2},
    {"third: after a discard, beat the led card", gmGame, 1, "2K 27", "2Q 3A", "2K", "2Q", 2},
    {"third: after a discard in betl", gmBetl, 1, "2J 1K", "2X 1A", "2J", "2X", 2},
    {"third: after a discard, void: trump", gmGame, 4, "47 4X 1A", "2Q 3A", "47 4X", "", 4},

    // Marriage order and the seven while following.
    {"marriage in trumps: ober not king", gmGame, 1, "1Q 1K 2A", "17", "1Q", "17", 1},
    {"marriage off trumps while following", gmGame, 1, "2Q 2K", "29", "2Q", "29", 2},
    {"declarer void: seven stays, ace goes", gm7, 1, "17 1A 3A", "2A", "1A", "", 1, Seat},
    {"lone seven demanded as trump", gm7, 1, "17 3A", "2A", "17", "", 1, Seat, 4},
    {"lone seven follows a trump lead", gm7, 1, "17 3A", "1A", "17", "", 1, Seat, 4},
    {"seven among trumps on trump lead", gm7, 1, "17 18", "1A", "18", "", 1, Seat, 4},
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of TCase; without it
// a failure would print the raw bytes of the row.
void PrintTo(const TCase& c, std::ostream* os) { *os << c.name; }

class LegalMovesTable : public ::testing::TestWithParam<TCase> {};

TEST_P(LegalMovesTable, ListsExactlyTheAllowedCards) {
    const TCase& c = GetParam();
    TCardMemory memory;
    for (TCardNo card : Cards(c.hand)) memory.Remember(card, Seat, stInHand);

    TTricks tricks;
    for (int n = 0; n < c.doneTricks; ++n) {
        // Card 0 is enough here, since these tricks only move the trick number forward.
        for (int s = 1; s <= 3; ++s) tricks.Add(0, s);
        tricks.SetWinner(0, 1);
    }
    const auto laid = Cards(c.laid);
    // Seat 2 is next to play, so the first layer is counted back from it: 3, then 1, then 2.
    int layer = laid.size() == 2 ? 3 : 1;
    for (TCardNo card : laid) {
        tricks.Add(card, layer);
        layer = NextCompass(layer);
    }

    TGameMode mode;
    mode.SetMode(c.mode);
    // The announcement binds only its own seat: in the rows for leading, seat 2 must hold back 17
    // when it announced, but may play it when seat 1 did.
    if (c.sevenAgainst) {
        mode.SevenAgainst = true;
        mode.SevenAgainstCompass = c.sevenAgainst;
    }

    TLegalMoves moves(Seat);
    moves.Compute(memory, mode, tricks, c.declarer, c.trump);

    // The order matters as well as the set, because the texts are compared as one string.
    std::vector<TCardNo> got(moves.Moves.begin() + 1, moves.Moves.begin() + 1 + moves.Count);
    EXPECT_EQ(Texts(got), c.expected);
    EXPECT_EQ(moves.BeatCard, *c.beat ? test::Card(c.beat) : 0);
    EXPECT_EQ(moves.FollowSuit, c.follow);
    // Slots past Count must be zero, so nothing of a longer list may remain.
    for (int i = moves.Count + 1; i <= 12; ++i) EXPECT_EQ(moves.Get(i), 0);
}

INSTANTIATE_TEST_SUITE_P(Rules, LegalMovesTable, ::testing::ValuesIn(cases), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.name; *p; ++p) {
        // Test names may hold only letters, digits and underscores, so "lead: every card" becomes
        // "lead__every_card". Rows differing only in punctuation would clash. The cast keeps
        // isalnum defined for negative char values.
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    }
    return name;
});

TEST(LegalMovesTest, ListOperations) {
    TLegalMoves moves(1);
    moves.Add(3);
    moves.Add(9);
    moves.Add(20);
    moves.Remove(3);
    EXPECT_EQ(moves.Count, 2);
    EXPECT_EQ(moves.Get(1), 9);
    EXPECT_EQ(moves.Get(3), 0);
    EXPECT_TRUE(moves.Contains(20));
    EXPECT_FALSE(moves.Contains(3));
    moves.Remove(31);  // not in the list
    EXPECT_EQ(moves.Count, 2);
    // Unused slots hold 0, yet 0 must not count as a card in the list.
    EXPECT_FALSE(moves.Contains(0));
    moves.Clear();
    EXPECT_EQ(moves.Count, 0);
    EXPECT_EQ(moves.Get(1), 0);
}

// Of the four remembered cards only 17 is both in hand and held by seat 2; the others are in the
// talon, in a trick or with seat 1.
TEST(LegalMovesTest, OnlyCardsHeldInHandCount) {
    TCardMemory memory;
    memory.Remember(test::Card("17"), Seat, stInHand);
    memory.Remember(test::Card("2A"), Seat, stInTalon);
    memory.Remember(test::Card("3A"), Seat, stInTrick);
    memory.Remember(test::Card("4A"), 1, stInHand);
    TLegalMoves moves(Seat);
    moves.Compute(memory, TGameMode{}, TTricks{}, 1, 1);
    EXPECT_EQ(moves.Count, 1);
    EXPECT_EQ(moves.Get(1), test::Card("17"));
}

TEST(LegalMovesTest, ComputeAllocatesNothing) {
    TCardMemory memory;
    for (TCardNo card : Cards("17 18 1Q 1K 2J 2A 3X 47 48 4A"))
        memory.Remember(card, Seat, stInHand);
    TTricks tricks;
    // Seat 1 ruffs the led 2X with 1A, so seat 2 has to follow suit but need not beat.
    tricks.Add(test::Card("2X"), 3);
    tricks.Add(test::Card("1A"), 1);
    TGameMode mode;
    mode.SetMode(gm7);
    TLegalMoves moves(Seat);

    // The count is taken after all the setup, so that only Compute can raise it.
    const long before = test::AllocationCount();
    for (int i = 0; i < 100; ++i) moves.Compute(memory, mode, tricks, Seat, 1);
    EXPECT_EQ(test::AllocationCount(), before);
    EXPECT_GT(moves.Count, 0);
}

}  // namespace
}  // namespace zolvar
