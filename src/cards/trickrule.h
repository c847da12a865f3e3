#pragma once

#include "cards/card.h"
#include "cards/gamemode.h"
#include "cards/trick.h"

namespace zolvar {

// Of two cards laid to one trick (winning the earlier), the one that takes
// it: the later card only when it beats the earlier. In a trump game a
// higher card of the suit or a trump beats; in betl and durch only a
// higher card code of the same suit.
TCardNo BetterCard(bool trumpGame, int trumpSuit, TCardNo winning, TCardNo card);

inline TCardNo BetterCard(const TGameMode& mode, int trumpSuit, TCardNo winning, TCardNo card) {
    return BetterCard(mode.IsTrumpGame(), trumpSuit, winning, card);
}

// The seat that takes the trick so far; 0 for a trick without cards.
int TrickWinner(const TTrick& trick, const TGameMode& mode, int trumpSuit);

}  // namespace zolvar
