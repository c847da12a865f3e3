#pragma once

#include <array>

#include "cards/card.h"
#include "cards/cardmask.h"
#include "cards/gamemode.h"
#include "cards/trick.h"
#include "money/bill.h"

namespace zolvar {

// The marriages the bill counts for a hand held as the play began: 40 for the
// trump suit's, 20 for each other (trump 0: none is the trump's).
inline TBillSeat MarriagesIn(TCardMask hand, int trump) {
    TBillSeat seat;
    for (int suit = 1; suit <= SuitCount; ++suit) {
        const TCardMask pair = CardBit(MakeCard(suit, rkOber)) | CardBit(MakeCard(suit, rkKing));
        if ((hand & pair) != pair) continue;
        if (suit == trump) {
            seat.HasTrumpMarriage = true;
            seat.Marriages += 40;
        } else {
            seat.Marriages += 20;
        }
    }
    return seat;
}

// What stays fixed while a hand is played: the game with its
// counter-announcements and doublings, and what the bill reads besides the
// tricks.
struct TSolverGame {
    TGameMode Mode;
    int Trump = 0;     // suit 1..4 of the trump card; read only in trump games
    int Declarer = 0;  // 1..3
    int GameFleks = 0;
    int SevenFleks = 0;
    TBillPrices Prices;
    std::array<TBillSeat, 4> Seats{};  // by compass, slot 0 unused
};

// A position of the card play with every card open.
struct TSolverPosition {
    TSolverGame Game;
    std::array<TCardMask, 4> Hands{};  // by compass, slot 0 unused
    // The tricks so far, finished ones with their winners, and the trick in
    // progress.
    TTricks Tricks;
    int Turn = 0;  // the seat to lay
};

}  // namespace zolvar
