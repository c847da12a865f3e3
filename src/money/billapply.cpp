/*
 * Carries a computed bill over into the credits, the money log, the statistics and the hand's
 * mode, taking each amount as given.
 */
#include "money/billapply.h"

#include "cards/card.h"

namespace zolvar {

namespace {

// A loss is added to Losses with its sign unchanged, so the caller passes amounts that are not
// negative.
template <typename TResult, typename TValue>
void AddResult(TResult& result, bool win, TValue amount) {
    (win ? result.Wins : result.Losses) += amount;
}

}  // namespace

void ApplyBill(const TBillResult& bill, TGameSetting& setting, TMoneyLog& log, TGameStats& stats,
               TGameMode& mode) {
    for (int seat = 1; seat <= SeatCount; ++seat) setting.Credits[seat] += bill.Changes[seat];
    log.AddHand(setting, bill.Changes[1], bill.Changes[2], bill.Changes[3]);
    for (const TStatsChange& c : bill.Stats) {
        // Seat and kind index fixed arrays, so an entry outside their ranges is dropped while the
        // others still count.
        if (c.Seat < 1 || c.Seat > SeatCount || c.Kind < gmGame || c.Kind > gmDurch) continue;
        TPlayerStats& player = stats[c.Seat];
        switch (c.Part) {
            case spAttack:
                AddResult(player.Attack[c.Kind], c.Win, 1);
                break;
            case spDefence:
                AddResult(player.Defence[c.Kind], c.Win, 1);
                break;
            case spFinance:
                AddResult(player.Finance[c.Kind], c.Win, c.Amount);
                break;
        }
    }
    mode = bill.ModeAfter;
}

}  // namespace zolvar
