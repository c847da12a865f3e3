/*
 * Plays a hand to its end without a table, asking each seat for its card and telling all seats
 * what was laid. LayCard must run before the trick is judged and the turn moves on, because the
 * next choice rests on the updated memories.
 */
#include "bidding/playout.h"

#include "brains/brain.h"

namespace zolvar {

void LayCard(const TSeatRefs& seats, const TGameMode& mode, int turn, TCardNo card) {
    TPlayer& seat = *seats[static_cast<std::size_t>(turn)];
    // Tested before the ober leaves the hand, since HoldsMarriage needs both cards still held. The
    // king has the next card number, and everybody now knows who has it.
    if (mode.IsTrumpGame() && CardRank(card) == rkOber && seat.HoldsMarriage(CardSuit(card))) {
        for (TPlayer* s : seats) {
            if (s != nullptr) s->Remember(card + 1, turn, stInHand);
        }
    }
    seat.Hand.Remove(card);
    for (TPlayer* s : seats) {
        if (s != nullptr) s->Remember(card, turn, stInTrick);
    }
}

bool PlayOn(const TSeatRefs& seats, const TGameMode& mode, TCardNo trumpCard, const TGameFlek& flek,
            int declarer, TTricks& tricks, int turn, TCardNo first, TRandom& random) {
    TBrain judge(0, random);
    judge.SetGame(mode, mode.IsTrumpGame() ? CardSuit(trumpCard) : 0);
    const TCardNo shown = mode.IsTrumpGame() ? trumpCard : 0;
    for (int n = 0; n < 3 * TTricks::MaxTricks; ++n) {
        TPlayer& seat = *seats[static_cast<std::size_t>(turn)];
        // The given card serves the first move only; 0 leaves that to the seat as well.
        TCardNo card = first;
        first = 0;
        if (card == 0) card = seat.ChooseStandardCard(mode, shown, tricks, flek, declarer);
        if (card == 0) break;
        LayCard(seats, mode, turn, card);
        tricks.Add(card, turn);
        // Position back at 1 after an Add means the trick is full.
        if (tricks.Position != 1) {
            turn = NextCompass(turn);
            continue;
        }
        TTrick& trick = tricks.Current();
        trick.Winner = judge.TrickWinner(trick);
        turn = trick.Winner;
        // One trick settles it: a betl is caught when its declarer wins one, a durch when he loses
        // one.
        if ((mode.Betl && trick.Winner == declarer) || (mode.Durch && trick.Winner != declarer)) {
            ++tricks.Count;
            return true;
        }
        if (tricks.Count >= TTricks::MaxTricks) break;
    }
    return false;
}

}  // namespace zolvar
