/*
 * Picks the word for the next doubling, holding counts outside the table to its ends.
 */
#include "cards/gameflek.h"

namespace zolvar {

const char* FlekWord(int gameFleks) {
    static const char* const words[] = {"Flek!", "Re!", "Tutti!", "Boty!", "Kalhoty!", "Výš!"};
    if (gameFleks <= 0) return words[0];
    if (gameFleks >= 5) return words[5];
    return words[gameFleks];
}

}  // namespace zolvar
