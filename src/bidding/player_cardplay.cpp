#include <memory>

#include "bidding/player.h"
#include "brains/betlbrain.h"
#include "brains/durchbrain.h"
#include "brains/hundredbrain.h"
#include "common/random.h"

namespace zolvar {

namespace {

std::unique_ptr<TBrain> BrainFor(const TGameMode& mode, int compass) {
    if (mode.Betl) return std::make_unique<TBetlBrain>(compass);
    if (mode.Durch) return std::make_unique<TDurchBrain>(compass);
    if (mode.Hundred) return std::make_unique<T100Brain>(compass);
    return std::make_unique<TGoodBrain>(compass);
}

}  // namespace

TCardNo TPlayer::ChooseCard(const TGameMode& mode, TCardNo trumpCard, const TTricks& tricks,
                            const TGameFlek& flek, int declarer) {
    if (mode.Betl && declarer == Compass && tricks.Count == 0) {
        // The estimate's lead card may have gone to the talon when a human
        // declarer discarded other cards than it proposed.
        const TCardNo start = Est->BetlStart;
        if (start != 0 && HoldsCard(start)) return start;
        return Hand.Get(ChoiceBetween(1, 10));
    }
    std::unique_ptr<TBrain> brain = BrainFor(mode, Compass);
    brain->Setup(Memory, mode, tricks, flek, declarer, CardSuit(trumpCard));
    return brain->ChooseCard();
}

}  // namespace zolvar
