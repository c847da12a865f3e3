#include "common/textcode.h"

#include <gtest/gtest.h>

namespace zolvar {
namespace {

TEST(TextCodeTest, ValidUtf8PassesUnchanged) {
    for (const std::string s : {"", "Vojta", "Žluťoučký kůň", "€ 𝄞", "a\r\nb"}) {
        EXPECT_TRUE(IsValidUtf8(s)) << s;
        EXPECT_EQ(DecodeText(s), s);
    }
    EXPECT_EQ(DecodeText("\xEF\xBB\xBF[Zolvar]"), "[Zolvar]");
}

TEST(TextCodeTest, MalformedUtf8IsRecognised) {
    // Lone continuation, truncated sequence, overlong, surrogate, above
    // U+10FFFF, bytes never used.
    for (const std::string s :
         {"\x80", "a\xC3", "\xE2\x82", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80",
          "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80", "\xFF"}) {
        EXPECT_FALSE(IsValidUtf8(s));
        EXPECT_TRUE(IsValidUtf8(DecodeText(s)));
    }
}

TEST(TextCodeTest, Windows1250IsConverted) {
    // "Žluťoučký kůň úpěl ďábelské ódy" and the Czech capitals in Windows-1250.
    EXPECT_EQ(
        DecodeText("\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2 \xFAp\xECl \xEF\xE1\x62\x65lsk\xE9 \xF3\x64y"),
        "Žluťoučký kůň úpěl ďábelské ódy");
    EXPECT_EQ(Cp1250ToUtf8("\xC8\xD8\x8A\x8E\xDD\xC1\xCD\xC9\xDA\xD9\xCF\x8D\xD2\xCC"),
              "ČŘŠŽÝÁÍÉÚŮĎŤŇĚ");
    EXPECT_EQ(Cp1250ToUtf8("\x80\x84\x93\x94\x96\xA0"), "€„“”–\u00A0");
    // Unused bytes keep their number instead of vanishing.
    EXPECT_EQ(Cp1250ToUtf8("\x81\x98"), "\u0081\u0098");
}

TEST(TextCodeTest, OneBadByteMakesTheWholeTextWindows1250) {
    // "Pepík" in UTF-8 with a trailing Windows-1250 "š": the UTF-8 pair is read
    // as two Windows-1250 characters too, as the file is one or the other.
    EXPECT_EQ(DecodeText("í\x9A"), "Ă\u00ADš");
}

}  // namespace
}  // namespace zolvar
