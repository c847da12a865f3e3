/*
 * Supplies the suit name tables and a card's short text form.
 */
#include "cards/card.h"

namespace zolvar {

const std::array<const char*, 5> SuitNames = {"", "Červená", "Kule", "Zelená", "Žaludy"};
const std::array<const char*, 5> SuitAdjectives = {"", "Červená", "Kulová", "Zelená", "Žaludová"};
const std::array<const char*, 5> SuitGenitives = {"", "červených", "kulí", "zelených", "žaludů"};

std::string CardToStr(TCardNo n) {
    // Card 0 would give rank 0 and read index -1 below.
    if (n == 0) return "0";
    std::string s = std::to_string(CardSuit(n));
    // Card 12 is suit 2, rank 4, so "2X".
    s += "789XJQKA"[CardRank(n) - 1];
    return s;
}

}  // namespace zolvar
