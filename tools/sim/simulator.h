#pragma once

#include <memory>
#include <string>

#include "game/autoplayer.h"
#include "game/game.h"
#include "game/gamecontext.h"
#include "game/headless.h"
#include "sim/handlog.h"
#include "sim/simoptions.h"
#include "table/table.h"

namespace zolvar {

// A whole table without a window: the real controller with the autoplayer on
// seat 1, instant timers and animations, silent sounds, and books of its own
// (the default settings, credits 1000 each; the statistics and a money log
// that is never opened), so nothing of the user's is read or written.
class TSimulator {
  public:
    // Seeds the random source and sets the card choice's mode. A deal that
    // cannot be read throws EZolvarError before anything is played.
    explicit TSimulator(const TSimOptions& options);
    // With settings of its own instead of the defaults.
    TSimulator(const TSimOptions& options, const TGameSetting& setting);
    ~TSimulator();
    TSimulator(const TSimulator&) = delete;
    TSimulator& operator=(const TSimulator&) = delete;

    // Plays the next hand to its bill and returns it as a line of the hand
    // log (without the line break). Throws EZolvarError when the hand stops
    // before its bill.
    std::string PlayHand();
    // The same, as the hand log's object.
    const THandLog::TJson& PlayHandRecord();

    // Plays the deal to its bill with the random source seeded anew, so that
    // every play of one deal starts alike.
    const THandLog::TJson& PlayDeal(const TRecordDeal& deal, std::uint64_t seed);
    // A seat's level from the next hand on (-1: the settings').
    void SetSeatLevel(int compass, int level) { game_->SetSeatLevel(compass, level); }
    TPlayer& Seat(int compass) { return game_->SeatPlayer(compass); }
    TStrongSeat& StrongSeat(int compass) { return game_->StrongSeat(compass); }

    const THandLog& Log() const { return log_; }
    const TGame& Game() const { return *game_; }
    const TGameSetting& Setting() const { return context_.Setting; }

    // The defaults, with cards that arrive in one frame.
    static TGameSetting SimSetting();

  private:
    const THandLog::TJson& PlayToBill();

    // Every hand ends in "gsSleep"; the simulator starts the next.
    class TNoNextHand : public TBillPresenter {
      public:
        bool ShowBill(const TBillResult&) override { return false; }
    };

    std::string deal_;
    // No folders: nothing is read or written.
    TGameContext context_{TProgramPaths{}, '.'};
    THandHistory history_;
    TTable table_;
    TInstantTimer timer_;
    TInstantHost host_;
    TNoNextHand bill_;
    TWaves waves_{nullptr, context_.Random};
    TAutoPlayer autoPlayer_;
    THandLog log_;
    std::unique_ptr<TGame> game_;
};

}  // namespace zolvar
