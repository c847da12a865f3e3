/*
 * Keeps a hand as a list without gaps, and turns it into text or a bit set. Sort and MaskOf read
 * slots 1..Count only, so they rely on Remove closing the gap it makes.
 */
#include "cards/hand.h"

#include <utility>

namespace zolvar {

void THand::Clear() {
    Count = 0;
    Cards.fill(0);
}

// Scans all twelve slots, not just Count, and returns the last match or 0. Searching for 0 finds
// an empty slot, which is why Contains rules it out first.
int THand::IndexOf(TCardNo card) const {
    int found = 0;
    for (int i = 1; i <= Capacity; ++i) {
        if (Cards[i] == card) found = i;
    }
    return found;
}

void THand::Add(TCardNo card) {
    ++Count;
    Cards[Count] = card;
}

void THand::Remove(TCardNo card) {
    const int i = IndexOf(card);
    if (i == 0) return;
    Cards[i] = 0;
    --Count;
    Compact();
}

void THand::Compact() {
    int to = 1;
    for (int from = 1; from <= Capacity; ++from) {
        // to never runs ahead of from, so no card is overwritten before it has been moved.
        if (Cards[from] > 0) Cards[to++] = Cards[from];
    }
    for (; to <= Capacity; ++to) Cards[to] = 0;
}

void THand::Swap(int i, int j) {
    std::swap(Cards[i], Cards[j]);
}

void THand::Sort(bool descending, bool byValue) {
    auto key = [&](TCardNo card) {
        int s = byValue ? CardRank(card) : TrumpPower(CardRank(card));
        // Reverses the order inside a suit only: strength 8 becomes 1 and 1 becomes 8, while the
        // suits stay in order 1..4.
        if (descending) s = 9 - s;
        return (CardSuit(card) - 1) * 8 + s;
    };
    for (int i = 1; i < Count; ++i) {
        for (int j = i + 1; j <= Count; ++j) {
            if (key(Cards[i]) > key(Cards[j])) Swap(i, j);
        }
    }
}

std::string HandToStr(const THand& hand) {
    std::string text;
    for (int suit = 1; suit <= SuitCount; ++suit) {
        for (int rank = 1; rank <= RankCount; ++rank) {
            const TCardNo card = MakeCard(suit, rank);
            if (hand.Contains(card)) {
                text += CardToStr(card);
                text += "  ";
            }
        }
        text += "\r\n";
    }
    return text;
}

TCardMask MaskOf(const THand& hand) {
    TCardMask mask = 0;
    for (int i = 1; i <= hand.Count; ++i) mask |= CardBit(hand.Get(i));
    return mask;
}

}  // namespace zolvar
