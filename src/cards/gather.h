#pragma once

#include <array>

#include "cards/hand.h"
#include "cards/pack.h"
#include "cards/talon.h"
#include "cards/trick.h"

namespace zolvar {

// Gathers the cards of a finished hand back into the empty pack in a fixed
// order: from the seat after the hatter round the table, each seat's won
// tricks (entries 3, 2, 1) then its hand from the last slot; the talon
// (slot 2, then 1); then any card still missing. Should a card come back
// twice, the pack is put in random order. hands is indexed by seat 1..3.
// Returns true when a duplicate was found.
bool GatherPack(TPack& pack, const TTricks& tricks, const std::array<const THand*, 4>& hands,
                const TTalon& talon, int hatter);

}  // namespace zolvar
