/*
 * Pins down how INI text is parsed, searched and written back. The tests parse strings in memory,
 * read or write keys and compare single values or the whole text. A write changes or adds one key
 * and leaves the other lines in place, while line ends all come out as CR LF.
 */
#include "settings/inifile.h"

#include <gtest/gtest.h>

#include <string>

namespace zolvar {
namespace {

const char* const handWritten =
    "; my settings\r\n"
    "[players]\r\n"
    "  NAME1 = Jirka  \r\n"
    "Credit1=987,5\r\n"
    "\r\n"
    "[Mine]\r\n"
    "colour=blue\r\n"
    "\r\n"
    "[Zolvar]\r\n"
    "# note\r\n"
    "GameID=12\r\n";

TEST(IniFileTest, SectionsAndKeysAreFoundWithoutRegardToCase) {
    const TIniFile ini = TIniFile::Parse(handWritten);
    EXPECT_EQ(ini.Read("Players", "Name1"), "Jirka");
    EXPECT_EQ(ini.Read("PLAYERS", "credit1"), "987,5");
    EXPECT_EQ(ini.Read("zolvar", "GameID"), "12");
    // A missing key gives nullopt, which keeps it apart from a key with an empty value; ReadString
    // puts the given default in its place.
    EXPECT_EQ(ini.Read("Players", "Name2"), std::nullopt);
    EXPECT_EQ(ini.Read("Sound", "Enabled"), std::nullopt);
    EXPECT_EQ(ini.ReadString("Sound", "Enabled", "1"), "1");
    // A comment is no key, and keys of one section are not seen in another.
    EXPECT_EQ(ini.Read("Zolvar", "# note"), std::nullopt);
    EXPECT_EQ(ini.Read("Zolvar", "colour"), std::nullopt);
}

TEST(IniFileTest, WritingKeepsTheLayoutAndUnknownLines) {
    TIniFile ini = TIniFile::Parse(handWritten);
    // Only the value is replaced: the indent, the capitals and the spaces around the equals sign
    // stay, and the spaces after the old value go.
    ini.Write("Players", "Name1", "Vojta");
    // A new key goes below the last filled line of its section, before the blank line that parts
    // it from the next one.
    ini.Write("Players", "Name2", "Pepa");
    ini.Write("Zolvar", "GameID", "13");
    ini.Write("Sound", "Enabled", "1");
    EXPECT_EQ(ini.Text(),
              "; my settings\r\n"
              "[players]\r\n"
              "  NAME1 = Vojta\r\n"
              "Credit1=987,5\r\n"
              "Name2=Pepa\r\n"
              "\r\n"
              "[Mine]\r\n"
              "colour=blue\r\n"
              "\r\n"
              "[Zolvar]\r\n"
              "# note\r\n"
              "GameID=13\r\n"
              "\r\n"
              "[Sound]\r\n"
              "Enabled=1\r\n");
}

TEST(IniFileTest, AnyLineEndReadsAndCrLfIsWritten) {
    // The text mixes LF, CR and CR LF, and its last line has no end at all.
    const TIniFile ini = TIniFile::Parse("[A]\nx=1\ry=2\r\nz=3");
    EXPECT_EQ(ini.Read("A", "x"), "1");
    EXPECT_EQ(ini.Read("A", "y"), "2");
    EXPECT_EQ(ini.Read("A", "z"), "3");
    EXPECT_EQ(ini.Text(), "[A]\r\nx=1\r\ny=2\r\nz=3\r\n");
    EXPECT_EQ(TIniFile::Parse("").Text(), "");
}

TEST(IniFileTest, FirstOfRepeatedSectionsAndKeysCounts) {
    TIniFile ini = TIniFile::Parse("[A]\r\nk=1\r\nk=2\r\n[a]\r\nk=3\r\nj=4\r\n");
    EXPECT_EQ(ini.Read("A", "k"), "1");
    EXPECT_EQ(ini.Read("A", "j"), std::nullopt);
    // Writing follows the same rule as reading: the first k changes, and j is added to the first
    // section although the second one has a j.
    ini.Write("A", "k", "9");
    ini.Write("A", "j", "8");
    EXPECT_EQ(ini.Text(), "[A]\r\nk=9\r\nk=2\r\nj=8\r\n[a]\r\nk=3\r\nj=4\r\n");
}

TEST(IniFileTest, ValuesAreTakenAsWrittenAndCut) {
    TIniFile ini = TIniFile::Parse("[A]\r\nq=\"quoted\"\r\ne=a=b\r\nempty=\r\n");
    EXPECT_EQ(ini.Read("A", "q"), "\"quoted\"");
    EXPECT_EQ(ini.Read("A", "e"), "a=b");
    EXPECT_EQ(ini.Read("A", "empty"), "");

    ini.Write("A", "long", std::string(2046, 'x') + "žš");
    // The kept value has 2046 + 2 = 2048 bytes, as ž takes two in UTF-8. The cut falls between
    // characters, so no half of š remains.
    EXPECT_EQ(ini.Read("A", "long"), std::string(2046, 'x') + "ž");
    // A value stays on its line.
    ini.Write("A", "name", "two\r\nlines");
    // CR and LF each become a space, hence two of them. Left in, they would make "lines" a line of
    // its own in the file.
    EXPECT_EQ(ini.Read("A", "name"), "two  lines");
    EXPECT_EQ(TIniFile::Parse(ini.Text()).Read("A", "name"), "two  lines");
}

TEST(IniFileTest, NamesTheFileCanHold) {
    EXPECT_TRUE(TIniFile::IsValidKey("100Wins"));
    EXPECT_TRUE(TIniFile::IsValidSection("Computer1"));
    // Such keys would not come back from a parse: the equals sign ends a key, the leading signs
    // open a comment or section, and outer spaces are trimmed.
    for (const char* key : {"", " a", "a=b", ";a", "#a", "[a", "a\nb"}) {
        EXPECT_FALSE(TIniFile::IsValidKey(key)) << key;
    }
    for (const char* section : {"", "a]", "a ", "a\rb"}) {
        EXPECT_FALSE(TIniFile::IsValidSection(section)) << section;
    }
}

}  // namespace
}  // namespace zolvar
