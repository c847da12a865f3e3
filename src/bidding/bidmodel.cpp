// The questions before play without the table: what a seat that plans its
// game foresees of the other seats' answers.

#include "bidding/bidmodel.h"

namespace zolvar {

namespace {

// Seats answer by estimates that never repeat a doubling for ever, but a
// model must end whatever they answer.
constexpr int MaxAnswers = 60;

// Seats are numbered from 1, so the remainder is taken before the 1 is added: the last seat gives
// 0 + 1 and wraps to seat 1.
int Next(int seat) {
    return seat % SeatCount + 1;
}

}  // namespace

// The seat after the declarer answers first and the declarer last, so the defenders act as one
// side and he replies as the other. Each answer changes out.Mode and flek before the next seat is
// asked.
TBidOutcome RunGoodRounds(const TSeatRefs& seats, int declarer, TCardNo trumpCard,
                          const TGameMode& mode) {
    TBidOutcome out;
    out.Mode = mode;
    TGameFlek& flek = out.Flek;
    flek.SevenOpen = mode.Seven;
    int turn = declarer;
    for (int n = 0; n < MaxAnswers; ++n) {
        turn = Next(turn);
        // Both flags start afresh as each side begins. Between two defenders they are kept, so
        // once one has doubled the game, the other finds canFlekGame false.
        if (turn == Next(declarer) || turn == declarer) {
            flek.GameFlekedInRound = false;
            flek.SevenFlekedInRound = false;
        }
        const bool canFlekGame = flek.GameOpen && !flek.GameFlekedInRound;
        const bool canFlekSeven = flek.SevenOpen && !flek.SevenFlekedInRound;
        if (turn == declarer) ++flek.Round;
        const TFlekAnswer answer = seats[static_cast<std::size_t>(turn)]->AnswerFlek(
            out.Mode, trumpCard, canFlekSeven, canFlekGame, flek, declarer);
        // A hundred against counts as a move on the game, and a seven against as one on the seven,
        // so the other side still gets to reply.
        flek.GameFlekedInRound = flek.GameFlekedInRound || answer.FlekGame || answer.HundredAgainst;
        flek.SevenFlekedInRound =
            flek.SevenFlekedInRound || answer.FlekSeven || answer.SevenAgainst;
        if (answer.FlekGame && ++flek.GameFleks == 1) flek.GameFlekFirst = turn;
        if (answer.FlekSeven && ++flek.SevenFleks == 1) flek.SevenFlekFirst = turn;
        // This runs after the counting above, so the new announcement starts without doublings,
        // even if the same answer also gave a flek on the seven.
        if (answer.SevenAgainst) {
            out.Mode.SevenAgainst = true;
            out.Mode.SevenAgainstCompass = turn;
            out.Mode.Seven = false;
            flek.SevenFleks = 0;
        }
        if (answer.HundredAgainst) {
            out.Mode.HundredAgainst = true;
            out.Mode.Hundred = false;
            flek.GameFleks = 0;
        }
        if (Next(turn) != declarer && turn != declarer) continue;
        // Only what this side has just raised stays open. If it doubled the game and left the
        // seven alone, the other side may answer the game only.
        flek.GameOpen = flek.GameFlekedInRound;
        flek.SevenOpen = flek.SevenFlekedInRound;
        if (flek.GameOpen || flek.SevenOpen) continue;
        const TModeCode code = out.Mode.GetMode();
        out.Skipped = !out.Mode.SevenAgainst && !out.Mode.HundredAgainst &&
                      ((code == gmGame && flek.GameFleks == 0 && flek.SevenFleks == 0) ||
                       (code == gm7 && flek.GameFleks <= 1 && flek.SevenFleks == 0));
        break;
    }
    return out;
}

TBidOutcome RunBadRounds(const TSeatRefs& seats, int declarer, const TGameMode& mode) {
    TBidOutcome out;
    out.Mode = mode;
    TGameFlek& flek = out.Flek;
    int turn = declarer;
    // The turn order is that of RunGoodRounds, with a single doubling to follow.
    for (int n = 0; n < MaxAnswers; ++n) {
        turn = Next(turn);
        if (turn == Next(declarer) || turn == declarer) flek.GameFlekedInRound = false;
        const bool canFlek = flek.GameOpen && !flek.GameFlekedInRound;
        if (turn == declarer) ++flek.Round;
        const TFlekBadAnswer answer =
            seats[static_cast<std::size_t>(turn)]->AnswerFlekBad(out.Mode, declarer, canFlek, flek);
        flek.GameFlekedInRound = flek.GameFlekedInRound || answer.Flek;
        if (answer.Flek && ++flek.GameFleks == 1) flek.GameFlekFirst = turn;
        // A durch ends the questions at once, and the doublings gathered on the earlier game go
        // with it.
        if (answer.TakeDurch) {
            out.TakesDurch = turn;
            out.Mode.SetMode(gmDurch);
            flek.Clear();
            break;
        }
        if (Next(turn) != declarer && turn != declarer) continue;
        flek.GameOpen = flek.GameFlekedInRound;
        if (!flek.GameOpen) break;
    }
    return out;
}

}  // namespace zolvar
