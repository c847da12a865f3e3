#pragma once

#include <array>

#include "cards/cardmemory.h"
#include "cards/gamemode.h"
#include "cards/trick.h"
#include "solver/solvergame.h"

namespace zolvar {

// What one seat knows, during the card play, of where the cards are.
struct TSeatKnowledge {
    int Seat = 0;
    std::array<TCardMask, 4> Known{};     // by compass: cards known to be in that hand now
    TCardMask TalonKnown = 0;             // talon cards the seat knows
    TCardMask TalonExcluded = 0;          // cards the talon cannot hold
    std::array<int, 4> HandSize{};        // by compass: cards held now
    int TalonSize = 2;                    // cards in the talon
    std::array<TCardMask, 4> Excluded{};  // by compass: cards that hand cannot hold
    TCardMask Unseen = 0;                 // cards whose place the seat does not know
};

// The seat's knowledge from its card memory (its hand, the talon it laid or
// took, the trump card, a king shown with a marriage ober, the cards played)
// and the tricks so far (every void a seat showed, every card it could not
// beat with, every king it cannot hold since it laid the ober alone).
TSeatKnowledge KnowledgeOf(int seat, const TCardMemory& memory, const TTricks& tricks,
                           const TGameMode& mode, int trumpSuit, int declarer);

}  // namespace zolvar
