#pragma once

// Card sets as the solver's search reads them, shared by its files.

#include <bit>
#include <limits>

#include "cards/card.h"
#include "cards/cardmask.h"

namespace zolvar::solverbits {

inline constexpr int Infinity = std::numeric_limits<int>::max() / 2;

// Set bits without a library call where the build targets no such instruction.
inline constexpr int CountCards(TCardMask m) {
    m = m - ((m >> 1) & 0x55555555u);
    m = (m & 0x33333333u) + ((m >> 2) & 0x33333333u);
    m = (m + (m >> 4)) & 0x0F0F0F0Fu;
    return static_cast<int>((m * 0x01010101u) >> 24);
}

// The suit 1..4 of a card 1..32, without the division of signed numbers.
inline constexpr int SuitOf(TCardNo card) {
    return static_cast<int>(static_cast<unsigned>(card - 1) >> 3) + 1;
}

inline constexpr int PointsOf(TCardMask cards) {
    // Tens and aces: rank positions 4 and 8.
    return 10 * CountCards(cards & 0x88888888u);
}

inline constexpr TCardMask SuitMask(int suit) {
    return TCardMask{0xFF} << (8 * (suit - 1));
}

inline constexpr TCardNo CardOfBit(TCardMask bit) {
    return std::countr_zero(bit) + 1;
}

// A hand in the trump-game order within each suit (seven low, ace high): the
// ten moves above the king.
inline constexpr TCardMask TrumpOrder(TCardMask m) {
    return (m & 0x87878787u) | ((m & 0x70707070u) >> 1) | ((m & 0x08080808u) << 3);
}

inline constexpr int SeatAt(int leader, int pos) {
    return (leader - 1 + pos) % SeatCount + 1;
}

}  // namespace zolvar::solverbits
