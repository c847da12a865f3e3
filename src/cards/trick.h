#pragma once

#include <array>

#include "cards/card.h"

namespace zolvar {

struct TTrickEntry {
    TCardNo Card = 0;
    int Compass = 0;
};

// Up to three cards laid in turn; Winner is set by the controller once the
// trick is complete.
struct TTrick {
    int Count = 0;
    std::array<TTrickEntry, 4> Entries{};  // slot 0 unused
    int Winner = 0;

    void Clear();
    void Add(TCardNo card, int compass);
    TTrickEntry GetEntry(int k) const { return Entries[k]; }
    int TensAndAces() const;
    TCardNo CardOf(int compass) const;
};

// The ten tricks of a hand. A trick number of 0 means the current trick.
class TTricks {
  public:
    static constexpr int MaxTricks = 10;

    TTricks() { Clear(); }

    int Count = 0;     // the trick last laid to; 0 before the first card
    int Position = 1;  // place 1..3 the next card takes; 1 opens a new trick

    void Clear();
    void Add(TCardNo card, int compass);

    // nullptr for trick 0 while no card has been laid.
    TTrick* Trick(int n);
    const TTrick* Trick(int n) const;
    TTrickEntry GetEntry(int k, int n) const;
    int WinnerOf(int n) const;
    void SetWinner(int n, int compass);
    TTrick& Current() { return tricks_[Count]; }
    const TTrick& Current() const { return tricks_[Count]; }
    int PositionOf(int compass, int n) const;
    int TrickNumber() const { return Position == 1 ? Count + 1 : Count; }
    int CardPoints(int compass) const;

  private:
    int Resolve(int n) const { return n == 0 ? Count : n; }

    // Slot 0 unused. Slot 11 stays empty: a betl or durch lost early moves
    // Count on to the trick after it, which may be the eleventh.
    std::array<TTrick, MaxTricks + 2> tricks_{};
};

}  // namespace zolvar
