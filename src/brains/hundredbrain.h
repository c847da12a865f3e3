#pragma once

#include "brains/goodbrain.h"

namespace zolvar {

// The brain of the hundred games (hundred, hundred and seven). It plays the
// trump game of TGoodBrain, with a plainer lead for the declarer and two
// strong offers more for the defenders.
class T100Brain : public TGoodBrain {
  public:
    using TGoodBrain::TGoodBrain;

    void PlayAsDeclarer() override;
    void PlayAsDefender() override;

    // The declarer's lead, scored for the suit of one legal card.
    void HundredDrawTrumps();
    void HundredLeadTrump();
    void HundredLeadSide(int suit);
    // The defenders' offers after the trump-game scoring.
    void HundredDefenceOffers(int suit);
};

}  // namespace zolvar
