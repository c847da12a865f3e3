/*
 * Moves the game settings between a TGameSetting and an ini file. The ForEach templates are the
 * one list of sections, keys and fields; reading and writing hand them different lambdas, and the
 * Convert and ValueText overloads work by field type. Loading parses the whole file and fills the
 * record; saving parses the file afresh, sets the listed keys and writes the text back.
 * TSettingsStore remembers whether its last load failed, because a save after that must not touch
 * the file.
 */
#include "settings/settingsfile.h"

#include <system_error>
#include <type_traits>
#include <vector>

#include "common/error.h"
#include "common/paths.h"
#include "common/textcode.h"
#include "common/wholefile.h"
#include "settings/numbers.h"

namespace zolvar {

namespace {

// Calls f(section, key, field) for every value of the file, in file order.
// Used for reading and writing alike, so both keep the same order.
template <class TSetting, class F>
void ForEachKey(TSetting& s, F&& f) {
    f("Zolvar", "GameID", s.GameID);
    f("Sound", "Enabled", s.SoundEnabled);
    f("Players", "Name1", s.Names[1]);
    f("Players", "Name2", s.Names[2]);
    f("Players", "Name3", s.Names[3]);
    f("Players", "Credit1", s.Credits[1]);
    f("Players", "Credit2", s.Credits[2]);
    f("Players", "Credit3", s.Credits[3]);
    f("Money", "PriceBasis", s.PriceBasis);
    f("Money", "PriceOf100", s.PriceOf100);
    f("Money", "PriceOfBetl", s.PriceOfBetl);
    f("Money", "PriceOfDurch", s.PriceOfDurch);
    f("Money", "PriceOf7", s.PriceOf7);
    f("Money", "PriceOfQuiet7", s.PriceOfQuiet7);
    f("Shuffling", "Mode", s.Shuffling.Mode);
    f("Shuffling", "Shuffles", s.Shuffling.Shuffles);
    f("Shuffling", "Cuts", s.Shuffling.Cuts);
    f("Shuffling", "MinThrow", s.Shuffling.MinThrow);
    f("Shuffling", "MaxThrow", s.Shuffling.MaxThrow);
    f("Delays", "Mode", s.Delays.Mode);
    f("Delays", "Trump", s.Delays.Trump);
    f("Delays", "Talon", s.Delays.Talon);
    f("Delays", "Bubble", s.Delays.Bubble);
    f("Delays", "LastBubble", s.Delays.LastBubble);
    f("Delays", "Card", s.Delays.Card);
    f("Delays", "Trick", s.Delays.Trick);
    f("Appearance", "Color", s.Appearance.Color);
    f("Appearance", "Pack", s.Appearance.Pack);
    f("Appearance", "Pattern", s.Appearance.Pattern);
    f("Appearance", "Sorting", s.Appearance.Sorting);
    f("Appearance", "SortingX", s.Appearance.SortingX);
    f("Appearance", "Animations", s.Appearance.Animations);
}

// Keys later programs added: a file is written with them only once they hold
// something other than the default, or when it had them already, so the file
// stays as it was for a player who never changes them.
template <class TSetting, class F>
void ForEachNewKey(TSetting& s, F&& f) {
    // The fourth argument is the default that WriteSettings compares the field with. It comes from
    // a fresh TGameSetting, so it follows any change made there.
    f("Players", "Level", s.Level, TGameSetting{}.Level);
}

// The main window's place, kept or left out as a whole.
template <class TSetting, class F>
void ForEachWindowKey(TSetting& s, F&& f) {
    f("MainWindow", "Left", s.Window.Left);
    f("MainWindow", "Top", s.Window.Top);
    f("MainWindow", "Width", s.Window.Width);
    f("MainWindow", "Height", s.Window.Height);
    f("MainWindow", "Maximized", s.Window.Maximized);
}

// The overload is picked by the field's type, so one generic lambda writes every field. Only
// doubles use the separator; the others accept it to keep the call the same.
std::string ValueText(std::int32_t v, char) {
    return std::to_string(v);
}
std::string ValueText(bool v, char) {
    return v ? "1" : "0";
}
std::string ValueText(double v, char separator) {
    return FloatToText(v, separator);
}
std::string ValueText(const std::string& v, char) {
    return v;
}

// A conversion that throws does so before the assignment, so the field still holds what it had.
void Convert(const std::string& text, std::int32_t& field, char) {
    field = StrToIntStrict(text);
}
void Convert(const std::string& text, bool& field, char) {
    // Any number other than 0 reads as true: "2" turns the switch on and is saved again as "1".
    field = StrToIntStrict(text) != 0;
}
void Convert(const std::string& text, double& field, char separator) {
    field = StrToFloatTolerant(text, separator);
}
void Convert(const std::string& text, std::string& field, char) {
    field = text;
}

}  // namespace

std::filesystem::path SettingsFile(const TProgramPaths& paths) {
    return paths.ConfigDir / "zolvar.ini";
}

void ReadSettings(const TIniFile& ini, TGameSetting& setting, const std::string& fileName,
                  char separator) {
    // The reset comes first: a key the file lacks must give its default, not a value left from an
    // earlier load.
    setting = TGameSetting{};
    std::vector<std::string> problems;
    const auto read = [&](const char* section, const char* key, auto& field) {
        const auto text = ini.Read(section, key);
        if (!text) return;
        try {
            Convert(*text, field, separator);
        } catch (const EZolvarError& e) {
            problems.push_back("[" + std::string(section) + "] " + key + ": " + e.what());
        }
    };
    ForEachKey(setting, read);
    ForEachNewKey(setting, [&](const char* section, const char* key, auto& field, const auto&) {
        read(section, key, field);
    });
    // The window's place is no game setting: a value that does not read drops
    // the place without a word, and the window opens at its default.
    bool badPlace = false;
    ForEachWindowKey(setting, [&](const char* section, const char* key, auto& field) {
        const auto text = ini.Read(section, key);
        if (!text) return;
        try {
            Convert(*text, field, separator);
        } catch (const EZolvarError&) {
            badPlace = true;
        }
    });
    // The five values stand or fall together: if Left read as 10 but Width is malformed, Left is
    // given up too.
    if (badPlace) setting.Window = TWindowPlace{};
    if (problems.empty()) return;
    std::string message = "Soubor nastavení '" + fileName + "' obsahuje chybné hodnoty:";
    for (const auto& p : problems) message += "\n" + p;
    // By now setting holds every value that could be read, so a caller that catches this can go on
    // with it.
    throw ESettingsValues(message);
}

void WriteSettings(TIniFile& ini, const TGameSetting& setting, char separator) {
    ForEachKey(setting, [&](const char* section, const char* key, const auto& field) {
        ini.Write(section, key, ValueText(field, separator));
    });
    ForEachNewKey(setting,
                  [&](const char* section, const char* key, const auto& field, const auto& preset) {
                      // Level at its default and absent from the file is skipped. If the file has
                      // the key, it is written even at the default; otherwise the older value
                      // would stay there and come back at the next load.
                      if (field == preset && !ini.Read(section, key)) return;
                      ini.Write(section, key, ValueText(field, separator));
                  });
    // Like the new keys: a file gets the section once there is a place to keep.
    bool hadPlace = false;
    // This pass only looks, and one key found is enough. It must end before the first write, which
    // would itself add a key.
    ForEachWindowKey(setting, [&](const char* section, const char* key, const auto&) {
        hadPlace = hadPlace || ini.Read(section, key).has_value();
    });
    // A default place still overwrites one the file has, or the old position would return at the
    // next load.
    if (setting.Window == TWindowPlace{} && !hadPlace) return;
    ForEachWindowKey(setting, [&](const char* section, const char* key, const auto& field) {
        ini.Write(section, key, ValueText(field, separator));
    });
}

void LoadSettings(TGameSetting& setting, const std::filesystem::path& file, char separator) {
    const auto bytes = ReadWholeFile(file);
    ReadSettings(TIniFile::Parse(bytes ? DecodeText(*bytes) : std::string()), setting,
                 file.string(), separator);
}

void SaveSettings(const TGameSetting& setting, const std::filesystem::path& file, char separator) {
    // Read again here, not kept from the load, so the lines outside the listed keys are carried
    // over as they are now.
    const auto bytes = ReadWholeFile(file);
    TIniFile ini = TIniFile::Parse(bytes ? DecodeText(*bytes) : std::string());
    WriteSettings(ini, setting, separator);
    std::error_code ec;
    // A bare file name has no folder to create. With ec the call reports no error by throwing; a
    // folder that could not be made shows as a failed write below.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    WriteWholeFile(file, ini.Text());
}

void TSettingsStore::Load(TGameSetting& setting) {
    try {
        LoadSettings(setting, file_, separator_);
        loadFailed_ = false;
    } catch (...) {
        // A single malformed number is enough to set this, even though the other values were read.
        loadFailed_ = true;
        // Rethrown unchanged, so the caller can still tell ESettingsValues from other errors.
        throw;
    }
}

// False means only that the save was withheld; a failed write is thrown instead. The block lasts
// until Confirm or a Load that succeeds.
bool TSettingsStore::Save(const TGameSetting& setting) {
    if (loadFailed_) return false;
    SaveSettings(setting, file_, separator_);
    return true;
}

}  // namespace zolvar
