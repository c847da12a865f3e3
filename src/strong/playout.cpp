/*
 * Simulates the table with standard players. PlayOn lays card after card through LayCard until the
 * hand ends, while the other functions deal twelve cards to one seat and ask what it would
 * announce or choose. The seats passed in are changed: hands and memories move on with the play,
 * and each question resets the hatter, so the caller must seat the deal again before playing it
 * out.
 */
#include "strong/playout.h"

#include <algorithm>
#include <array>

#include "brains/brain.h"

namespace zolvar {

void LayCard(const TSeatRefs& seats, const TGameMode& mode, int turn, TCardNo card) {
    TPlayer& seat = *seats[static_cast<std::size_t>(turn)];
    // Asked while the ober is still in the hand; card + 1 is the king of its suit.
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
        TCardNo card = first;
        // The given card serves one pass only; from then on the 0 makes each seat choose for
        // itself.
        first = 0;
        if (card == 0) card = seat.ChooseCard(mode, shown, tricks, flek, declarer);
        if (card == 0) break;
        LayCard(seats, mode, turn, card);
        tricks.Add(card, turn);
        // Until the third card closes the trick, the turn just passes to the next seat; afterwards
        // the winner leads.
        if (tricks.Position != 1) {
            turn = NextCompass(turn);
            continue;
        }
        TTrick& trick = tricks.Current();
        trick.Winner = judge.TrickWinner(trick);
        turn = trick.Winner;
        // A betl is lost once the declarer takes a trick, a durch once he fails to take one.
        if ((mode.Betl && trick.Winner == declarer) || (mode.Durch && trick.Winner != declarer)) {
            ++tricks.Count;
            return true;
        }
        if (tricks.Count >= TTricks::MaxTricks) break;
    }
    // Also reached when a seat has no card to lay, so false says only that no betl or durch was
    // caught.
    return false;
}

THatterFit HatterFit(TPlayer& hatter, TCardMask twelve, TCardNo trumpCard, TModeCode mode,
                     TCardMask talon) {
    hatter.Reset();
    for (TCardNo c = 1; c <= CardCount; ++c) {
        if ((twelve & CardBit(c)) != 0) hatter.ReceiveCard(c);
    }
    const TStrongBid bid = hatter.StandardBid(TGameMode{}, trumpCard);
    const TCardMask laid = TalonMask(bid.Talon);
    // The talon fits only when both cards match; one in common counts as a miss.
    return {bid.Mode == mode, laid == talon, laid};
}

double TrumpChoiceOdds(TPlayer& hatter, TCardMask twelve, TCardNo trumpCard,
                       std::mt19937_64& generator) {
    constexpr int Orders = 8;
    constexpr double Floor = 0.25;  // a person may choose as no standard hatter would
    std::array<TCardNo, 12> cards{};
    std::size_t n = 0;
    for (TCardNo c = 1; c <= CardCount && n < cards.size(); ++c) {
        if ((twelve & CardBit(c)) != 0) cards[n++] = c;
    }
    int hits = 0;
    for (int k = 0; k < Orders; ++k) {
        // The choice may depend on the order the cards come in, so every round deals them afresh.
        std::shuffle(cards.begin(), cards.begin() + static_cast<std::ptrdiff_t>(n), generator);
        hatter.Reset();
        for (std::size_t i = 0; i < n; ++i) hatter.ReceiveCard(cards[i]);
        if (hatter.ChooseTrump() == trumpCard) ++hits;
    }
    // No hits give 0.25 / 8.25, about 0.03, and eight hits give exactly 1.
    return (hits + Floor) / (Orders + Floor);
}

// Draws a single order, so repeated calls with the same twelve may differ as the generator moves
// on.
TCardNo DealtTrump(TPlayer& hatter, TCardMask twelve, std::mt19937_64& generator) {
    std::array<TCardNo, 12> cards{};
    std::size_t n = 0;
    for (TCardNo c = 1; c <= CardCount && n < cards.size(); ++c) {
        if ((twelve & CardBit(c)) != 0) cards[n++] = c;
    }
    std::shuffle(cards.begin(), cards.begin() + static_cast<std::ptrdiff_t>(n), generator);
    hatter.Reset();
    for (std::size_t i = 0; i < n; ++i) hatter.ReceiveCard(cards[i]);
    return hatter.ChooseTrump();
}

}  // namespace zolvar
