#pragma once

#include <cstdint>

namespace zolvar {

// The doublings given during the questions before play.
struct TGameFlek {
    std::int32_t Round = 1;
    std::int32_t GameFleks = 0;
    std::int32_t SevenFleks = 0;
    bool GameOpen = true;
    bool SevenOpen = false;
    bool GameFlekedInRound = false;
    bool SevenFlekedInRound = false;
    std::int32_t GameFlekFirst = 0;
    std::int32_t SevenFlekFirst = 0;

    void Clear() { *this = TGameFlek{}; }
};

// The word that calls the next doubling of the game, given the doublings
// made so far: "Flek!", "Re!", "Tutti!", "Boty!", "Kalhoty!", then "Výš!".
const char* FlekWord(int gameFleks);

}  // namespace zolvar
