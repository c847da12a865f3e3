/*
 * Checks the conversions between numbers and text, with the decimal separator handed in by the
 * caller. Text written under one separator must read back under the other, so a settings file
 * outlives a change of separator. Forms with grouping signs are refused instead of guessed at, and
 * the refusals are compared with their full Czech message.
 */
#include "settings/numbers.h"

#include <gtest/gtest.h>

#include <limits>

#include "common/error.h"

namespace zolvar {
namespace {

TEST(NumbersTest, ShortestGeneralFormWithUpToFifteenDigits) {
    // Fifteen digits hide binary noise: 0.1 + 0.2 is slightly above 0.3 but gives "0.3". Very
    // large and very small values switch to an exponent, as 1e20 and 0.00001 show.
    const struct {
        double value;
        const char* point;
        const char* comma;
    } cases[] = {
        {0.1, "0.1", "0,1"},
        {1000, "1000", "1000"},
        {987.5, "987.5", "987,5"},
        {-0.25, "-0.25", "-0,25"},
        {0.1 + 0.2, "0.3", "0,3"},
        {1.0 / 3, "0.333333333333333", "0,333333333333333"},
        {123456789012345.0, "123456789012345", "123456789012345"},
        {1e20, "1e+20", "1e+20"},
        {0.00001, "1e-05", "1e-05"},
        {0, "0", "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FloatToText(c.value, '.'), c.point);
        EXPECT_EQ(FloatToText(c.value, ','), c.comma);
    }
}

TEST(NumbersTest, FixedFormRoundsLikePrintf) {
    EXPECT_EQ(FixedText(0.4, 2, '.'), "0.40");
    EXPECT_EQ(FixedText(-0.2, 2, ','), "-0,20");
    EXPECT_EQ(FixedText(1000, 2, ','), "1000,00");
    EXPECT_EQ(FixedText(0.125, 2, '.'), "0.12");  // 0.125 is exact: ties to even
    EXPECT_EQ(FixedText(2.675, 2, '.'), "2.67");  // just below 2.675 in binary
    // 1e300 has 301 digits before the point; the point and two decimals make 304, so the result
    // must not be cut to a short buffer.
    EXPECT_EQ(FixedText(1e300, 2, '.').size(), 304u);
}

TEST(NumbersTest, TolerantConversionReadsEitherSeparator) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"987.5", 987.5}, {"987,5", 987.5}, {"1000", 1000}, {" -0,25 ", -0.25}, {"+3", 3},
        {"5.", 5},        {",5", 0.5},      {"1e3", 1000},  {"2,5E-1", 0.25},   {"0.1", 0.1},
    };
    // Each text has to give the same value under both separators, so "987,5" is 987.5 even where
    // the point is set.
    for (const auto& c : cases) {
        EXPECT_EQ(StrToFloatTolerant(c.text, '.'), c.value) << c.text << " with '.'";
        EXPECT_EQ(StrToFloatTolerant(c.text, ','), c.value) << c.text << " with ','";
    }
}

TEST(NumbersTest, TolerantConversionRefusesWhatNeitherReadingAccepts) {
    // In "1,234.5" one sign is left over whichever is taken as the decimal one. "1e999" has a
    // valid form but exceeds the range of a double.
    for (const char* text : {"", " ", "1,234.5", "1.234,5", "1.2.3", "abc", "1e", "e5", "--1",
                             "0x10", "inf", "nan", "1e999", "12 3", "1'000"}) {
        for (const char separator : {'.', ','}) {
            try {
                StrToFloatTolerant(text, separator);
                // Reached only when the conversion returns instead of throwing.
                ADD_FAILURE() << "accepted '" << text << "' with " << separator;
            } catch (const EZolvarError& e) {
                // The message quotes the text untrimmed, so a single space appears between the
                // quotes.
                EXPECT_EQ(std::string(e.what()),
                          "'" + std::string(text) + "' není platné desetinné číslo.");
            }
        }
    }
}

TEST(NumbersTest, WrittenTextReadsBackUnderEitherSeparator) {
    for (const double v : {0.1, 987.5, -1234.5678, 1e-7, 6.02214076e23, 1.0 / 3}) {
        for (const char written : {'.', ','}) {
            const double back =
                StrToFloatTolerant(FloatToText(v, written), written == '.' ? ',' : '.');
            // The texts are compared, not the doubles, because 1/3 loses its last bits when
            // written with fifteen digits.
            EXPECT_EQ(FloatToText(back, '.'), FloatToText(v, '.'));
        }
    }
}

TEST(NumbersTest, StrictIntegers) {
    EXPECT_EQ(StrToIntStrict("32768"), 32768);
    EXPECT_EQ(StrToIntStrict(" -5 "), -5);
    EXPECT_EQ(StrToIntStrict("+7"), 7);
    EXPECT_EQ(StrToIntStrict("2147483647"), std::numeric_limits<std::int32_t>::max());
    // 2147483648 is one above the 32-bit maximum and is refused, not wrapped. "1.0" is refused
    // too, although its value is whole.
    for (const char* text : {"", "1.0", "2147483648", "+-1", "+", "7x", "0x10"}) {
        try {
            StrToIntStrict(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EZolvarError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' není platné celé číslo.");
        }
    }
}

TEST(NumbersTest, ProgramSeparatorTakesOnlyPointOrComma) {
    EXPECT_EQ(ProgramSeparator(','), ',');
    EXPECT_EQ(FloatToText(0.1, ProgramSeparator(',')), "0,1");
    EXPECT_EQ(StrToFloatTolerant("0.5", ProgramSeparator(',')), 0.5);
    // Any sign other than the comma, such as 'x', falls back to the point.
    EXPECT_EQ(ProgramSeparator('x'), '.');
    EXPECT_EQ(ProgramSeparator('.'), '.');
}

}  // namespace
}  // namespace zolvar
