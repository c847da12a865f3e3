#pragma once

#include <random>

#include "cards/card.h"
#include "cards/gameflek.h"
#include "cards/gamemode.h"
#include "cards/trick.h"
#include "common/random.h"
#include "strong/bidmodel.h"

namespace zolvar {

// The seat on turn lays card: out of its hand, remembered by every seat, and
// in a trump game an ober with its king shows the king.
void LayCard(const TSeatRefs& seats, const TGameMode& mode, int turn, TCardNo card);

// Plays the hand on from tricks with every seat's standard card, turn to lay
// next; first, when not 0, is the card turn lays instead of its own choice.
// Every seat remembers each card laid and a king shown with its marriage
// ober. True when the declarer of a betl or durch was caught, which ends the
// hand there; tricks then counts the trick that caught him.
bool PlayOn(const TSeatRefs& seats, const TGameMode& mode, TCardNo trumpCard, const TGameFlek& flek,
            int declarer, TTricks& tricks, int turn, TCardNo first, TRandom& random);

// Whether a standard hatter with the twelve cards (the trump card among
// them) would have announced the game mode and laid the talon. The seat is
// dealt the twelve for it.
struct THatterFit {
    bool Game = true;
    bool Talon = true;
    TCardMask Laid = 0;  // the talon he would lay
};
THatterFit HatterFit(TPlayer& hatter, TCardMask twelve, TCardNo trumpCard, TModeCode mode,
                     TCardMask talon);

// How likely a standard hatter with the twelve cards, dealt in an order not
// known, chooses trumpCard: the share of Orders random orders in which he
// does, never quite 0. The seat is dealt the twelve for it.
double TrumpChoiceOdds(TPlayer& hatter, TCardMask twelve, TCardNo trumpCard,
                       std::mt19937_64& generator);

// The trump card a standard hatter with the twelve cards chooses when they
// come in a random order. The seat is dealt the twelve for it.
TCardNo DealtTrump(TPlayer& hatter, TCardMask twelve, std::mt19937_64& generator);

}  // namespace zolvar
