#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "common/paths.h"
#include "common/random.h"
#include "money/moneylog.h"
#include "settings/gamesetting.h"
#include "settings/gamestats.h"
#include "settings/settingsfile.h"
#include "settings/statsfile.h"

namespace zolvar {

// What one running game owns and hands down: its files' places, the decimal
// separator of its texts, its random source, the settings, the statistics and
// the money log, with the stores that read and write them. The desktop's main
// window owns one, a simulator worker one each, a test its own; games of
// different contexts share nothing and may run on different threads.
struct TGameContext {
    // separator: the user's decimal separator (',' or '.'; anything else
    // counts as '.').
    TGameContext(TProgramPaths paths, char separator);
    TGameContext(const TGameContext&) = delete;
    TGameContext& operator=(const TGameContext&) = delete;

    const TProgramPaths Paths;
    const char Separator;
    TRandom Random;
    TGameSetting Setting;
    TGameStats Stats{};
    TMoneyLog MoneyLog;
    TSettingsStore SettingsStore;
    TStatsStore StatsStore;

    // The settings from their file (throws as LoadSettings); saved at exit
    // unless a load failed and the user has not confirmed a record since.
    void LoadSettings() { SettingsStore.Load(Setting); }
    bool SaveSettings() { return SettingsStore.Save(Setting); }
    std::optional<TStatsMessage> LoadStats() { return StatsStore.Load(Stats); }
    std::optional<TStatsMessage> SaveStats() const { return StatsStore.Save(Stats); }
    // Opens the money log in its folder with the settings' hand number.
    void StartMoneyLog();

    // A read-only data file by its name (pictures, sounds, the manual).
    std::filesystem::path DataFile(const std::string& name) const {
        return zolvar::DataFile(Paths, name);
    }
};

}  // namespace zolvar
