#pragma once

#include "cards/gamemode.h"
#include "money/bill.h"
#include "money/moneylog.h"
#include "settings/gamesetting.h"
#include "settings/gamestats.h"

namespace zolvar {

// Settles a computed bill: the credits change, then the money log gets its
// line (which reads the new credits and advances the hand number), then the
// statistics, then the hand's mode is rewritten as the money statistics saw
// it. The sound and the lines are left to the caller.
void ApplyBill(const TBillResult& bill, TGameSetting& setting, TMoneyLog& log, TGameStats& stats,
               TGameMode& mode);

}  // namespace zolvar
