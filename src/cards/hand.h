#pragma once

#include <array>
#include <string>

#include "cards/card.h"
#include "cards/cardmask.h"

namespace zolvar {

// A player's cards: slots 1..Count hold cards, the slots above hold 0.
// Twelve slots: the hatter holds twelve until he has discarded the talon.
struct THand {
    static constexpr int Capacity = 12;

    explicit THand(int compass = 0) : Compass(compass) {}

    int Compass;
    int Count = 0;
    std::array<TCardNo, Capacity + 1> Cards{};  // slot 0 unused

    void Clear();
    TCardNo Get(int i) const { return Cards[i]; }
    int IndexOf(TCardNo card) const;
    bool Contains(TCardNo card) const { return card != 0 && IndexOf(card) != 0; }
    void Add(TCardNo card);
    void Remove(TCardNo card);
    void Compact();
    void Swap(int i, int j);
    // Suits in order 1..4; within a suit weakest first, or strongest first
    // when descending. byValue ranks the ten between nine and unter.
    void Sort(bool descending, bool byValue);
};

// Four lines, one per suit, each card's text followed by two blanks, CR LF.
std::string HandToStr(const THand& hand);

// The hand's cards as a set.
TCardMask MaskOf(const THand& hand);

}  // namespace zolvar
