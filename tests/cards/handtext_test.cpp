/*
 * Checks the text form of a hand, card codes separated by blanks, in both directions. HandText
 * writes them in the given order, and LoadHandText reads them back, forgiving extra blanks but
 * throwing EZolvarError for anything that is not a list of at most twelve card codes.
 */
#include "cards/handtext.h"

#include <gtest/gtest.h>

#include <vector>

#include "cards/hand.h"
#include "common/error.h"

namespace zolvar {
namespace {

TEST(HandTextTest, CodesJoinedBySingleBlanks) {
    const std::vector<TCardNo> cards = {5, 17, 32};
    EXPECT_EQ(HandText(cards), "5 17 32");
    EXPECT_EQ(HandText({}), "");
    THand hand(1);
    for (TCardNo c : {3, 1, 2}) hand.Add(c);
    // Slot 0 of a hand is unused, so the span starts at 1.
    EXPECT_EQ(HandText(std::span(hand.Cards).subspan(1, hand.Count)), "3 1 2");
}

TEST(HandTextTest, LoadAcceptsRepeatedAndOuterBlanks) {
    EXPECT_EQ(LoadHandText("5 17 32"), (std::vector<TCardNo>{5, 17, 32}));
    EXPECT_EQ(LoadHandText("  5  17\t32  "), (std::vector<TCardNo>{5, 17, 32}));
    EXPECT_EQ(LoadHandText(""), std::vector<TCardNo>{});
    EXPECT_EQ(LoadHandText("1 2 3 4 5 6 7 8 9 10 11 12").size(), 12u);
}

TEST(HandTextTest, LoadRefusesWhatNoHandHolds) {
    const struct {
        // A number too long to convert is quoted as text, while 33 is reported as a number.
        const char* line;
        const char* message;
    } cases[] = {
        {"5 x 7", "'x' není číslo karty."},
        {"5 1.5", "'1.5' není číslo karty."},
        {"0", "Číslo 0 není kód karty (1 až 32)."},
        {"33", "Číslo 33 není kód karty (1 až 32)."},
        {"-1", "Číslo -1 není kód karty (1 až 32)."},
        {"99999999999999999999", "Číslo '99999999999999999999' není kód karty (1 až 32)."},
        {"1 2 3 4 5 6 7 8 9 10 11 12 13", "Na řádku je víc než 12 karet."},
        {"5 \xE8", "'č' není číslo karty."},
    };
    for (const auto& c : cases) {
        try {
            LoadHandText(c.line);
            // Without this a line that is wrongly accepted would skip the handler and pass
            // unnoticed.
            ADD_FAILURE() << "accepted: " << c.line;
        } catch (const EZolvarError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

}  // namespace
}  // namespace zolvar
