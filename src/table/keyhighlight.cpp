/*
 * Keeps a mark on one of the current choices and remembers the horizontal place of the last marked
 * card, so that the mark can pass to the closest choice when its card drops out. While it is on,
 * new choices and key presses both end in Show, which alone records the place and hands a nonzero
 * card to the machine. Switching off removes the mark but keeps the place until Forget.
 */
#include "table/keyhighlight.h"

#include <algorithm>
#include <cmath>

namespace zolvar {

TKeyHighlight::TKeyHighlight(TDXMachine& machine) : machine_(machine) {
    machine.OnMouseDown = [this] { SwitchOff(); };
}

// Across the table, where the card lies or is going: a card on its way to
// the hand is measured where it will stand.
double TKeyHighlight::PlaceOf(TCardNo card) const {
    const TCardSprite& sprite = machine_.CardSprite(card);
    return sprite.Moving ? sprite.TargetX : sprite.X;
}

// A tie goes to the choice visited first.
TCardNo TKeyHighlight::Nearest() const {
    if (choices_.empty()) return 0;
    if (!placed_) return choices_.front();
    TCardNo nearest = choices_.front();
    double best = std::abs(PlaceOf(nearest) - place_);
    for (const TCardNo card : choices_) {
        const double distance = std::abs(PlaceOf(card) - place_);
        if (distance < best) {
            best = distance;
            nearest = card;
        }
    }
    return nearest;
}

void TKeyHighlight::Show(TCardNo card) {
    card_ = card;
    // Card 0 leaves the place alone, so after a spell without choices the next ones are still
    // measured from the last marked card.
    if (card != 0) {
        place_ = PlaceOf(card);
        placed_ = true;
    }
    machine_.SetMarkedCard(card);
}

void TKeyHighlight::Follow() {
    if (!on_) return;
    const bool stays = std::find(choices_.begin(), choices_.end(), card_) != choices_.end();
    Show(stays ? card_ : Nearest());
}

void TKeyHighlight::SetChoices(std::vector<TCardNo> cards) {
    choices_ = std::move(cards);
    Follow();
}

void TKeyHighlight::SwitchOn() {
    on_ = true;
    Follow();
}

void TKeyHighlight::Move(int step) {
    const auto it = std::find(choices_.begin(), choices_.end(), card_);
    if (!on_ || it == choices_.end()) {
        SwitchOn();
        return;
    }
    const auto last = static_cast<long>(choices_.size()) - 1;
    // Finding card_ means last is at least 0, as clamp requires. With three choices, index 2 and
    // step 1 give 3, clamped to 2.
    const long i = std::clamp(static_cast<long>(it - choices_.begin()) + step, 0L, last);
    Show(choices_[static_cast<std::size_t>(i)]);
}

void TKeyHighlight::SwitchOff() {
    on_ = false;
    card_ = 0;
    machine_.SetMarkedCard(0);
}

void TKeyHighlight::Forget() {
    placed_ = false;
}

}  // namespace zolvar
