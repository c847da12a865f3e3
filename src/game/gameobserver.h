#pragma once

#include <array>
#include <vector>

#include "bidding/player.h"
#include "cards/card.h"
#include "cards/gameflek.h"
#include "cards/gamemode.h"
#include "cards/talon.h"
#include "cards/trick.h"
#include "money/bill.h"

namespace zolvar {

// How a hand came to its bill.
enum TEndKind {
    ekNormal,    // ten tricks
    ekCaught,    // a betl or durch lost before its end
    ekSkipped,   // settled without play
    ekLaidDown,  // the declarer laid his cards down
};

// "normal", "caught", "skipped", "laid_down".
const char* EndKindName(TEndKind end);

// Hears every event of a hand as the controller applies it, in order: the
// deal, the trump card, each answer of the bidding, each talon laid, the end
// of the bidding, each trick, the end and the bill. Seats are Compass
// numbers. Every call is optional; the controller runs the same without one.
class TGameObserver {
  public:
    virtual ~TGameObserver() = default;

    // Each seat's cards in the order received, by Compass (slot 0 empty).
    virtual void Dealt(int /*hatter*/, const std::array<std::vector<TCardNo>, 4>& /*hands*/) {}
    virtual void TrumpChosen(int /*seat*/, TCardNo /*card*/) {}
    virtual void SuitAnswered(int /*seat*/, bool /*good*/) {}
    // The declarer's game as he says it: a trump game when the trump card is
    // shown, a bad game when its questions start.
    virtual void GameAnnounced(int /*seat*/, TModeCode /*modeCode*/, bool /*pay*/) {}
    virtual void FlekAnswered(int /*seat*/, const TFlekAnswer& /*answer*/) {}
    virtual void FlekBadAnswered(int /*seat*/, const TFlekBadAnswer& /*answer*/) {}
    virtual void TalonLaid(int /*seat*/, const TTalon& /*talon*/) {}
    // The questions are over: play follows, or the hand is settled without it.
    virtual void BiddingEnded(int /*declarer*/, const TGameMode& /*mode*/,
                              const TGameFlek& /*flek*/) {}
    // A complete trick with its winner; entry 1 is the leader's card.
    virtual void TrickTaken(int /*number*/, const TTrick& /*trick*/) {}
    virtual void HandEnded(TEndKind /*end*/) {}
    // The bill as computed from its input, after the credits moved.
    virtual void Billed(const TBillInput& /*input*/, const TBillResult& /*bill*/,
                        const std::array<double, 4>& /*credits*/) {}
};

}  // namespace zolvar
