#pragma once

#include "brains/brain.h"

namespace zolvar {

// Card play in a durch: the declarer must take every trick, there are no
// trumps and the natural rank order holds.
class TDurchBrain : public TBrain {
  public:
    using TBrain::TBrain;

    void PlayAsDeclarer() override;
    void PlayAsDefender() override;

    // Judgements.
    int LongestSureSuit() const;
    bool PartnerShedTop(int suit) const;
    bool TwoTopWinners(int suit) const { return TopWinners(suit) > 1; }
    int LaidCount(int suit, int seat) const;

  private:
    // The defender's offers for one legal card of a suit, when leading or
    // void in the led suit (c its highest own card, d its lowest).
    void FreeChoiceRules(int suit, TCardNo c, TCardNo d);
};

}  // namespace zolvar
