/*
 * Checks that a deal survives the way from text to hands, back to text and through a file, and
 * that faulty records are refused with the exact message. A record is three lines, seats 1 to 3,
 * that together hold the cards 1 to 32 once each; the line with twelve cards marks the hatter. The
 * tests share one valid text and a fixture that gives each of them its own temporary folder and
 * turns a thrown error into a string to compare.
 */
#include "game/gamerecord.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/error.h"
#include "common/paths.h"
#include "support/files.h"
#include "support/tempdir.h"

namespace zolvar {
namespace {

namespace fs = std::filesystem;

// Seat 2 holds twelve cards; the others ten each.
const std::string valid =
    "1 2 3 4 5 6 7 8 9 10\r\n"
    "32 31 30 29 28 27 26 25 24 23 22 21\r\n"
    "11 12 13 14 15 16 17 18 19 20";

class GameRecordTest : public ::testing::Test {
  protected:
    // Catches the program's own error type alone; any other exception passes through and fails the
    // test. A call that does not throw yields "(no error)", which cannot be taken for a message.
    template <class F>
    static std::string ErrorOf(F&& fn) {
        try {
            fn();
        } catch (const EZolvarError& e) {
            return e.what();
        }
        return "(no error)";
    }
    test::TTempDir dir;
};

TEST_F(GameRecordTest, SavedDealOpensAsTheSameHandsAndHatter) {
    const TRecordDeal deal = ParseRecord(valid, "x.sav");
    EXPECT_EQ(deal.Hatter, 2);
    EXPECT_EQ(deal.Hands[2].size(), 12u);
    // Hands is indexed by seat from 1, so the second line of the text is Hands[2].
    EXPECT_EQ(deal.Hands[2][0], 32);  // order of the deal kept
    EXPECT_EQ(RecordText(deal), valid);

    const fs::path file = SaveRecord((dir.Path() / "deal").string(), RecordText(deal));
    EXPECT_EQ(file, dir.Path() / "deal.sav");
    EXPECT_EQ(test::ReadFile(file), valid);  // no line break at the end
    const TRecordDeal back = ReadRecord(file);
    EXPECT_EQ(back.Hands, deal.Hands);
    EXPECT_EQ(back.Hatter, 2);
}

TEST_F(GameRecordTest, LooseBlanksAndLineEndsOpenTheSame) {
    const TRecordDeal deal = ParseRecord(valid, "x.sav");
    // The first text has doubled blanks, a tab and bare line feeds, the second bare carriage
    // returns and blank lines after the third. Writing either back gives single spaces and CRLF.
    for (const std::string text :
         {"  1 2  3 4 5 6 7 8 9 10   \n32 31 30 29 28 27 26 25 24 23 22 21\n"
          "11 12 13 14 15 16 17 18 19\t20\n",
          "1 2 3 4 5 6 7 8 9 10\r32 31 30 29 28 27 26 25 24 23 22 21\r"
          "11 12 13 14 15 16 17 18 19 20\r\n\r\n  "}) {
        const TRecordDeal other = ParseRecord(text, "x.sav");
        EXPECT_EQ(other.Hands, deal.Hands);
        EXPECT_EQ(RecordText(other), valid);
    }
}

TEST_F(GameRecordTest, InvalidRecordsAreRefusedNamingTheFile) {
    const std::string prefix = "Záznam hry 'd.sav' není platný: ";
    const struct {
        std::string text;
        std::string why;
    } cases[] = {
        {"", "čekají se tři řádky s kartami hráčů, soubor jich má 1."},
        {"1 2 3 4 5 6 7 8 9 10\r\n11 12 13 14 15 16 17 18 19 20 21 22",
         "čekají se tři řádky s kartami hráčů, soubor jich má 2."},
        {valid + "\r\n33", "čekají se tři řádky s kartami hráčů, soubor jich má 4."},
        {"1 2 3 4 5 6 7 8 9 x\r\n\r\n", "řádek 1: 'x' není číslo karty."},
        {"1 2 3 4 5 6 7 8 9 33\r\n\r\n", "řádek 1: Číslo 33 není kód karty (1 až 32)."},
        {"1 2 3 4 5 6 7 8 9 0\r\n\r\n", "řádek 1: Číslo 0 není kód karty (1 až 32)."},
        {"1\r\n2\r\n1 2 3 4 5 6 7 8 9 10 11 12 13", "řádek 3: Na řádku je víc než 12 karet."},
        {"1 2 3 4 5 6 7 8 9 10\r\n32 31 30 29 28 27 26 25 24 23 22 21\r\n"
         "11 12 13 14 15 16 17 18 19 1",
         "karta 1 je v záznamu dvakrát."},
        {"1 2 3 4 5 6 7 8 9 10\r\n32 31 30 29 28 27 26 25 24 23 22\r\n"
         "11 12 13 14 15 16 17 18 19 20 21",
         "jeden hráč musí mít 12 karet a oba ostatní 10, řádky jich mají 10, 11 a 11."},
        {"1 2 3 4 5 6 7 8 9 10\r\n32 31 30 29 28 27 26 25 24 23 22 21\r\n"
         "11 12 13 14 15 16 17 18 19",
         "jeden hráč musí mít 12 karet a oba ostatní 10, řádky jich mají 10, 12 a 9."},
        {"1 2 3 4 5 6 7 8 9 10\r\n\r\n11 12 13 14 15 16 17 18 19 20",
         "jeden hráč musí mít 12 karet a oba ostatní 10, řádky jich mají 10, 0 a 10."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorOf([&] { ParseRecord(c.text, "d.sav"); }), prefix + c.why) << c.text;
    }
}

TEST_F(GameRecordTest, OnlyTheFirstThousandBytesAreRead) {
    const fs::path file = dir.Path() / "long.sav";
    // The valid text takes 88 bytes, so with the line break and 1000 blanks the x stands at offset
    // 1090. Were it read, it would make a fourth line and the record would be refused.
    test::WriteFile(file, valid + "\r\n" + std::string(1000, ' ') + "x");
    EXPECT_EQ(ReadRecord(file).Hatter, 2);
    // The third line starts beyond the limit.
    test::WriteFile(file, valid.substr(0, valid.rfind('\n') + 1) + std::string(1000, ' ') +
                              "11 12 13 14 15 16 17 18 19 20");
    // The first two lines with their breaks take 59 bytes and the third line's cards start at
    // offset 1059. What is read of that line is blank, so it still counts as a line, but with 0
    // cards.
    EXPECT_NE(ErrorOf([&] { ReadRecord(file); }).find("řádky jich mají 10, 12 a 0."),
              std::string::npos);
}

TEST_F(GameRecordTest, MissingOrUnreadableFileIsRefused) {
    // The second path is a folder: it exists but cannot be read as a file, and gets the same
    // message as a missing one.
    for (const fs::path& file : {dir.Path() / "none.sav", dir.Path()}) {
        EXPECT_EQ(ErrorOf([&] { ReadRecord(file); }),
                  "Nelze otevřít záznam hry '" + file.string() + "'.");
    }
}

TEST_F(GameRecordTest, SaveAddsTheExtensionAndCreatesOneFolderLevel) {
    EXPECT_EQ(RecordFileName("a"), "a.sav");
    // The extension is compared without regard to case and kept as typed. Only the last one
    // counts, and a name without a dot has none.
    EXPECT_EQ(RecordFileName("a.SAV"), "a.SAV");
    EXPECT_EQ(RecordFileName("a.sav.txt"), "a.sav.txt.sav");
    EXPECT_EQ(RecordFileName("sav"), "sav.sav");

    const fs::path file = SaveRecord((dir.Path() / "history" / "a.Sav").string(), valid);
    EXPECT_EQ(file, dir.Path() / "history" / "a.Sav");
    EXPECT_EQ(test::ReadFile(file), valid);

    // Neither "one" nor "two" exists, so two levels would be needed and the save is refused.
    const fs::path deep = dir.Path() / "one" / "two";
    EXPECT_EQ(ErrorOf([&] { SaveRecord((deep / "a").string(), valid); }),
              "Nelze vytvořit adresář " + deep.string());
    test::WriteFile(dir.Path() / "plain", "x");
    // "plain" is a file, so no folder can be made under it.
    const fs::path through = dir.Path() / "plain" / "sub";
    EXPECT_EQ(ErrorOf([&] { SaveRecord((through / "a").string(), valid); }),
              "Nelze vytvořit adresář " + through.string());
    // No "one" in the list: the refused save left no half-made path behind.
    EXPECT_EQ(test::Listing(dir.Path()), "history plain");
}

TEST_F(GameRecordTest, HistoryLivesInTheWritableFolder) {
    TProgramPaths paths;
    paths.WritableDir = dir.Path();
    EXPECT_EQ(HistoryDir(paths), dir.Path() / "history");
    // Asking for the path must not create the folder; that is left to saving a record.
    EXPECT_FALSE(fs::exists(HistoryDir(paths)));
}

}  // namespace
}  // namespace zolvar
