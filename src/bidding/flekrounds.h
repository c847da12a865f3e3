#pragma once

#include "bidding/player.h"
#include "cards/gameflek.h"
#include "cards/gamemode.h"

namespace zolvar {

// The rules of the flek rounds, one seat's turn at a time. A round runs from
// the first defender to the declarer; within it each track (game, seven) can
// be doubled once; a round without a doubling ends the questions.

struct TFlekTurn {
    bool CanFlekGame = false;
    bool CanFlekSeven = false;
};

// Opens the seat's turn in a trump game: a new round at the first defender
// and at the declarer, whose turns count the rounds; what it may double.
TFlekTurn BeginGoodTurn(TGameFlek& flek, int turn, int declarer);
// Applies the seat's answers, counter-announcements included; true when the
// questions are over.
bool ApplyGoodAnswer(TGameFlek& flek, TGameMode& mode, int turn, int declarer,
                     const TFlekAnswer& answer);
// A plain game or a seven nobody doubled enough is settled without play.
bool SkipsPlay(const TGameMode& mode, const TGameFlek& flek);

// The same for a betl or durch: whether the seat may double.
bool BeginBadTurn(TGameFlek& flek, int turn, int declarer);
// True when the questions are over; a take-over is the caller's to apply.
bool ApplyBadAnswer(TGameFlek& flek, int turn, int declarer, const TFlekBadAnswer& answer);

}  // namespace zolvar
