// The keyboard at the table: which cards the highlight visits, and what the
// keys do.

#include "game/game.h"

namespace zolvar {

TLegalMoves TGame::HumanMoves() const {
    TLegalMoves moves(HumanCompass);
    moves.Compute(human_->Memory, mode_, tricks_, declarer_->Compass, TrumpSuit());
    return moves;
}

// What HumanCardClick and the steps it calls would act on.
std::vector<TCardNo> TGame::HumanChoices() const {
    std::vector<TCardNo> cards;
    if (!HumanClickEnabled()) return cards;
    const THumanHandBox& box = table_.HumanHandBox;
    const auto fromHand = [&](auto acts) {
        for (int i = 1; i <= box.Count(); ++i) {
            if (acts(box.Item(i).Card)) cards.push_back(box.Item(i).Card);
        }
    };
    switch (state_) {
        case gsSelectTrump:
            if (hatter_ == HumanCompass) fromHand([](TCardNo) { return true; });
            break;
        case gsTrumpSelected:
        case gsTalonForBad:
        case gsTalonForGood:
            fromHand([this](TCardNo card) { return TalonClickActs(card); });
            if (box.TrumpCard != 0 && box.IndexOf(box.TrumpCard) == 0 &&
                TalonClickActs(box.TrumpCard)) {
                cards.push_back(box.TrumpCard);
            }
            break;
        case gsPlay:
            if (turn_ == HumanCompass) {
                const TLegalMoves moves = HumanMoves();
                fromHand([&moves](TCardNo card) { return moves.Contains(card); });
            }
            break;
        default:
            break;
    }
    return cards;
}

void TGame::OfferChoices() {
    table_.Highlight.SetChoices(HumanChoices());
}

void TGame::TableKey(TTableKey key) {
    // Offered afresh: the keys act on what a click would act on now.
    OfferChoices();
    TKeyHighlight& highlight = table_.Highlight;
    switch (key) {
        case kyLeft:
            highlight.Move(-1);
            break;
        case kyRight:
            highlight.Move(1);
            break;
        case kyChoose:
            if (highlight.Card() != 0) {
                // The way the drawing machine passes a click on.
                table_.HumanHandBox.CardClick(highlight.Card());
                break;
            }
            highlight.SwitchOn();
            if (highlight.Choices().empty() && ButtonReady()) HumanButtonClick();
            break;
    }
}

}  // namespace zolvar
