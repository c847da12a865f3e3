#pragma once

#include <cstdint>

#include "cards/card.h"

namespace zolvar {

// A set of cards: bit card - 1.
using TCardMask = std::uint32_t;

constexpr TCardMask CardBit(TCardNo card) {
    return TCardMask{1} << (card - 1);
}

}  // namespace zolvar
