/*
 * Keeps the game statistics in three ini files, one for each TStatsPart. ForEachValue is the
 * single list of a file's 36 values (three seats, six kinds, wins and losses), shared by reading
 * and writing. LoadStats and SaveStats take the files one by one and gather their EZolvarErrors
 * into one message, so a bad file does not stop the others. TStatsStore hands the files its last
 * load marked broken to each save, which skips them.
 */
#include "settings/statsfile.h"

#include <cmath>
#include <limits>
#include <system_error>
#include <vector>

#include "common/error.h"
#include "common/paths.h"
#include "common/textcode.h"
#include "common/wholefile.h"
#include "settings/numbers.h"

namespace zolvar {

namespace {

constexpr const char* resultWords[2] = {"Wins", "Losses"};

// Calls f(section, key, wins-or-losses field) for every value of one file, in
// file order.
template <class TStats, class F>
void ForEachValue(TStats& stats, TStatsPart part, F&& f) {
    for (int seat = 1; seat <= 3; ++seat) {
        auto& player = stats[static_cast<std::size_t>(seat)];
        for (std::size_t kind = 1; kind <= 6; ++kind) {
            // A std::string, so that + can join the words: "100" and "Losses" give the key
            // "100Losses".
            const std::string kindWord = StatsKinds[kind];
            auto visit = [&](auto& result) {
                f(StatsSections[static_cast<std::size_t>(seat)], kindWord + resultWords[0],
                  result.Wins);
                f(StatsSections[static_cast<std::size_t>(seat)], kindWord + resultWords[1],
                  result.Losses);
            };
            if (part == spAttack) visit(player.Attack[kind]);
            if (part == spDefence) visit(player.Defence[kind]);
            if (part == spFinance) visit(player.Finance[kind]);
        }
    }
}

// Half to even, as the counts were once written by hand.
std::int32_t RoundedCount(const std::string& text, char separator) {
    const double value = StrToFloatTolerant(text, separator);
    double r = std::floor(value);
    const double rest = value - r;
    // 2.5 stays at 2 and 3.5 becomes 4. Below zero fmod keeps the sign: -2.5 has the floor -3,
    // fmod gives -1 and the result is -2, so the test must be for "not 0" and not for 1.
    if (rest > 0.5 || (rest == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
    // Tested after the rounding and before the cast, which is undefined outside the range:
    // 2147483647.5 rounds up to 2147483648 and is refused.
    if (r < std::numeric_limits<std::int32_t>::min() ||
        r > std::numeric_limits<std::int32_t>::max()) {
        throw EZolvarError("'" + DecodeText(text.substr(0, 40)) + "' není platný počet.");
    }
    return static_cast<std::int32_t>(r);
}

void ConvertStat(const std::string& text, std::int32_t& field, char separator) {
    field = RoundedCount(text, separator);
}
void ConvertStat(const std::string& text, double& field, char separator) {
    field = StrToFloatTolerant(text, separator);
}

bool EnsureDir(const std::filesystem::path& dir) {
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec)) return true;
    std::filesystem::create_directories(dir, ec);
    // Asked again because create_directories also returns false for a folder that is already
    // there, for instance one another program made in the meantime.
    return std::filesystem::is_directory(dir, ec);
}

TStatsMessage NoDirMessage(const std::filesystem::path& dir) {
    return {"Nelze vytvořit adresář '" + dir.string() + "'.", "Vytváření statistiky", ""};
}

}  // namespace

std::filesystem::path StatsDir(const TProgramPaths& paths) {
    return paths.WritableDir / "stats" / "";
}

void ReadStatsPart(const TIniFile& ini, TStatsPart part, TGameStats& stats,
                   const std::string& fileName, char separator) {
    std::vector<std::string> problems;
    ForEachValue(stats, part, [&](const char* section, const std::string& key, auto& field) {
        try {
            ConvertStat(ini.ReadString(section, key, "0"), field, separator);
        } catch (const EZolvarError& e) {
            problems.push_back("[" + std::string(section) + "] " + key + ": " + e.what());
        }
    });
    if (problems.empty()) return;
    std::string message = "Soubor statistik '" + fileName + "' obsahuje chybné hodnoty:";
    for (const auto& p : problems) message += "\n" + p;
    throw EZolvarError(message);
}

void WriteStatsPart(TIniFile& ini, TStatsPart part, const TGameStats& stats, char separator) {
    ForEachValue(stats, part, [&](const char* section, const std::string& key, const auto& field) {
        // Counts pass through double without loss, since it holds every 32-bit integer exactly.
        ini.Write(section, key, FloatToText(static_cast<double>(field), separator));
    });
}

TStatsLoadResult LoadStats(TGameStats& stats, const std::filesystem::path& dir, char separator) {
    TStatsLoadResult result;
    if (!EnsureDir(dir)) {
        result.Message = NoDirMessage(dir);
        return result;
    }
    std::string detail;
    for (int p = 0; p < StatsPartCount; ++p) {
        const auto part = static_cast<TStatsPart>(p);
        // The part's number indexes StatsFileNames and TStatsBroken alike, so the names must stay
        // in the order of the enum.
        const auto file = dir / StatsFileNames[static_cast<std::size_t>(p)];
        try {
            // A missing file is parsed as empty text: each of its values reads as 0 and it does
            // not count as broken.
            const auto bytes = ReadWholeFile(file);
            ReadStatsPart(TIniFile::Parse(bytes ? DecodeText(*bytes) : std::string()), part, stats,
                          file.string(), separator);
        } catch (const EZolvarError& e) {
            // One bad value marks the whole file, though its good values are already in stats.
            // Without the mark a save would write over the entry the user could still mend.
            result.Broken[static_cast<std::size_t>(p)] = true;
            if (!detail.empty()) detail += "\n";
            detail += e.what();
        }
    }
    if (!detail.empty()) {
        result.Message = {"Nelze načíst soubory statistik z disku.", "Načítání statistik", detail};
    }
    return result;
}

std::optional<TStatsMessage> SaveStats(const TGameStats& stats, const std::filesystem::path& dir,
                                       char separator, const TStatsBroken& skip) {
    if (!EnsureDir(dir)) return NoDirMessage(dir);
    std::string detail;
    for (int p = 0; p < StatsPartCount; ++p) {
        if (skip[static_cast<std::size_t>(p)]) continue;
        const auto file = dir / StatsFileNames[static_cast<std::size_t>(p)];
        try {
            // The old text is read first so that its other lines survive. If that read fails, the
            // catch is reached before the write and the file stays as it was.
            const auto bytes = ReadWholeFile(file);
            TIniFile ini = TIniFile::Parse(bytes ? DecodeText(*bytes) : std::string());
            WriteStatsPart(ini, static_cast<TStatsPart>(p), stats, separator);
            WriteWholeFile(file, ini.Text());
        } catch (const EZolvarError& e) {
            if (!detail.empty()) detail += "\n";
            detail += e.what();
        }
    }
    if (detail.empty()) return std::nullopt;
    return TStatsMessage{"Nelze uložit soubory statistik na disk.", "Ukládání statistik", detail};
}

std::optional<TStatsMessage> TStatsStore::Load(TGameStats& stats) {
    auto result = LoadStats(stats, dir_, separator_);
    // Replaced as a whole, so a file mended since the last load is saved again.
    broken_ = result.Broken;
    return result.Message;
}

// Files skipped because of broken_ give no message, so an empty answer does not mean that all
// three were written.
std::optional<TStatsMessage> TStatsStore::Save(const TGameStats& stats) const {
    return SaveStats(stats, dir_, separator_, broken_);
}

}  // namespace zolvar
