/*
 * Runs the turns of the flek rounds and decides when the questions stop and whether the hand is
 * played at all. A turn is a pair of calls: the Begin function says what the seat may double, the
 * matching Apply function books its answer, and both must see the same TGameFlek. Each round has
 * two halves, the defenders' and the declarer's. The InRound flags collect doublings within a
 * half, and at its end they become the Open flags that let the other side answer.
 */
#include "bidding/flekrounds.h"

namespace zolvar {

namespace {

// True for the second defender and for the declarer, the last seats of the two halves.
bool RoundEnds(int turn, int declarer) {
    return NextCompass(turn) == declarer || turn == declarer;
}

}  // namespace

TFlekTurn BeginGoodTurn(TGameFlek& flek, int turn, int declarer) {
    if (turn == NextCompass(declarer) || turn == declarer) {
        flek.GameFlekedInRound = false;
        flek.SevenFlekedInRound = false;
    }
    // Read after the flags are cleared, so a new half starts with its full rights, while the
    // second defender loses a track his partner has just doubled.
    const TFlekTurn may{flek.GameOpen && !flek.GameFlekedInRound,
                        flek.SevenOpen && !flek.SevenFlekedInRound};
    if (turn == declarer) ++flek.Round;
    return may;
}

bool ApplyGoodAnswer(TGameFlek& flek, TGameMode& mode, int turn, int declarer,
                     const TFlekAnswer& answer) {
    flek.GameFlekedInRound = flek.GameFlekedInRound || answer.FlekGame || answer.HundredAgainst;
    flek.SevenFlekedInRound = flek.SevenFlekedInRound || answer.FlekSeven || answer.SevenAgainst;
    // The count rises only on a doubling, and the seat is noted only when it reaches 1, so later
    // redoublings keep the first name.
    if (answer.FlekGame && ++flek.GameFleks == 1) flek.GameFlekFirst = turn;
    if (answer.FlekSeven && ++flek.SevenFleks == 1) flek.SevenFlekFirst = turn;
    if (answer.SevenAgainst) {
        mode.SevenAgainst = true;
        mode.SevenAgainstCompass = turn;
        // The counter-announcement replaces the declarer's seven and starts its count from zero.
        // The InRound flag set above stays, so the other side still gets its turn to double.
        mode.Seven = false;
        flek.SevenFleks = 0;
    }
    if (answer.HundredAgainst) {
        mode.HundredAgainst = true;
        mode.Hundred = false;
        flek.GameFleks = 0;
    }
    if (!RoundEnds(turn, declarer)) return false;
    // If the defenders doubled only the game, GameOpen stays true and SevenOpen turns false: the
    // declarer may answer the game alone, and his silence ends the questions.
    flek.GameOpen = flek.GameFlekedInRound;
    flek.SevenOpen = flek.SevenFlekedInRound;
    return !flek.GameOpen && !flek.SevenOpen;
}

bool SkipsPlay(const TGameMode& mode, const TGameFlek& flek) {
    const TModeCode code = mode.GetMode();
    return !mode.SevenAgainst && !mode.HundredAgainst &&
           ((code == gmGame && flek.GameFleks == 0 && flek.SevenFleks == 0) ||
            (code == gm7 && flek.GameFleks <= 1 && flek.SevenFleks == 0));
}

bool BeginBadTurn(TGameFlek& flek, int turn, int declarer) {
    if (turn == NextCompass(declarer) || turn == declarer) flek.GameFlekedInRound = false;
    const bool canFlek = flek.GameOpen && !flek.GameFlekedInRound;
    if (turn == declarer) ++flek.Round;
    return canFlek;
}

bool ApplyBadAnswer(TGameFlek& flek, int turn, int declarer, const TFlekBadAnswer& answer) {
    flek.GameFlekedInRound = flek.GameFlekedInRound || answer.Flek;
    if (answer.Flek && ++flek.GameFleks == 1) flek.GameFlekFirst = turn;
    // A take-over leaves before the track is closed, since the flek state of this game no longer
    // decides anything.
    if (answer.TakeDurch || !RoundEnds(turn, declarer)) return false;
    flek.GameOpen = flek.GameFlekedInRound;
    return !flek.GameOpen;
}

}  // namespace zolvar
