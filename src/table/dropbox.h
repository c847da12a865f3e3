#pragma once

#include "common/random.h"
#include "table/cardbox.h"

namespace zolvar {

// The middle of the table, where the cards of the current trick lie. Each card
// takes the slot of the next seat in playing order from the trick's leader;
// the controller keeps that order in step with the seats that play.
class TDropBox : public TCardBox {
  public:
    // Where a card lies in its slot draws from random.
    TDropBox(TDXMachine& machine, const TGameSetting& setting, TRandom& random);

    int NextSeat() const { return nextSeat_; }
    // Called before the first card of every trick.
    void SetLeader(int compass) { nextSeat_ = compass; }
    // A marriage queen went beside its pile: its slot stays empty.
    void SkipSeat() { nextSeat_ = NextCompass(nextSeat_); }

    // A played card turns face up where it lies, then goes to its slot.
    void AddItem(const TCardBoxItem& source) override;
    // The finished trick goes to the winner's pile, which reports the end of
    // the movements. When every card of the trick was a marriage queen, the
    // pile's last card is animated in place so that it reports all the same;
    // an empty pile then throws EZolvarError.
    void SendTrick(TCardBox& target);

  private:
    TRandom& random_;
    int nextSeat_ = 1;
};

// A card of the current trick goes from the seat's box to the middle.
void PlayToDrop(TCardBox& box, TCardNo card, TDropBox& dropBox);

}  // namespace zolvar
