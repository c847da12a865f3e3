// The talon a computer declarer lays, and the two trump-game talons the
// estimate cannot give by itself.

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

std::string Text(const TTalonCards& cards) {
    return CardToStr(cards[1]) + " " + CardToStr(cards[2]);
}

// The hatter's seat after choosing trump: twelve cards held, the trump card
// laid aside (out of the hand, still recorded as held).
void DealHatter(TPlayer& seat, const std::string& held, TCardNo trumpCard) {
    Deal(seat, held);
    seat.Hand.Remove(trumpCard);
}

TEST(ChooseTalonTest, LaysTheEstimatesTalon) {
    TPlayer seat(2, test::Random());
    const TCardNo trump = Card("17");
    DealHatter(seat, "1A 1X 1K 1Q 17 18 2A 2X 3A 3X 4A 49", trump);
    bool pay = false;
    TGameMode mode;
    mode.SetMode(seat.ChooseGame(mode, trump, pay));
    ASSERT_EQ(Text(seat.Est->Talon), "49 18");

    const TTalonCards cards = seat.ChooseTalon(mode, trump);
    EXPECT_EQ(Text(cards), "49 18");
    EXPECT_EQ(seat.Hand.Count, 9);
    EXPECT_FALSE(seat.Hand.Contains(Card("49")));
    EXPECT_FALSE(seat.Hand.Contains(Card("18")));
    EXPECT_EQ(seat.Memory[Card("49")].State, stInTalon);
    EXPECT_EQ(seat.Memory[Card("49")].Owner, 2);
    EXPECT_EQ(seat.Memory[Card("18")].State, stInTalon);
    EXPECT_TRUE(seat.HoldsCard(trump));
    EXPECT_EQ(seat.TalonRankSum, 3 + 2);
}

TEST(ChooseTalonTest, AnEmptyTrumpGameTalonGetsTheWeakestCardsThatMayGo) {
    // Six small trumps, nothing but tens and aces beside them: x = 12 - 6 - 6
    // = 0 forbids trumps in the talon, and no other card may go, so the
    // estimate lays nothing. The seven announced (six trumps with the seven)
    // and the talon mended: the weakest trumps by trump power other than the
    // trump card, never the seven while anything else is left.
    struct TCase {
        const char* trumpCard;
        const char* talon;
    };
    const TCase cases[] = {{"1Q", "18 19"}, {"18", "19 1J"}};
    for (const TCase& c : cases) {
        TPlayer seat(2, test::Random());
        const TCardNo trump = Card(c.trumpCard);
        DealHatter(seat, "17 18 19 1J 1Q 1K 2X 2A 3X 3A 4X 4A", trump);
        bool pay = false;
        TGameMode mode;
        mode.SetMode(seat.ChooseGame(mode, trump, pay));
        ASSERT_EQ(mode.GetMode(), gm7) << c.trumpCard;
        ASSERT_EQ(Text(seat.Est->Talon), "0 0") << c.trumpCard;

        EXPECT_EQ(Text(seat.TalonChoice(mode, trump)), c.talon) << c.trumpCard;
        EXPECT_EQ(Text(seat.ChooseTalon(mode, trump)), c.talon) << c.trumpCard;
        EXPECT_EQ(seat.Hand.Count, 9) << c.trumpCard;
        EXPECT_EQ(seat.Memory[seat.Hand.Get(1)].State, stInHand);
        EXPECT_EQ(seat.Memory[Card(std::string(c.talon).substr(0, 2))].State, stInTalon);
    }
}

TEST(ChooseTalonTest, TheTrumpCardIsNeverLaid) {
    // All eight trumps, three other aces and a ten: x = -2, the estimate lays
    // the unter and the nine of trumps (DiscardPreferred). When one of them
    // is the trump card, which lies face up and returns to the hand, the
    // slot gets the weakest other card that may go: the eight.
    struct TCase {
        const char* trumpCard;
        const char* talon;
    };
    const TCase cases[] = {{"1J", "18 19"}, {"19", "1J 18"}, {"1Q", "1J 19"}};
    for (const TCase& c : cases) {
        TPlayer seat(2, test::Random());
        const TCardNo trump = Card(c.trumpCard);
        DealHatter(seat, "17 18 19 1J 1Q 1K 1X 1A 2A 3A 4A 2X", trump);
        bool pay = false;
        TGameMode mode;
        mode.SetMode(seat.ChooseGame(mode, trump, pay));
        ASSERT_EQ(mode.GetMode(), gm107) << c.trumpCard;
        ASSERT_EQ(Text(seat.Est->Talon), "1J 19") << c.trumpCard;

        EXPECT_EQ(Text(seat.ChooseTalon(mode, trump)), c.talon) << c.trumpCard;
        EXPECT_TRUE(seat.HoldsCard(trump)) << c.trumpCard;
        EXPECT_EQ(seat.Hand.Count, 9) << c.trumpCard;
    }
}

TEST(ChooseTalonTest, TheMendTakesTheWeakestByTrumpPowerThenTheLowerSuit) {
    struct TCase {
        const char* held;
        const char* trumpCard;
        const char* talon;
        const char* why;
    };
    const TCase cases[] = {
        {"2J 39 4A 4X 48 47 1A", "48", "39 2J", "the nine is weaker than the unter"},
        {"37 27 2J 4A 4X 48 47", "48", "27 37", "equal sevens: the lower suit first"},
        {"2K 1X 3X 4A 4X 47 48 4K", "4K", "48 2K", "an eight of trumps before a king"},
        {"17 18 1K 1X 1A 2A", "1K", "18 17", "the seven of trumps when nothing else is left"},
        {"1K 1X 1A 2A 3X", "1K", "0 0", "nothing that may go"},
    };
    for (const TCase& c : cases) {
        TPlayer seat(2, test::Random());
        Deal(seat, c.held);
        seat.Est->Setup(seat.Memory, gmGame, CardSuit(Card(c.trumpCard)));  // talon (0, 0)
        TGameMode mode;
        EXPECT_EQ(Text(seat.TalonChoice(mode, Card(c.trumpCard))), c.talon) << c.why;
    }
}

TEST(ChooseTalonTest, OnlyATrumpGameTalonIsMended) {
    TPlayer seat(2, test::Random());
    Deal(seat, "17 18 1K 1X 1A 2A 27 28 29 3A 3K 4A");
    seat.Est->Setup(seat.Memory, gmGame, 1);

    // A talon of two cards that may go stays as it is, weaker cards or not.
    TGameMode game;
    seat.Est->Talon = {0, Card("29"), Card("1K")};
    EXPECT_EQ(Text(seat.TalonChoice(game, Card("17"))), "29 1K");
    // A slot already holding the card the mend would pick: the next one.
    seat.Est->Talon = {0, Card("17"), Card("18")};
    EXPECT_EQ(Text(seat.TalonChoice(game, Card("17"))), "27 18");

    // A bad game lays what the estimate chose, the former trump card too.
    TGameMode betl;
    betl.SetMode(gmBetl);
    seat.Est->Talon = {0, Card("17"), Card("1A")};
    EXPECT_EQ(Text(seat.TalonChoice(betl, Card("17"))), "17 1A");
    EXPECT_EQ(Text(seat.ChooseTalon(betl, Card("17"))), "17 1A");
    EXPECT_EQ(seat.TalonRankSum, 1 + 8);
    EXPECT_EQ(seat.Memory[Card("17")].State, stInTalon);
}

}  // namespace
}  // namespace zolvar
