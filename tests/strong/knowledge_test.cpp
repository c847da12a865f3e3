/*
 * Checks what a seat can conclude from its memory and the cards laid: which cards a hand or the
 * talon can't contain, which are known, and how many each hand has left. A table of short plays
 * gives the exact cards each rule should bar, with TPosition turning the text into memory and
 * tricks for KnowledgeOf. Random hands then test the other direction, comparing each seat's
 * knowledge with the true hands so that no rule bars a card from where it lies.
 */
#include "strong/knowledge.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "strong/playedhand.h"
#include "support/cardtext.h"
#include "support/position.h"

namespace zolvar {
namespace {

using test::Size;
using test::TPosition;

// Cards come out in ascending number, suit by suit and from 7 to A within a suit, so the barred
// lists in ruleCases must keep that order to compare equal.
std::string Text(TCardMask m) {
    std::vector<TCardNo> cards;
    for (TCardNo c = 1; c <= CardCount; ++c) {
        if (m & CardBit(c)) cards.push_back(c);
    }
    return test::Texts(cards);
}

struct TRuleCase {
    const char* name;
    TModeCode mode;
    int declarer;
    const char* hand;    // seat 1's cards; trumps are suit 1
    const char* plays;   // "seat:card ..." in playing order
    int compass;         // the seat whose exclusions are read
    const char* barred;  // its excluded cards, suit by suit
    int sevenAgainst = 0;
    const char* shown = "";  // cards seat 1 knows in the hand of `compass`
};

// The barred lists hold cards still unseen, not those laid or known. The two rows with 28 laid on
// 2J show the card orders: in a trump game X beats J and is barred, in a betl it ranks below J and
// stays possible.
const TRuleCase ruleCases[] = {
    {"ruffed: void in the suit led", gmGame, 1, "2K", "1:2A 2:1X 3:27", 2, "28 29 2X 2J 2Q"},
    {"third after a ruff may follow low", gmGame, 1, "2K", "1:2A 2:1X 3:27", 3, ""},
    {"discarded: void in the suit and in trumps", gmGame, 1, "2A", "1:2A 2:37", 2,
     "17 18 19 1X 1J 1Q 1K 1A 27 28 29 2X 2J 2Q 2K"},
    {"stayed under: nothing above, trump order", gmGame, 1, "2J", "1:2J 2:28", 2, "2X 2Q 2K 2A"},
    {"stayed under: nothing above, natural order", gmBetl, 1, "2J", "1:2J 2:28", 2, "2Q 2K 2A"},
    {"third after a ruff, void: no trump above the ruff", gmGame, 1, "2K", "1:2A 2:18 3:17", 3,
     "19 1X 1J 1Q 1K 1A 27 28 29 2X 2J 2Q"},
    {"third must beat the better of two", gmGame, 1, "", "1:2J 2:2Q 3:28", 3, "2X 2K 2A"},
    {"ober without its king", gmGame, 2, "", "2:3Q", 2, "3K"},
    {"ober of a marriage shown", gmGame, 2, "", "2:3Q", 2, "", 0, "3K"},
    {"king before the ober", gmGame, 2, "", "2:3K", 2, "3Q"},
    {"king under the ace: not the ober either", gmGame, 1, "", "1:3A 2:3K", 2, "3Q"},
    {"king when the ober could beat too", gmGame, 1, "", "1:3J 2:3K", 2, "3Q"},
    {"betl: no marriage order", gmBetl, 2, "", "2:3K 3:3Q", 2, ""},
    {"announced seven on a trump lead: no other trump", gm7, 2, "1A", "1:1A 2:17", 2,
     "18 19 1X 1J 1Q 1K"},
    {"announced seven ruffing: no other trump", gm7, 2, "2A", "1:2A 2:17", 2,
     "18 19 1X 1J 1Q 1K 1A 27 28 29 2X 2J 2Q 2K"},
    {"seven against: no other trump", gmGame, 1, "1A", "1:1A 2:17", 2, "18 19 1X 1J 1Q 1K", 2},
    {"a seven not kept tells nothing", gmGame, 1, "1A", "1:1A 2:17", 2, ""},
};

TEST(KnowledgeRulesTest, EachPlayExcludesWhatWouldHaveMadeItIllegal) {
    for (const TRuleCase& c : ruleCases) {
        TPosition pos(1, c.mode, 1, c.declarer);
        if (c.sevenAgainst != 0) {
            // Set before KnowledgeOf reads the mode, since a seven against changes what the 17
            // laid tells.
            pos.Mode.SevenAgainst = true;
            pos.Mode.SevenAgainstCompass = c.sevenAgainst;
        }
        pos.Hand(c.hand).Known(c.compass, c.shown).Played(c.plays);
        const TSeatKnowledge k = KnowledgeOf(1, pos.Memory, pos.Tricks, pos.Mode, 1, c.declarer);
        EXPECT_EQ(Text(k.Excluded[c.compass]), c.barred) << c.name;
    }
}

TEST(KnowledgeRulesTest, ReadsTheMemoryAndCountsTheCardsLeft) {
    TPosition pos(2, gmGame, 1, 2);
    pos.Hand("17 18 2A").Talon(2, "37 38").Known(3, "4K").Played("1:29 2:2A 3:2X 2:4Q");
    const TSeatKnowledge k = KnowledgeOf(2, pos.Memory, pos.Tricks, pos.Mode, 1, 2);
    EXPECT_EQ(k.Seat, 2);
    EXPECT_EQ(Text(k.Known[2]), "17 18");
    EXPECT_EQ(Text(k.Known[3]), "4K");
    EXPECT_EQ(Text(k.TalonKnown), "37 38");
    // Four cards are laid, two of them by seat 2, which leaves it 8 of its ten and the others 9
    // each.
    EXPECT_EQ(k.HandSize[1], 9);
    EXPECT_EQ(k.HandSize[2], 8);
    EXPECT_EQ(k.HandSize[3], 9);
    EXPECT_EQ(k.TalonSize, 2);
    EXPECT_EQ(Size(k.Unseen), 32 - 2 - 1 - 2 - 4);
    // The seat knows its whole hand, so each unseen card is barred from it.
    EXPECT_EQ(k.Excluded[2], k.Unseen);
    // Tens and aces never lie in a trump game's talon; the ones seen are no
    // longer in question.
    EXPECT_EQ(Text(k.TalonExcluded), "1X 1A 3X 3A 4X 4A");

    TPosition betl(2, gmBetl, 1, 1);
    betl.Hand("2A");
    // In a betl tens and aces may lie in the talon, so nothing is barred there.
    EXPECT_EQ(KnowledgeOf(2, betl.Memory, betl.Tricks, betl.Mode, 1, 1).TalonExcluded, 0u);
}

TEST(KnowledgeRandomTest, NeverExcludesACardWhereItTrulyIs) {
    std::mt19937_64 g(20240611);
    for (int n = 0; n < 3000; ++n) {
        const test::TPlayedHand h = test::PlayHand(g, test::Draw(g, 0, 29));
        for (int seat = 1; seat <= SeatCount; ++seat) {
            const TSeatKnowledge k = h.KnowledgeOf(seat);
            for (int c = 1; c <= SeatCount; ++c) {
                // Cards already known in that hand are left out; what counts is that no unseen
                // card is barred from its true place.
                ASSERT_EQ(k.Excluded[c] & h.Hands[c] & ~k.Known[c], 0u) << n << " seat " << seat;
                ASSERT_EQ(k.Known[c] & ~h.Hands[c], 0u) << n;
                ASSERT_EQ(k.HandSize[c], Size(h.Hands[c])) << n;
            }
            ASSERT_EQ(k.TalonExcluded & h.Talon, 0u) << n;
            ASSERT_EQ(k.Known[seat], h.Hands[seat]) << n;
        }
    }
}

}  // namespace
}  // namespace zolvar
