#pragma once

#include <array>

#include "cards/card.h"
#include "cards/cardmask.h"
#include "cards/gamemode.h"
#include "money/bill.h"

namespace zolvar {

// Two talon cards, slots 1..2.
using TTalonCards = std::array<TCardNo, 3>;

// The talon's cards as a mask; an empty slot adds nothing.
inline TCardMask TalonMask(const TTalonCards& talon) {
    TCardMask mask = 0;
    for (std::size_t i = 1; i <= 2; ++i) {
        if (talon[i] != 0) mask |= CardBit(talon[i]);
    }
    return mask;
}

// What a hatter announces and lays to the talon.
struct TStrongBid {
    TModeCode Mode = gmGame;
    bool Pay = false;
    TTalonCards Talon{};
};

// What the hatter knows as it chooses: its twelve cards, the trump card
// among them, and the prices.
struct TBidSituation {
    int Hatter = 0;
    TCardMask Hand = 0;
    TCardNo TrumpCard = 0;
    TBillPrices Prices;
};

// What the hatter knows as it chooses its trump card: the seven cards dealt
// first, and the prices.
struct TTrumpSituation {
    int Hatter = 0;
    TCardMask Seen = 0;
    TBillPrices Prices;
};

}  // namespace zolvar
