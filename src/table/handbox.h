#pragma once

#include <functional>

#include "cards/hand.h"
#include "table/cardbox.h"

namespace zolvar {

// A player's hand: the cards fan out from the origin in the direction
// (DirX, DirY) over Extent pixels, whatever their number.
class THandBox : public TCardBox {
  public:
    THandBox(TDXMachine& machine, const TGameSetting& setting, int compass);

    int Compass() const { return compass_; }
    int DirX() const { return dirX_; }
    int DirY() const { return dirY_; }
    int Extent() const { return extent_; }

    // Fan positions and stacking order; no animation.
    void Layout();
    // The box holds the hand's cards in the hand's order, face down, laid out.
    // The human's TrumpCard stays.
    void SetHand(const THand& hand);
    // Lays the hand open for everyone, cards overlapping by a fifth where the
    // fan would leave gaps, and animates it.
    void Spread();

  private:
    int compass_;
    int dirX_;
    int dirY_;
    int extent_;
};

// The human's hand at the bottom of the table. Clicks on its cards, and on
// TrumpCard wherever it lies, reach OnHandCardClick.
class THumanHandBox : public THandBox {
  public:
    // Becomes the receiver of the machine's OnCardClick.
    THumanHandBox(TDXMachine& machine, const TGameSetting& setting);

    TCardNo TrumpCard = 0;  // clickable although not in the box; 0 = none
    std::function<void(TCardNo)> OnHandCardClick;

    void Clear() override;
    // A hand grown past eight cards is laid out again at once.
    void AddItem(const TCardBoxItem& source) override;

    // Items 1..7 face up, placed at once; the box holds at least seven.
    void RevealFirstSeven();
    // A raised card stands 20 pixels above the row. Both animate even when the
    // card already stands where asked.
    void RaiseCard(TCardNo card);
    void LowerCard(TCardNo card);
    void LowerAll();

    // The machine's click, passed on when it hit one of the human's cards.
    void CardClick(TCardNo card);
};

// A computer player's hand: seat 2 down the left edge, seat 3 along the top.
class TCompHandBox : public THandBox {
  public:
    TCompHandBox(TDXMachine& machine, const TGameSetting& setting, int compass)
        : THandBox(machine, setting, compass) {}
};

}  // namespace zolvar
