#pragma once

// Builds a seat's view of a hand from short texts: its own cards, the talon
// it knows, and the tricks played so far ("1:17 2:1A 3:18 ..." as seat:card in
// playing order; complete tricks get their winner).

#include <sstream>
#include <stdexcept>
#include <string>

#include "cards/cardmemory.h"
#include "cards/gameflek.h"
#include "cards/gamemode.h"
#include "cards/trick.h"
#include "cards/trickrule.h"
#include "support/cardtext.h"

namespace zolvar::test {

struct TPosition {
    TPosition(int seat, TModeCode modeCode, int trumpSuit, int declarer)
        : Seat(seat), Trump(trumpSuit), Declarer(declarer) {
        Mode.SetMode(modeCode);
    }

    int Seat;
    int Trump;
    int Declarer;
    TGameMode Mode;
    TGameFlek Flek;
    TTricks Tricks;
    TCardMemory Memory;

    TPosition& Hand(const std::string& cards) {
        for (TCardNo c : Cards(cards)) Memory.Remember(c, Seat, stInHand);
        return *this;
    }

    // Cards another seat is known to hold (a shown king, say).
    TPosition& Known(int owner, const std::string& cards) {
        for (TCardNo c : Cards(cards)) Memory.Remember(c, owner, stInHand);
        return *this;
    }

    TPosition& Talon(int owner, const std::string& cards) {
        for (TCardNo c : Cards(cards)) Memory.Remember(c, owner, stInTalon);
        return *this;
    }

    // Cards the seat laid to a talon that another seat then took for a bad
    // game: its own by the record, in nobody's hand it knows.
    TPosition& TalonTaken(const std::string& cards) {
        for (TCardNo c : Cards(cards)) Memory.Remember(c, Seat, stUnknown);
        return *this;
    }

    TPosition& Played(const std::string& plays) {
        std::istringstream in(plays);
        for (std::string p; in >> p;) {
            if (p.size() != 4 || p[1] != ':') throw std::invalid_argument("bad play: " + p);
            const int seat = p[0] - '0';
            const TCardNo card = Card(p.substr(2));
            Tricks.Add(card, seat);
            Memory.Remember(card, seat, stInTrick);
            if (Tricks.Current().Count == 3) {
                Tricks.SetWinner(0, TrickWinner(Tricks.Current(), Mode, Trump));
            }
        }
        return *this;
    }
};

}  // namespace zolvar::test
