/*
 * Records the cards laid in a hand, trick by trick, and answers questions about them. TTricks::Add
 * decides which trick takes a card; the winner arrives separately through SetWinner, and
 * CardPoints depends on it having been set.
 */
#include "cards/trick.h"

namespace zolvar {

void TTrick::Clear() {
    Count = 0;
    Entries.fill({});
    Winner = 0;
}

void TTrick::Add(TCardNo card, int compass) {
    ++Count;
    Entries[Count] = {card, compass};
}

int TTrick::TensAndAces() const {
    int n = 0;
    for (int k = 1; k <= Count; ++k) {
        if (IsTenOrAce(Entries[k].Card)) ++n;
    }
    return n;
}

TCardNo TTrick::CardOf(int compass) const {
    TCardNo card = 0;
    for (int k = 1; k <= Count; ++k) {
        if (Entries[k].Compass == compass) card = Entries[k].Card;
    }
    return card;
}

void TTricks::Clear() {
    for (auto& t : tricks_) t.Clear();
    Count = 0;
    Position = 1;
}

void TTricks::Add(TCardNo card, int compass) {
    if (Count == 0) Count = 1;
    // A full trick stays current until the next card arrives, so its winner can still be set as
    // trick 0.
    if (tricks_[Count].Count == 3) ++Count;
    // Runs 1, 2, 3 and back to 1, so after the third card it shows that a new trick opens.
    Position = Position % 3 + 1;
    tricks_[Count].Add(card, compass);
}

TTrick* TTricks::Trick(int n) {
    // Before the first card 0 resolves to slot 0, which the range test turns into nullptr.
    const int i = Resolve(n);
    return i >= 1 && i <= MaxTricks ? &tricks_[i] : nullptr;
}

const TTrick* TTricks::Trick(int n) const {
    const int i = Resolve(n);
    return i >= 1 && i <= MaxTricks ? &tricks_[i] : nullptr;
}

TTrickEntry TTricks::GetEntry(int k, int n) const {
    const TTrick* t = Trick(n);
    return t ? t->GetEntry(k) : TTrickEntry{};
}

int TTricks::WinnerOf(int n) const {
    const TTrick* t = Trick(n);
    return t ? t->Winner : 0;
}

void TTricks::SetWinner(int n, int compass) {
    if (TTrick* t = Trick(n)) t->Winner = compass;
}

int TTricks::PositionOf(int compass, int n) const {
    const TTrick* t = Trick(n);
    if (!t) return 0;
    for (int k = 1; k <= t->Count; ++k) {
        if (t->Entries[k].Compass == compass) return k;
    }
    return 0;
}

int TTricks::CardPoints(int compass) const {
    int points = 0;
    for (int n = 1; n <= Count; ++n) {
        const TTrick& t = tricks_[n];
        if (t.Winner != compass) continue;
        points += 10 * t.TensAndAces();
        // The last trick is worth 10 more: won with one ace and one ten, it brings 2 * 10 + 10 =
        // 30.
        if (n == MaxTricks) points += 10;
    }
    return points;
}

}  // namespace zolvar
