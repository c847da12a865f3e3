/*
 * Keeps the laid-aside cards packed from slot 1: removing the first moves the second down.
 */
#include "cards/talon.h"

namespace zolvar {

void TTalon::Clear() {
    Count = 0;
    Cards.fill(0);
}

void TTalon::Add(TCardNo card) {
    ++Count;
    Cards[Count] = card;
}

void TTalon::Remove(TCardNo card) {
    --Count;
    if (Cards[1] == card) Cards[1] = Cards[2];
    Cards[2] = 0;
}

}  // namespace zolvar
