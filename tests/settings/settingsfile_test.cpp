/*
 * Checks how the settings record travels to and from its INI file: first through LoadSettings and
 * SaveSettings, then through TSettingsStore, which also remembers whether the last load was
 * complete. The tests work in a temporary folder and often compare the file's exact text, because
 * a save merges into the file already there and must keep lines it did not make. A load fills the
 * whole record, with defaults for missing or malformed values, and reports malformed ones after
 * that, except in the window's place.
 */
#include "settings/settingsfile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/error.h"
#include "common/paths.h"
#include "settings/numbers.h"
#include "support/files.h"
#include "support/tempdir.h"

namespace zolvar {
namespace {

// The file a default record produces, compared byte by byte, so the order of sections and keys
// counts. The level and the window's place are absent because a save adds them only once they are
// used.
const std::string freshFile =
    "[Zolvar]\r\nGameID=0\r\n\r\n"
    "[Sound]\r\nEnabled=1\r\n\r\n"
    "[Players]\r\nName1=Vojta\r\nName2=Pepa\r\nName3=Karel\r\n"
    "Credit1=1000\r\nCredit2=1000\r\nCredit3=1000\r\n\r\n"
    "[Money]\r\nPriceBasis=0.1\r\nPriceOf100=4\r\nPriceOfBetl=5\r\nPriceOfDurch=10\r\n"
    "PriceOf7=2\r\nPriceOfQuiet7=1\r\n\r\n"
    "[Shuffling]\r\nMode=1\r\nShuffles=3\r\nCuts=1\r\nMinThrow=2\r\nMaxThrow=8\r\n\r\n"
    "[Delays]\r\nMode=1\r\nTrump=500\r\nTalon=800\r\nBubble=500\r\nLastBubble=800\r\n"
    "Card=400\r\nTrick=1000\r\n\r\n"
    "[Appearance]\r\nColor=32768\r\nPack=1\r\nPattern=images/standard.bmp\r\nSorting=0\r\n"
    "SortingX=0\r\nAnimations=1\r\n";

class SettingsFileTest : public ::testing::Test {
  protected:
    // The separator the program was given, as the settings are read and
    // written under it.
    char separator = '.';

    std::filesystem::path Ini() const { return dir.Path() / "zolvar.ini"; }
    TGameSetting Loaded() const {
        TGameSetting s;
        s.GameID = -99;  // a load assigns every field
        LoadSettings(s, Ini(), separator);
        return s;
    }
    // The message of the error that fn throws.
    template <class F>
    static std::string ErrorOf(F&& fn) {
        // Only EZolvarError is turned into text; another exception passes through and fails the
        // test.
        try {
            fn();
        } catch (const EZolvarError& e) {
            return e.what();
        }
        return "(no error)";
    }

    test::TTempDir dir;
};

TEST_F(SettingsFileTest, DefaultsMakeTheFreshFileInItsOrderAndReadBack) {
    EXPECT_EQ(Loaded(), TGameSetting{});  // no file: defaults, silently
    // Loading leaves no file behind; the first save creates it.
    EXPECT_FALSE(std::filesystem::exists(Ini()));

    SaveSettings(TGameSetting{}, Ini(), separator);
    EXPECT_EQ(test::ReadFile(Ini()), freshFile);
    EXPECT_EQ(Loaded(), TGameSetting{});

    separator = ',';
    SaveSettings(TGameSetting{}, dir.Path() / "comma.ini", separator);
    std::string commaFile = freshFile;
    // Of the default numbers only PriceBasis has a fraction, so this is the one place where the
    // two files differ.
    commaFile.replace(commaFile.find("0.1"), 3, "0,1");
    EXPECT_EQ(test::ReadFile(dir.Path() / "comma.ini"), commaFile);
}

TEST_F(SettingsFileTest, EveryFieldSurvivesARoundTrip) {
    // The values lie away from the defaults, so a field left out of the load or the save shows up
    // as a difference.
    TGameSetting s;
    s.GameID = 41;
    s.SoundEnabled = false;
    s.Names = {"", "Jiří", "Žofie", "Ondřej Šťastný"};
    s.Credits = {0, 987.5, -12.3, 1.0 / 3};
    s.Delays = DelayPresets[3];
    // The mode is stored apart from the pauses: 4 stands here beside the pauses of preset 3, and
    // both must come back.
    s.Delays.Mode = 4;
    s.Appearance = {255, 2, "/home/hrac/rub.bmp", 1, 1, 3};
    s.PriceBasis = 0.25;
    s.PriceOf100 = 6;
    s.PriceOfBetl = 7;
    s.PriceOfDurch = 14;
    s.PriceOf7 = 3;
    s.PriceOfQuiet7 = 2;
    s.Shuffling = ShufflingPresets[2];
    s.Level = plStrong;
    s.Window = {120, -40, 1600, 1149, true};
    for (const char each : {'.', ','}) {
        separator = each;
        // The second pass saves over the file of the first, so the numbers already there are
        // rewritten with the comma.
        SaveSettings(s, Ini(), separator);
        TGameSetting back = Loaded();
        // 15 significant digits are kept, not the last bits of 1/3.
        EXPECT_EQ(FloatToText(back.Credits[3], '.'), "0.333333333333333");
        // With the unrounded credit put back, the rest of the record can be compared as a whole.
        back.Credits[3] = s.Credits[3];
        EXPECT_EQ(back, s);
    }
}

// The computer players' level came after the file's first readers: a file
// gets it only once it is used, and keeps it from then on.
TEST_F(SettingsFileTest, TheLevelIsWrittenOnceChosenAndReadAsStandardWhenMissing) {
    const auto levelLine = [this] {
        const std::string text = test::ReadFile(Ini());
        const std::size_t at = text.find("Level=");
        // "Level=" has six characters, so seven take in one digit of the value.
        return at == std::string::npos ? std::string("none") : text.substr(at, 7);
    };
    test::WriteFile(Ini(), "[Players]\r\nName1=Jirka\r\n");
    EXPECT_EQ(Loaded().Level, plStandard);
    // The record holds the standard level and the file has no key for it, so the save must not add
    // one.
    SaveSettings(Loaded(), Ini(), separator);
    EXPECT_EQ(levelLine(), "none");

    TGameSetting s = Loaded();
    s.Level = plStrong;
    SaveSettings(s, Ini(), separator);
    EXPECT_EQ(levelLine(), "Level=1");
    EXPECT_NE(test::ReadFile(Ini()).find("[Players]\r\nName1=Jirka\r\n"), std::string::npos);
    EXPECT_EQ(Loaded().Level, plStrong);

    s.Level = plStandard;  // back: the key stays, with the standard level
    SaveSettings(s, Ini(), separator);
    EXPECT_EQ(levelLine(), "Level=0");

    const struct {
        const char* text;
        TPlayerLevel effective;
    } cases[] = {{"1", plStrong}, {"0", plStandard}, {"2", plStandard}, {"-1", plStandard}};
    // Numbers outside the known levels, such as 2 and -1, load without an error and are read as
    // standard only by EffectiveLevel.
    for (const auto& c : cases) {
        test::WriteFile(Ini(), std::string("[Players]\r\nLevel=") + c.text + "\r\n");
        EXPECT_EQ(EffectiveLevel(Loaded()), c.effective) << c.text;
    }
    test::WriteFile(Ini(), "[Players]\r\nLevel=silny\r\n");
    // A word is no integer, so unlike 2 or -1 it makes the load itself fail.
    EXPECT_THROW(Loaded(), ESettingsValues);
}

// The main window's place: a section of its own at the end once there is a
// place to keep; a value that does not read drops the place without a word.
TEST_F(SettingsFileTest, TheWindowsPlaceIsASectionOfItsOwnOnceKept) {
    TGameSetting s;
    // A negative left edge is a valid position and has to come back unchanged.
    s.Window = {-1200, 30, 1024, 700, true};
    SaveSettings(s, Ini(), separator);
    EXPECT_EQ(test::ReadFile(Ini()),
              freshFile +
                  "\r\n[MainWindow]\r\nLeft=-1200\r\nTop=30\r\nWidth=1024\r\n"
                  "Height=700\r\nMaximized=1\r\n");
    EXPECT_EQ(Loaded(), s);

    s.Window = TWindowPlace{};  // kept no more: the keys stay, with no place
    SaveSettings(s, Ini(), separator);
    // The section exists by now, so its keys are overwritten with zeros instead of being removed;
    // those zeros load as no place.
    EXPECT_NE(test::ReadFile(Ini()).find("[MainWindow]\r\nLeft=0\r\nTop=0\r\nWidth=0\r\n"),
              std::string::npos);
    EXPECT_EQ(Loaded(), TGameSetting{});

    const char* const keys[] = {"Left", "Top", "Width", "Height", "Maximized"};
    for (const char* bad : {"vlevo", "", "1e3", "99999999999"}) {
        // Each key is broken in turn while the other four hold 700, which gives 20 files from four
        // bad values and five keys. 99999999999 has only digits but exceeds 32 bits.
        for (const char* key : keys) {
            std::string file = "[Players]\r\nName1=Jirka\r\n[MainWindow]\r\n";
            for (const char* each : keys) {
                file += std::string(each) + "=" + (each == key ? bad : "700") + "\r\n";
            }
            test::WriteFile(Ini(), file);
            TGameSetting loaded;
            EXPECT_NO_THROW(loaded = Loaded()) << file;
            // One bad value drops the whole place, as the remaining numbers alone would describe a
            // window that never existed.
            EXPECT_EQ(loaded.Window, TWindowPlace{}) << file;
            EXPECT_EQ(loaded.Names[1], "Jirka") << file;
        }
    }
}

TEST_F(SettingsFileTest, HandWrittenLayoutSurvivesASave) {
    // The [Window] section is not the program's own [MainWindow], so its Left is neither read nor
    // changed.
    test::WriteFile(Ini(),
                    "; settings of my game\r\n"
                    "[players]\r\n"
                    "Credit2=987.5\r\n"
                    "Name1=Jirka\r\n"
                    "\r\n"
                    "[Window]\r\n"
                    "Left=10\r\n"
                    "\r\n"
                    "[APPEARANCE]\r\n"
                    "Pack=2\r\n"
                    "Unknown=kept\r\n");
    TGameSetting s = Loaded();
    EXPECT_EQ(s.Names[1], "Jirka");
    EXPECT_EQ(s.Credits[2], 987.5);
    EXPECT_EQ(s.Appearance.Pack, 2);
    EXPECT_EQ(s.Names[2], "Pepa");  // missing key: default

    s.GameID = 5;
    SaveSettings(s, Ini(), separator);
    // Present keys keep their place, even Credit2 above Name1. Missing keys are added at the end
    // of their section, and missing sections follow at the end of the file, both in the order of a
    // fresh file.
    EXPECT_EQ(test::ReadFile(Ini()),
              "; settings of my game\r\n"
              "[players]\r\n"
              "Credit2=987.5\r\n"
              "Name1=Jirka\r\n"
              "Name2=Pepa\r\nName3=Karel\r\nCredit1=1000\r\nCredit3=1000\r\n"
              "\r\n"
              "[Window]\r\n"
              "Left=10\r\n"
              "\r\n"
              "[APPEARANCE]\r\n"
              "Pack=2\r\n"
              "Unknown=kept\r\n"
              "Color=32768\r\nPattern=images/standard.bmp\r\nSorting=0\r\nSortingX=0\r\n"
              "Animations=1\r\n"
              "\r\n"
              "[Zolvar]\r\nGameID=5\r\n\r\n"
              "[Sound]\r\nEnabled=1\r\n\r\n"
              "[Money]\r\nPriceBasis=0.1\r\nPriceOf100=4\r\nPriceOfBetl=5\r\nPriceOfDurch=10\r\n"
              "PriceOf7=2\r\nPriceOfQuiet7=1\r\n\r\n"
              "[Shuffling]\r\nMode=1\r\nShuffles=3\r\nCuts=1\r\nMinThrow=2\r\nMaxThrow=8\r\n\r\n"
              "[Delays]\r\nMode=1\r\nTrump=500\r\nTalon=800\r\nBubble=500\r\nLastBubble=800\r\n"
              "Card=400\r\nTrick=1000\r\n");
}

TEST_F(SettingsFileTest, ValuesAsTheyStand) {
    // The lines end in LF and the last one has no end, which the parser accepts. The checks
    // capture nothing, so they convert to plain function pointers.
    const struct {
        const char* lines;
        void (*check)(const TGameSetting&);
    } cases[] = {
        {"[Sound]\nEnabled=0", [](const TGameSetting& s) { EXPECT_FALSE(s.SoundEnabled); }},
        {"[Sound]\nEnabled=2", [](const TGameSetting& s) { EXPECT_TRUE(s.SoundEnabled); }},
        {"[Delays]\nMode=7\nCard=-300",
         [](const TGameSetting& s) {
             // Numbers out of range are no error for a load and reach the record unchanged;
             // functions such as EffectiveDelays correct them at the point of use.
             EXPECT_EQ(s.Delays.Mode, 7);
             EXPECT_EQ(s.Delays.Card, -300);
         }},
        {"[Shuffling]\nMinThrow=9\nMaxThrow=3",
         [](const TGameSetting& s) {
             // The minimum stays above the maximum: the load neither swaps nor limits them.
             EXPECT_EQ(s.Shuffling.MinThrow, 9);
             EXPECT_EQ(s.Shuffling.MaxThrow, 3);
         }},
        {"[Players]\nName3=\nCredit1= 12,75 ",
         [](const TGameSetting& s) {
             // An empty name is a value and not a missing key, so the default Karel does not
             // return.
             EXPECT_EQ(s.Names[3], "");
             EXPECT_EQ(s.Credits[1], 12.75);
         }},
    };
    for (const auto& c : cases) {
        test::WriteFile(Ini(), c.lines);
        c.check(Loaded());
    }
}

TEST_F(SettingsFileTest, CreditsReadUnderTheOtherSeparator) {
    // One file holds both spellings, as it may when it was edited by hand under another separator.
    test::WriteFile(Ini(), "[Players]\r\nCredit1=987.5\r\nCredit2=987,5\r\n");
    for (const char each : {'.', ','}) {
        separator = each;
        const TGameSetting s = Loaded();
        EXPECT_EQ(s.Credits[1], 987.5);
        EXPECT_EQ(s.Credits[2], 987.5);
    }
}

TEST_F(SettingsFileTest, MalformedValuesAreReportedTogetherAndTheRestLoads) {
    test::WriteFile(Ini(),
                    "[Sound]\r\nEnabled=\r\n"
                    "[Players]\r\nName1=Jirka\r\nCredit1=500\r\n"
                    "[Money]\r\nPriceBasis=1,234.5\r\n"
                    "[Appearance]\r\nColor=green\r\n");
    TGameSetting s;
    s.Names[1] = "left over";
    // The error comes only after the whole file has been gone through, so one message lists all
    // three bad values, each with its section and key.
    EXPECT_EQ(ErrorOf([&] { LoadSettings(s, Ini(), separator); }),
              "Soubor nastavení '" + Ini().string() +
                  "' obsahuje chybné hodnoty:\n"
                  "[Sound] Enabled: '' není platné celé číslo.\n"
                  "[Money] PriceBasis: '1,234.5' není platné desetinné číslo.\n"
                  "[Appearance] Color: 'green' není platné celé číslo.");
    // The record is already filled when LoadSettings throws: good values are in it, and the old
    // name is gone.
    EXPECT_EQ(s.Names[1], "Jirka");
    EXPECT_EQ(s.Credits[1], 500);
    EXPECT_TRUE(s.SoundEnabled);  // bad values keep their defaults
    EXPECT_EQ(s.PriceBasis, 0.1);
    EXPECT_EQ(s.Appearance.Color, 32768);
}

TEST_F(SettingsFileTest, Windows1250FileKeepsItsDiacriticsAndIsWrittenBackInUtf8) {
    // The bytes F8 and ED do not form valid UTF-8 here; in Windows-1250 they are ř and í, and 8E
    // is Ž.
    test::WriteFile(Ini(), "; hr\xE1\xE8i\r\n[Players]\r\nName1=Ji\xF8\xED\r\nName2=\x8Eofie\r\n");
    TGameSetting s = Loaded();
    EXPECT_EQ(s.Names[1], "Jiří");
    EXPECT_EQ(s.Names[2], "Žofie");
    SaveSettings(s, Ini(), separator);
    // The comment line is converted along with the values, otherwise the file would mix two
    // encodings.
    const std::string start = "; hráči\r\n[Players]\r\nName1=Jiří\r\nName2=Žofie\r\n";
    EXPECT_EQ(test::ReadFile(Ini()).substr(0, start.size()), start);
}

TEST_F(SettingsFileTest, UnwritableOrUnreadablePlacesLoseNothing) {
    test::WriteFile(dir.Path() / "plain", "x");
    // The path leads through a plain file, so nothing can exist there or be created there.
    const auto through = dir.Path() / "plain" / "zolvar.ini";
    TGameSetting s;
    EXPECT_NO_THROW(LoadSettings(s, through, separator));  // counts as missing
    EXPECT_EQ(ErrorOf([&] { SaveSettings(s, through, separator); }),
              "Nelze zapsat soubor '" + through.string() + "'.");
    EXPECT_EQ(test::ReadFile(dir.Path() / "plain"), "x");

    // A file that exists but cannot be read is neither taken for missing nor
    // replaced.
    std::filesystem::create_directory(Ini());
    // A folder bears the file's name, so the path exists but gives no text. With a file inside, it
    // could not be removed as an empty folder either.
    test::WriteFile(Ini() / "inside", "kept");
    const std::string unreadable = "Nelze načíst soubor '" + Ini().string() + "'.";
    EXPECT_EQ(ErrorOf([&] { LoadSettings(s, Ini(), separator); }), unreadable);
    // A save reads the present file first to keep its lines, so the message speaks of reading and
    // not of writing.
    EXPECT_EQ(ErrorOf([&] { SaveSettings(s, Ini(), separator); }), unreadable);
    EXPECT_EQ(test::ReadFile(Ini() / "inside"), "kept");
}

// The program's own record and file.
class ProgramSettingsTest : public SettingsFileTest {
  protected:
    std::filesystem::path File() const { return dir.Path() / "config" / "zolvar" / "zolvar.ini"; }

    TProgramPaths Paths() const {
        TProgramPaths paths;
        paths.ConfigDir = dir.Path() / "config" / "zolvar";  // not there yet
        paths.WritableDir = dir.Path() / "data";
        return paths;
    }

    TGameSetting setting;
};

TEST_F(ProgramSettingsTest, SavingCreatesTheFolder) {
    EXPECT_EQ(SettingsFile(Paths()), File());
    TSettingsStore store(SettingsFile(Paths()), separator);
    store.Load(setting);
    setting.GameID = 3;
    EXPECT_TRUE(store.Save(setting));
    // The record is reset first, so the 3 can come only from the file.
    setting = TGameSetting{};
    store.Load(setting);
    EXPECT_EQ(setting.GameID, 3);
}

TEST_F(ProgramSettingsTest, AnIncompletelyLoadedRecordNeverReplacesItsFile) {
    TSettingsStore store(File(), separator);
    std::filesystem::create_directories(File().parent_path());
    // The bad GameID makes the load incomplete, while the name after it is good and still arrives.
    const std::string broken = "[Zolvar]\r\nGameID=12a\r\n[Players]\r\nName1=Jirka\r\n";
    test::WriteFile(File(), broken);
    EXPECT_THROW(store.Load(setting), EZolvarError);
    EXPECT_EQ(setting.Names[1], "Jirka");

    setting.Credits[1] = 5;
    // The record now has the default in place of "12a". Saving it would wipe out a value the user
    // can still mend, so Save refuses by returning false and does not throw.
    EXPECT_FALSE(store.Save(setting));
    EXPECT_EQ(test::ReadFile(File()), broken);

    // Once the user has mended the file, it loads and saves again.
    test::WriteFile(File(), "[Zolvar]\r\nGameID=12\r\n");
    // A complete load lifts the refusal that the failed one left behind.
    store.Load(setting);
    EXPECT_TRUE(store.Save(setting));
    EXPECT_EQ(test::ReadFile(File()).substr(0, 21), "[Zolvar]\r\nGameID=12\r\n");

    // A record the user confirms is his, even after a failed load.
    test::WriteFile(File(), broken);
    EXPECT_THROW(store.Load(setting), EZolvarError);
    // Confirm lifts the refusal without another load, so the next save replaces the broken GameID
    // with the record's value.
    store.Confirm();
    EXPECT_TRUE(store.Save(setting));
    EXPECT_NE(test::ReadFile(File()), broken);
}

}  // namespace
}  // namespace zolvar
