/*
 * Fills the members in their declared order, so Paths and Separator are ready when the two stores
 * take their places and separator from them.
 */
#include "game/gamecontext.h"

#include "settings/numbers.h"

namespace zolvar {

TGameContext::TGameContext(TProgramPaths paths, char separator)
    : Paths(std::move(paths)),
      Separator(ProgramSeparator(separator)),
      SettingsStore(SettingsFile(Paths), Separator),
      StatsStore(StatsDir(Paths), Separator) {
    MoneyLog.Separator = Separator;
}

void TGameContext::StartMoneyLog() {
    zolvar::StartMoneyLog(MoneyLog, Setting, MoneyLogFile(Paths));
}

}  // namespace zolvar
