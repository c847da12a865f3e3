/*
 * Decides which card wins a trick by comparing cards in the order they were laid. TrickWinner
 * carries the better card forward through BetterCard, so an unfinished trick yields its winner so
 * far.
 */
#include "cards/trickrule.h"

namespace zolvar {

TCardNo BetterCard(bool trumpGame, int trumpSuit, TCardNo winning, TCardNo card) {
    const bool sameSuit = CardSuit(winning) == CardSuit(card);
    if (trumpGame) {
        if (sameSuit) {
            return TrumpPower(CardRank(card)) > TrumpPower(CardRank(winning)) ? card : winning;
        }
        // The suits differ here, so a trump card beats a plain one, and a trump already winning
        // cannot lose to this card.
        return CardSuit(card) == trumpSuit ? card : winning;
    }
    // Without trumps, a card of another suit never wins, and the higher card number decides within
    // the suit.
    return sameSuit && card > winning ? card : winning;
}

int TrickWinner(const TTrick& trick, const TGameMode& mode, int trumpSuit) {
    if (trick.Count == 0) return 0;
    if (trick.Count == 1) return trick.Entries[1].Compass;
    const bool trumpGame = mode.IsTrumpGame();
    const TTrickEntry& first = trick.Entries[1];
    const TTrickEntry& second = trick.Entries[2];
    TCardNo w = BetterCard(trumpGame, trumpSuit, first.Card, second.Card);
    int winner = w == second.Card ? second.Compass : first.Compass;
    if (trick.Count == 3) {
        const TTrickEntry& third = trick.Entries[3];
        if (BetterCard(trumpGame, trumpSuit, w, third.Card) == third.Card) winner = third.Compass;
    }
    return winner;
}

}  // namespace zolvar
