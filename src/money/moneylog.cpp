/*
 * Builds the money log's fixed-width lines and hands them to the base class's Log. The header
 * line, the opening line and the line of each hand share the same column widths, so they stay
 * aligned. Exceptions stop here, so a failing log does not interrupt the settling of a hand.
 */
#include "money/moneylog.h"

#include <cstdint>
#include <system_error>

#include "common/paths.h"
#include "settings/numbers.h"

namespace zolvar {

namespace {

void AppendRightAligned(std::string& line, const std::string& text, std::size_t width) {
    // A text wider than its column is kept whole and pushes the rest to the right; "1000.00" in
    // width 11 gets four blanks.
    if (text.size() < width) line.append(width - text.size(), ' ');
    line += text;
}

std::string CurrentLine(const TGameSetting& s, double c1, double c2, double c3, char separator) {
    const double amounts[6] = {c1, c2, c3, s.Credits[1], s.Credits[2], s.Credits[3]};
    return MoneyLogLine(s.GameID, amounts, separator);
}

}  // namespace

std::string MoneyLogLine(int gameID, const double (&amounts)[6], char separator) {
    std::string line;
    AppendRightAligned(line, std::to_string(gameID), 7);
    for (const double amount : amounts) {
        line += ' ';
        AppendRightAligned(line, FixedText(amount, 2, separator), 11);
    }
    return line;
}

void TMoneyLog::WriteHeader(const TGameSetting& setting) {
    try {
        Log(MoneyLogHeader);
        Log(CurrentLine(setting, 0, 0, 0, Separator));
    } catch (...) {
    }
}

void TMoneyLog::AddHand(TGameSetting& setting, double change1, double change2, double change3) {
    // Wraps instead of overflowing on a hand-edited number at the int32 limit.
    setting.GameID = static_cast<std::int32_t>(static_cast<std::uint32_t>(setting.GameID) + 1u);
    // The number has already advanced, so a failed write leaves a gap in the log and the next hand
    // still gets a new number.
    try {
        Log(CurrentLine(setting, change1, change2, change3, Separator));
    } catch (...) {
    }
}

std::filesystem::path MoneyLogFile(const TProgramPaths& paths) {
    return paths.WritableDir / "money.log";
}

void StartMoneyLog(TMoneyLog& log, const TGameSetting& setting, const std::filesystem::path& file) {
    try {
        log.SetActive(false);
        log.SetFileName(file.string());
        log.Options = TLog::loTimeStamp;
        std::error_code ec;
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
        // Tested before activation, so nothing activation does to the file can hide that it was
        // new. A size that cannot be read counts as new too.
        const bool fresh =
            !std::filesystem::exists(file, ec) || std::filesystem::file_size(file, ec) == 0 || ec;
        log.SetActive(true);
        if (fresh) log.WriteHeader(setting);
    } catch (...) {
    }
}

}  // namespace zolvar
