/*
 * Counts a seat's cards of one suit by testing each rank with Holds.
 */
#include "cards/cardmemory.h"

namespace zolvar {

int TCardMemory::CountIn(int seat, int suit) const {
    int n = 0;
    for (int rank = 1; rank <= RankCount; ++rank) {
        if (Holds(seat, MakeCard(suit, rank))) ++n;
    }
    return n;
}

}  // namespace zolvar
