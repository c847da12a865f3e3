/*
 * Checks the seat's own bookkeeping apart from any bidding decision: the state it starts with,
 * what a reset clears, how cards enter the hand and the memory, how marriages are counted, and how
 * a hand is written as text and read back. Hand and memory are separate records that have to
 * agree, so several tests look at both. A card counts as held only while its recorded state still
 * places it in the hand; ownership alone is not enough.
 */
#include "bidding/player.h"

#include <gtest/gtest.h>

#include <string>

#include "bidding/seattext.h"
#include "common/error.h"
#include "common/paths.h"
#include "support/cardtext.h"
#include "support/testrandom.h"

namespace zolvar {
namespace {

using test::Card;
using test::Cards;
using test::Deal;

TEST(PlayerTest, CreatedEmptyWithAnInactiveLogNamedAfterTheSeat) {
    TPlayer seat(3, test::Random());
    EXPECT_EQ(seat.Compass, 3);
    EXPECT_EQ(seat.Hand.Compass, 3);
    EXPECT_EQ(seat.Hand.Count, 0);
    // Setting the directory only settles the file name, which takes its number from the compass;
    // the log stays inactive with Options at 0.
    seat.SetLogDir("/data/zolvar");
    EXPECT_EQ(seat.Log.FileName(), "/data/zolvar/player3.log");
    EXPECT_EQ(seat.Log.Options, 0);
    EXPECT_FALSE(seat.Log.Active());
    ASSERT_NE(seat.Est, nullptr);
    EXPECT_EQ(seat.Marriages, 0);
    EXPECT_EQ(seat.TalonRankSum, 0);
}

TEST(PlayerTest, ResetForgetsTheHandButKeepsTheMarriagesOfTheLastHand) {
    TPlayer seat(2, test::Random());
    // The second text marks 48 as played by the next seat, so the reset has another owner's entry
    // to clear as well.
    Deal(seat, "1Q 1K 2Q 2K 37", "48");
    seat.CountMarriages(Card("17"));
    seat.TalonRankSum = 9;
    ASSERT_EQ(seat.Marriages, 60);
    seat.Reset();
    EXPECT_EQ(seat.Hand.Count, 0);
    for (TCardNo c = 1; c <= CardCount; ++c) {
        EXPECT_EQ(seat.Memory[c].Owner, 0);
        EXPECT_EQ(seat.Memory[c].State, stUnknown);
    }
    EXPECT_FALSE(seat.HasTrumpMarriage);
    EXPECT_EQ(seat.TalonRankSum, 0);
    // The points outlive the reset although the trump marriage flag does not, so Marriages is
    // stale until CountMarriages runs for the new hand.
    EXPECT_EQ(seat.Marriages, 60);
}

TEST(PlayerTest, CardsComeAndGoThroughHandAndMemory) {
    TPlayer seat(2, test::Random());
    seat.ReceiveCard(Card("1A"));
    seat.TakeCard(Card("2X"));
    EXPECT_EQ(seat.Hand.Count, 2);
    EXPECT_TRUE(seat.HoldsCard(Card("1A")));
    EXPECT_TRUE(seat.HoldsCard(Card("2X")));
    EXPECT_FALSE(seat.HoldsCard(Card("3X")));

    // A card of the own seat in the talon is not held.
    TTalon talon;
    talon.Add(Card("1A"));
    talon.Add(Card("2X"));
    seat.MarkTalon(talon);
    EXPECT_EQ(seat.Memory[Card("1A")].Owner, 2);
    EXPECT_EQ(seat.Memory[Card("1A")].State, stInTalon);
    EXPECT_FALSE(seat.HoldsCard(Card("1A")));
    EXPECT_FALSE(seat.HoldsCard(Card("2X")));

    seat.Remember(Card("37"), 1, stInTrick);
    seat.Remember(Card("38"), 3, stInTalon);
    // Only cards in the talon state become unknown, whichever seat owns them: 38 of seat 3 is
    // forgotten, while 37, lying in a trick, keeps its state.
    seat.ForgetTalon();
    EXPECT_EQ(seat.Memory[Card("1A")].State, stUnknown);
    EXPECT_EQ(seat.Memory[Card("1A")].Owner, 2);  // owner unchanged
    EXPECT_EQ(seat.Memory[Card("38")].State, stUnknown);
    EXPECT_EQ(seat.Memory[Card("38")].Owner, 3);
    EXPECT_EQ(seat.Memory[Card("37")].State, stInTrick);
}

TEST(PlayerTest, MarriagesCountFortyInTrumpsAndTwentyElsewhere) {
    struct TCase {
        const char* held;
        const char* trumpCard;
        int marriages;
        bool trumpMarriage;
    };
    // Only the suit of the trump card matters, and it need not be held. Trump 17 gives 40 + 20 =
    // 60; trump 37 leaves both marriages plain, 20 + 20 = 40; all four marriages give 40 + 3 x 20
    // = 100.
    const TCase cases[] = {
        {"1Q 1K 2Q 2K 37", "17", 60, true},
        {"1Q 1K 2Q 2K 37", "37", 40, false},
        {"1Q 1K 2Q 2K 3Q 3K 4Q 4K", "4A", 100, true},
        {"1Q 2K 3Q 4K", "1A", 0, false},
        {"1Q 1K", "0", 20, false},  // no trump card: every marriage 20
    };
    for (const TCase& c : cases) {
        TPlayer seat(2, test::Random());
        Deal(seat, c.held);
        const std::string trump = c.trumpCard;
        seat.CountMarriages(trump == "0" ? 0 : Card(trump));
        EXPECT_EQ(seat.Marriages, c.marriages) << c.held << " / " << c.trumpCard;
        EXPECT_EQ(seat.HasTrumpMarriage, c.trumpMarriage) << c.held << " / " << c.trumpCard;
    }

    // A king played away breaks the marriage.
    TPlayer seat(2, test::Random());
    Deal(seat, "1Q 1K 2Q 2K");
    // Seat 2 still owns the king, but its state is now a trick.
    seat.Remember(Card("2K"), 2, stInTrick);
    EXPECT_TRUE(seat.HoldsMarriage(1));
    EXPECT_FALSE(seat.HoldsMarriage(2));
}

TEST(PlayerTest, HandTextListsTheCardNumbersInHandOrder) {
    TPlayer seat(1, test::Random());
    EXPECT_EQ(seat.HandText(), "");
    seat.ReceiveCard(5);
    seat.ReceiveCard(17);
    seat.ReceiveCard(32);
    EXPECT_EQ(seat.HandText(), "5 17 32");
}

TEST(PlayerTest, LoadHandTextReadsARecordLine) {
    struct TCase {
        const char* text;
        const char* hand;
    };
    // The row starting with 9 shows that the written order is kept, not sorted, and that twelve
    // cards still fit.
    const TCase cases[] = {
        {"5 17 32", "5 17 32"},
        {" 5 17 32 ", "5 17 32"},  // blanks at the ends are trimmed
        {"9 1 2 3 4 6 7 8 10 11 12 13", "9 1 2 3 4 6 7 8 10 11 12 13"},
        {"5  17\t32", "5 17 32"},  // several blanks in a row are one separator
        {"", ""},
    };
    for (const TCase& c : cases) {
        TPlayer seat(2, test::Random());
        seat.ReceiveCard(30);  // replaced by the line
        seat.LoadHandText(c.text);
        EXPECT_EQ(seat.HandText(), c.hand) << '"' << c.text << '"';
        // Loading must fill the memory too, not just the hand.
        for (int i = 1; i <= seat.Hand.Count; ++i) {
            EXPECT_TRUE(seat.HoldsCard(seat.Hand.Get(i))) << c.text;
        }
    }
}

TEST(PlayerTest, LoadHandTextRejectsAMalformedLineAndKeepsTheHand) {
    struct TCase {
        const char* text;
    };
    // Some rows start with valid numbers, so the whole line has to be checked before the old hand
    // is replaced. 0 and 33 lie just outside the card numbers, and the last row has thirteen
    // cards.
    const TCase cases[] = {
        {"5 x7"}, {"5 17a"}, {"5 17 1.5"}, {"0"}, {"33"}, {"-3"}, {"1 2 3 4 5 6 7 8 9 10 11 12 13"},
    };
    for (const TCase& c : cases) {
        TPlayer seat(2, test::Random());
        Deal(seat, "1A 2A");
        try {
            seat.LoadHandText(c.text);
            // This failure does not end the test, so the hand is still compared below.
            ADD_FAILURE() << '"' << c.text << "\" was accepted";
        } catch (const EZolvarError& e) {
            EXPECT_NE(std::string(e.what()), "") << c.text;
        }
        EXPECT_EQ(seat.HandText(), std::to_string(Card("1A")) + " " + std::to_string(Card("2A")))
            << c.text;
    }
}

}  // namespace
}  // namespace zolvar
