#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "common/paths.h"
#include "settings/gamestats.h"
#include "settings/inifile.h"

namespace zolvar {

// The statistics files "attack.ini", "defence.ini" and "finance.ini": sections
// "Human", "Computer1", "Computer2"; keys such as "GameWins", "100Losses".
// Every value is written as a double with the program's decimal separator.

enum TStatsPart { spAttack = 0, spDefence = 1, spFinance = 2 };
constexpr int StatsPartCount = 3;

inline constexpr std::array<const char*, 3> StatsFileNames = {"attack.ini", "defence.ini",
                                                              "finance.ini"};
inline constexpr std::array<const char*, 4> StatsSections = {"", "Human", "Computer1", "Computer2"};
inline constexpr std::array<const char*, 7> StatsKinds = {"",    "Game", "Seven", "100",
                                                          "107", "Betl", "Durch"};

// An error message box for the user: Text and Caption are the program's
// texts; Detail names the file and the values concerned.
struct TStatsMessage {
    std::string Text;
    std::string Caption;
    std::string Detail;
};

// The files a load could not read (by TStatsPart): a later save leaves them
// alone, so a file the user can still mend is not replaced by zeros.
using TStatsBroken = std::array<bool, StatsPartCount>;

struct TStatsLoadResult {
    std::optional<TStatsMessage> Message;
    TStatsBroken Broken{};
};

// paths.WritableDir / "stats/".
std::filesystem::path StatsDir(const TProgramPaths& paths);

// A missing key reads as 0; a count is rounded half to even. A value that is
// no number keeps what it held; EZolvarError names the file and each such key
// once everything else has been read.
void ReadStatsPart(const TIniFile& ini, TStatsPart part, TGameStats& stats,
                   const std::string& fileName, char separator);
void WriteStatsPart(TIniFile& ini, TStatsPart part, const TGameStats& stats, char separator);

// Creates the folder when missing ("Nelze vytvořit adresář '%s'." when it
// cannot); reads each file on its own, so one broken file costs only its part.
TStatsLoadResult LoadStats(TGameStats& stats, const std::filesystem::path& dir, char separator);
// Writes each file that skip does not name as a whole, its other lines kept;
// a failure of one file does not stop the others.
std::optional<TStatsMessage> SaveStats(const TGameStats& stats, const std::filesystem::path& dir,
                                       char separator, const TStatsBroken& skip = {});

// The statistics files of one program run: Save leaves alone the files that
// the last Load could not read.
class TStatsStore {
  public:
    TStatsStore(std::filesystem::path dir, char separator)
        : dir_(std::move(dir)), separator_(separator) {}

    const std::filesystem::path& Dir() const { return dir_; }
    std::optional<TStatsMessage> Load(TGameStats& stats);
    std::optional<TStatsMessage> Save(const TGameStats& stats) const;

  private:
    std::filesystem::path dir_;
    char separator_;
    TStatsBroken broken_{};
};

}  // namespace zolvar
