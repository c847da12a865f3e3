#pragma once

#include <filesystem>
#include <string>

#include "common/log.h"
#include "common/paths.h"
#include "settings/gamesetting.h"

namespace zolvar {

// "money.log": one line per billed hand with the hand number, each seat's
// change and each seat's credit afterwards, every line time-stamped. Amounts
// use the game's decimal separator.
class TMoneyLog : public TLog {
  public:
    using TLog::TLog;

    char Separator = '.';

    // The header and the opening line: the current hand number, three changes
    // of 0.00 and the current credits. Errors are swallowed.
    void WriteHeader(const TGameSetting& setting);

    // setting.GameID advances, also while the log is inactive; then the line of
    // the new hand number, the three changes and the credits of setting.
    // Errors are swallowed.
    void AddHand(TGameSetting& setting, double change1, double change2, double change3);
};

inline constexpr const char* MoneyLogHeader =
    "     ID     PL1_DIF     PL2_DIF     PL3_DIF     PL1_SUM     PL2_SUM     PL3_SUM";

// "%7d %11.2f %11.2f %11.2f %11.2f %11.2f %11.2f" with the given separator.
std::string MoneyLogLine(int gameID, const double (&amounts)[6], char separator);

// paths.WritableDir / "money.log".
std::filesystem::path MoneyLogFile(const TProgramPaths& paths);

// Names the file with the time stamp option and activates it; a file that is
// new (or empty) gets the header. Every error is swallowed and leaves the log
// inactive, so the program runs on without it.
void StartMoneyLog(TMoneyLog& log, const TGameSetting& setting, const std::filesystem::path& file);

}  // namespace zolvar
