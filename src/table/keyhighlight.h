#pragma once

#include <vector>

#include "cards/card.h"
#include "table/dxmachine.h"

namespace zolvar {

// The keyboard's highlight over the cards the person may choose now. It is on
// from the first key until the mouse is pressed on the table, and it shows
// only while there is a card to choose; the drawing machine draws it round
// its card, so that it moves with the card.
class TKeyHighlight {
  public:
    // Becomes the receiver of the machine's OnMouseDown.
    explicit TKeyHighlight(TDXMachine& machine);
    TKeyHighlight(const TKeyHighlight&) = delete;
    TKeyHighlight& operator=(const TKeyHighlight&) = delete;

    // The cards a click acts on now, in the order the arrows visit them.
    // While on, the highlight stays on its card when that is among them, else
    // it goes to the one nearest the place where it was.
    void SetChoices(std::vector<TCardNo> cards);
    const std::vector<TCardNo>& Choices() const { return choices_; }

    // On the first choice, or the one nearest where it was last.
    void SwitchOn();
    // An arrow: moves the highlight by step choices (-1 to the left, 1 to
    // the right), stopping at either end; the first key only switches it on.
    void Move(int step);
    // Off until the next key: the person uses the mouse.
    void SwitchOff();
    // A new hand: the highlight comes back on the first choice.
    void Forget();

    bool On() const { return on_; }
    // The card under the highlight; 0 while none shows.
    TCardNo Card() const { return card_; }

  private:
    double PlaceOf(TCardNo card) const;
    TCardNo Nearest() const;
    void Show(TCardNo card);
    // While on: stays on its card while that is a choice, else the nearest.
    void Follow();

    TDXMachine& machine_;
    std::vector<TCardNo> choices_;
    bool on_ = false;
    TCardNo card_ = 0;
    bool placed_ = false;  // place_ holds where the highlight was last
    double place_ = 0;
};

}  // namespace zolvar
