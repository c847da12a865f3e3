// The talon a computer declarer lays: the one of the estimate that ran last,
// mended in a trump game where that estimate could not serve.

#include "bidding/player.h"

namespace zolvar {

// In a trump game the estimate may leave a slot empty (no allowed way of
// laying two cards, e.g. six small trumps with only tens and aces beside
// them) or name the trump card, which lies face up and goes back to the
// hand when play starts. Such a slot gets the weakest card that may be laid.
TTalonCards TPlayer::TalonChoice(const TGameMode& mode, TCardNo trumpCard) const {
    if (planned_.Mode == mode.GetMode() && HoldsCard(planned_.Cards[1]) &&
        HoldsCard(planned_.Cards[2])) {
        return planned_.Cards;
    }
    TTalonCards cards = Est->Talon;
    if (!mode.IsTrumpGame()) return cards;
    for (int i = 1; i <= 2; ++i) {
        if (cards[i] == 0 || cards[i] == trumpCard) {
            cards[i] = 0;
            cards[i] = WeakestDiscard(trumpCard, cards);
        }
    }
    return cards;
}

// By trump-game strength, then the lower suit; never a ten, an ace, the
// trump card or a card already chosen; the seven of trumps (which may win
// the last trick) only when nothing else is left.
TCardNo TPlayer::WeakestDiscard(TCardNo trumpCard, const TTalonCards& chosen) const {
    const TCardNo trumpSeven = trumpCard != 0 ? MakeCard(CardSuit(trumpCard), rkSeven) : 0;
    auto mayLay = [&](TCardNo c) {
        return HoldsCard(c) && !IsTenOrAce(c) && c != trumpCard && c != chosen[1] && c != chosen[2];
    };
    TCardNo weakest = 0;
    for (TCardNo c = 1; c <= CardCount; ++c) {
        if (c == trumpSeven || !mayLay(c)) continue;
        if (weakest == 0 || TrumpPower(CardRank(c)) < TrumpPower(CardRank(weakest))) weakest = c;
    }
    if (weakest == 0 && trumpSeven != 0 && mayLay(trumpSeven)) weakest = trumpSeven;
    return weakest;
}

TTalonCards TPlayer::ChooseTalon(const TGameMode& mode, TCardNo trumpCard) {
    const TTalonCards cards = TalonChoice(mode, trumpCard);
    TalonRankSum = 0;
    for (int i = 1; i <= 2; ++i) {
        if (cards[i] == 0) continue;
        Hand.Remove(cards[i]);
        Memory[cards[i]].State = stInTalon;
        TalonRankSum += CardRank(cards[i]);
    }
    return cards;
}

}  // namespace zolvar
