/*
 * Picks the card a seat lays by handing its memory and the tricks so far to a brain made for the
 * mode. The one exception is a betl declarer's opening lead, which comes from the estimate.
 */
#include <memory>

#include "bidding/player.h"
#include "brains/betlbrain.h"
#include "brains/durchbrain.h"
#include "brains/hundredbrain.h"
#include "common/random.h"

namespace zolvar {

namespace {

// The tests run in this order, and whatever is neither betl, durch nor hundred falls to the
// general trump brain.
std::unique_ptr<TBrain> BrainFor(const TGameMode& mode, int compass, TRandom& random) {
    if (mode.Betl) return std::make_unique<TBetlBrain>(compass, random);
    if (mode.Durch) return std::make_unique<TDurchBrain>(compass, random);
    if (mode.Hundred) return std::make_unique<T100Brain>(compass, random);
    return std::make_unique<TGoodBrain>(compass, random);
}

}  // namespace

TCardNo TPlayer::ChooseCard(const TGameMode& mode, TCardNo trumpCard, const TTricks& tricks,
                            const TGameFlek& flek, int declarer) {
    if (mode.Betl && declarer == Compass && tricks.Count == 0) {
        // The estimate's lead card may have gone to the talon when a human
        // declarer discarded other cards than it proposed.
        const TCardNo start = Est->BetlStart;
        if (start != 0 && HoldsCard(start)) return start;
        // Any of the ten cards left after the talon will do.
        return Hand.Get(random_.Choice(1, 10));
    }
    // Made anew for each card, so nothing a brain works out is carried to the next move.
    std::unique_ptr<TBrain> brain = BrainFor(mode, Compass, random_);
    if (!logDir_.empty()) brain->Log.SetFileName((logDir_ / "brain.log").string());
    brain->Setup(Memory, mode, tricks, flek, declarer, CardSuit(trumpCard));
    return brain->ChooseCard();
}

}  // namespace zolvar
