#pragma once

#include "brains/brain.h"

namespace zolvar {

// Card play in a betl: the declarer must take no trick, there are no trumps
// and the natural rank order holds. Every rule offers a card with a fixed
// score; BestScore starts at 0 and nothing lowers it. The declarer's first
// lead comes from the seat, not from here.
class TBetlBrain : public TBrain {
  public:
    using TBrain::TBrain;

    void PlayAsDeclarer() override;
    void PlayAsDefender() override;
    // Also rules the declarer out of a suit he followed when no card below
    // the trick's top card is still out.
    bool MayHold(int suit, int seat) const override;

    // Judgements. A card is "out" when it is neither in the hand nor gone: a
    // card the seat laid to a talon that another seat took is out again.
    TCardNo OutBelow(TCardNo card) const;  // nearest out card below, walking down
    TCardNo OutAbove(TCardNo card) const;  // nearest out card from the card itself up
    int CountAbove(int suit, int rank) const;
    TCardNo LowestFollowBy(int suit, int seat) const;
    TCardNo DiscardOf(int suit, int seat) const;
    int LeadCount(int seat) const;
    int LedCount(int suit, int seat) const;
    bool PartnerLedLowElsewhere(int suit) const;
    TCardNo PartnerSignal(int suit) const;

  private:
    // The declarer's offers.
    void DeclarerFollows(int suit);
    void DeclarerChoosesIn(int suit);

    // The defender's offers: the second lead of the hand, then for one legal
    // card a (of suit S, own highest c, lowest legal d) the rules of a lead
    // or of a card laid second or third.
    void OfferOpening();
    void LeadRules(TCardNo a, int suit, TCardNo c, TCardNo d);
    void FollowRules(int suit, TCardNo c, TCardNo d);
    void DiscardRules(int suit, TCardNo c, TCardNo d);

    TCardNo FirstCardOf(int trick) const { return PlayAt(1, trick).Card; }
};

}  // namespace zolvar
