#pragma once

#include <array>
#include <cstdint>

#include "cards/card.h"

namespace zolvar {

enum TCardState : std::int32_t {
    stUnknown = 0,  // in another seat's hand or in a talon not seen
    stInHand = 1,   // in Owner's hand
    stInTalon = 2,  // in the talon; Owner put it there
    stInTrick = 3,  // played to a trick by Owner
};

struct TCardMemo {
    std::int32_t Owner = 0;
    TCardState State = stUnknown;
};

// What one seat knows of the 32 cards, indexed by card 1..32.
struct TCardMemory {
    std::array<TCardMemo, CardCount + 1> Cards{};  // slot 0 unused

    TCardMemo& operator[](TCardNo card) { return Cards[card]; }
    const TCardMemo& operator[](TCardNo card) const { return Cards[card]; }

    void Clear() { Cards.fill({}); }
    void Remember(TCardNo card, int owner, TCardState state) { Cards[card] = {owner, state}; }

    bool Holds(int seat, TCardNo card) const {
        return Cards[card].Owner == seat && Cards[card].State == stInHand;
    }
    int CountIn(int seat, int suit) const;
    bool HasSuit(int seat, int suit) const { return CountIn(seat, suit) > 0; }
    bool HoldsSeven(int seat, int suit) const { return Holds(seat, MakeCard(suit, rkSeven)); }
};

}  // namespace zolvar
