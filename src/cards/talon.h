#pragma once

#include <array>

#include "cards/card.h"

namespace zolvar {

// The two cards laid aside by the declarer.
struct TTalon {
    int Count = 0;
    std::array<TCardNo, 3> Cards{};  // slot 0 unused

    void Clear();
    void Add(TCardNo card);
    void Remove(TCardNo card);
    bool Contains(TCardNo card) const { return Cards[1] == card || Cards[2] == card; }
    TCardNo Get(int i) const { return Cards[i]; }
};

}  // namespace zolvar
