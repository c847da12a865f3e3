#pragma once

#include <vector>

#include "cards/card.h"
#include "cards/cardmemory.h"
#include "cards/gameflek.h"
#include "cards/gamemode.h"
#include "money/bill.h"

namespace zolvar {

// A seat's answer in a trump game's flek round.
struct TFlekAnswer {
    bool HundredAgainst = false;
    bool SevenAgainst = false;
    bool FlekSeven = false;
    bool FlekGame = false;

    bool operator==(const TFlekAnswer&) const = default;
};

// A seat's answer in a betl's or durch's flek round.
struct TFlekBadAnswer {
    bool TakeDurch = false;
    bool Flek = false;

    bool operator==(const TFlekBadAnswer&) const = default;
};

// One answer given in a trump game's flek rounds.
struct TFlekStep {
    int Turn = 0;
    TFlekAnswer Answer;
};

// What a seat knows as it answers in a trump game's flek rounds.
struct TFlekSituation {
    int Seat = 0;
    TCardMemory Memory;  // its cards; a declarer's talon too
    TGameMode Mode;      // as it stands, counter-announcements included
    TCardNo TrumpCard = 0;
    int Declarer = 0;
    TGameFlek Flek;  // as the seat's turn opened it
    bool CanFlekGame = false;
    bool CanFlekSeven = false;
    std::vector<TFlekStep> Steps;  // the answers before this one, in order
    TBillPrices Prices;
};

// One answer given in a betl's or durch's flek rounds.
struct TFlekBadStep {
    int Turn = 0;
    TFlekBadAnswer Answer;
};

// What a seat knows as it answers in a betl's or durch's flek rounds.
struct TFlekBadSituation {
    int Seat = 0;
    TCardMemory Memory;  // its cards; a declarer's talon too
    TGameMode Mode;
    int Declarer = 0;
    // The hatter announced the game himself: nobody said "Špatná" or took
    // it over, and nobody saw his trump card.
    bool HattersOwn = false;
    TGameFlek Flek;  // as the seat's turn opened it
    bool CanFlek = false;
    std::vector<TFlekBadStep> Steps;  // the answers before this one, in order
    TBillPrices Prices;
};

}  // namespace zolvar
