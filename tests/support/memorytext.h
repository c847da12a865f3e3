#pragma once

// A seat's card memory written as card texts: the cards the seat holds and
// the cards that are gone (played to a trick by the next seat); every other
// card is unknown.

#include <string>

#include "cards/cardmemory.h"
#include "support/cardtext.h"

namespace zolvar::test {

inline TCardMemory MemoryOf(const std::string& held, const std::string& gone = "", int seat = 2) {
    TCardMemory memory;
    for (TCardNo c : Cards(held)) memory.Remember(c, seat, stInHand);
    for (TCardNo c : Cards(gone)) memory.Remember(c, NextCompass(seat), stInTrick);
    return memory;
}

}  // namespace zolvar::test
