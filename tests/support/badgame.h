#pragma once

// A betl or durch hand dealt at random and played card by card: the three
// seats' memories, the tricks with their winners, and the early end when the
// declarer takes a trick in a betl or loses one in a durch. The cards are
// chosen by the caller.

#include <array>
#include <utility>

#include "cards/cardmemory.h"
#include "cards/gameflek.h"
#include "cards/gamemode.h"
#include "cards/trick.h"
#include "cards/trickrule.h"
#include "common/random.h"
#include "support/testrandom.h"

namespace zolvar::test {

struct TBadGame {
    // Deals 12 cards to the declarer and 10 to each defender from a random
    // order (RandomBetween); the declarer lays two of his at random into the
    // talon. A defender may have doubled the game.
    TBadGame(TModeCode modeCode, int declarer) : Declarer(declarer), Turn(declarer) {
        Mode.SetMode(modeCode);
        std::array<TCardNo, CardCount> pack{};
        for (int i = 0; i < CardCount; ++i) pack[i] = i + 1;
        for (int i = CardCount - 1; i > 0; --i)
            std::swap(pack[i], pack[test::Random().Between(0, i)]);
        int next = 0;
        for (int seat = 1; seat <= SeatCount; ++seat) {
            const int count = seat == declarer ? 12 : 10;
            for (int k = 0; k < count; ++k) Memory[seat].Remember(pack[next++], seat, stInHand);
        }
        for (int k = 0; k < 2; ++k) {
            TCardNo card = 0;
            while (card == 0 || !Memory[declarer].Holds(declarer, card)) {
                card = test::Random().Between(1, CardCount);
            }
            Memory[declarer].Remember(card, declarer, stInTalon);
        }
        if (test::Random().Between(0, 2) > 0) {
            Flek.GameFleks = test::Random().Between(1, 3);
            Flek.GameFlekFirst = test::Random().Between(0, 1) ? NextCompass(declarer)
                                                              : NextCompass(NextCompass(declarer));
        }
    }

    int Declarer;
    int Turn;  // the seat to lay the next card
    TGameMode Mode;
    TGameFlek Flek;
    TTricks Tricks;
    std::array<TCardMemory, SeatCount + 1> Memory{};  // slot 0 unused

    // A card of the seat's hand at random, as the seat leads a betl's first
    // trick when its estimate names no card.
    TCardNo RandomCardOf(int seat) const {
        TCardNo card = 0;
        while (card == 0 || !Memory[seat].Holds(seat, card))
            card = test::Random().Between(1, CardCount);
        return card;
    }

    // The declarer took a trick in a betl or lost one in a durch.
    bool Decided() const {
        if (Tricks.Count == 0 || Tricks.Current().Count < 3) return false;
        const int winner = Tricks.Current().Winner;
        return Mode.Betl ? winner == Declarer : winner != Declarer;
    }

    bool Complete() const { return Tricks.Count == TTricks::MaxTricks && Tricks.Position == 1; }
    bool Over() const { return Decided() || Complete(); }

    // The seat on turn lays the card: every memory records it, a complete
    // trick gets its winner, who leads the next.
    void Lay(TCardNo card) {
        for (int seat = 1; seat <= SeatCount; ++seat) Memory[seat].Remember(card, Turn, stInTrick);
        Tricks.Add(card, Turn);
        if (Tricks.Position == 1) {
            Turn = TrickWinner(Tricks.Current(), Mode, 1);
            Tricks.SetWinner(0, Turn);
        } else {
            Turn = NextCompass(Turn);
        }
    }
};

}  // namespace zolvar::test
