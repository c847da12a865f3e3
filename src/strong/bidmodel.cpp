// The questions before play without the table: what a seat that plans its
// game foresees of the other seats' answers.

#include "strong/bidmodel.h"

#include "bidding/flekrounds.h"

namespace zolvar {

namespace {

// Seats answer by estimates that never repeat a doubling for ever, but a
// model must end whatever they answer.
constexpr int MaxAnswers = 60;

}  // namespace

// Opens the rounds with the declarer as the seat that spoke last, so the seat after him is asked
// first. The seven can be answered just when the mode announces it.
TBidOutcome RunGoodRounds(const TSeatRefs& seats, int declarer, TCardNo trumpCard,
                          const TGameMode& mode) {
    TBidOutcome out;
    out.Mode = mode;
    out.Flek.SevenOpen = mode.Seven;
    return ContinueGoodRounds(seats, declarer, trumpCard, out, declarer);
}

// Here turn is the seat that answered last; the loop moves on before it asks. The outcome is taken
// by value, so the caller can continue several times from one state. If MaxAnswers runs out first,
// Skipped keeps the value it came with.
TBidOutcome ContinueGoodRounds(const TSeatRefs& seats, int declarer, TCardNo trumpCard,
                               TBidOutcome out, int turn) {
    for (int n = 0; n < MaxAnswers; ++n) {
        turn = NextCompass(turn);
        // Must come before the question, because the seat is asked with the rights this returns.
        const TFlekTurn may = BeginGoodTurn(out.Flek, turn, declarer);
        const TFlekAnswer answer = seats[static_cast<std::size_t>(turn)]->AnswerFlek(
            out.Mode, trumpCard, may.CanFlekSeven, may.CanFlekGame, out.Flek, declarer);
        if (ApplyGoodAnswer(out.Flek, out.Mode, turn, declarer, answer)) {
            out.Skipped = SkipsPlay(out.Mode, out.Flek);
            break;
        }
    }
    return out;
}

int MissedGoodAnswers(const TSeatRefs& seats, int declarer, TCardNo trumpCard,
                      const TGameMode& game, int self, const std::vector<TFlekStep>& steps) {
    int misses = 0;
    // Both defenders let the trump game stand.
    for (int seat = 1; seat <= SeatCount; ++seat) {
        if (seat != declarer && seat != self &&
            !seats[static_cast<std::size_t>(seat)]->AnswerSuit())
            ++misses;
    }
    // The rounds again from the start, the others answering as standard;
    // the counter-announcements come with their steps.
    TGameMode mode = game;
    // The game may already carry counter-announcements from later steps. Left in, they would let a
    // seat answer to something not yet said at its turn.
    mode.SevenAgainst = false;
    mode.HundredAgainst = false;
    mode.SevenAgainstCompass = 0;
    TGameFlek flek;
    flek.SevenOpen = mode.Seven;
    int turn = declarer;
    for (const TFlekStep& step : steps) {
        turn = NextCompass(turn);
        // A step out of the seating order ends the replay; the misses counted up to there stand.
        if (turn != step.Turn) break;
        const TFlekTurn may = BeginGoodTurn(flek, turn, declarer);
        if (turn != self) {
            const TFlekAnswer answer = seats[static_cast<std::size_t>(turn)]->AnswerFlek(
                mode, trumpCard, may.CanFlekSeven, may.CanFlekGame, flek, declarer);
            if (!(answer == step.Answer)) ++misses;
        }
        // The recorded step is applied, not the seat's own answer, so one miss doesn't shift the
        // later questions onto another course. The step of self is applied too, though self is not
        // asked.
        ApplyGoodAnswer(flek, mode, turn, declarer, step.Answer);
    }
    return misses;
}

// The rank sum is built anew from the mask, so a sum from an earlier talon does not linger.
void LayTalonOf(TPlayer& seat, TCardMask talon) {
    seat.TalonRankSum = 0;
    for (TCardNo c = 1; c <= CardCount; ++c) {
        if ((talon & CardBit(c)) == 0) continue;
        seat.Hand.Remove(c);
        seat.Memory[c].State = stInTalon;
        seat.TalonRankSum += CardRank(c);
    }
}

// The hatter first receives all his cards, then loses the trump card and the talon from his hand,
// so hands[declarer] must include both. Reset comes first, since ReceiveCard adds to what the
// player holds.
void SeatForQuestions(const TSeatRefs& seats, const std::array<TCardMask, 4>& hands, int declarer,
                      TCardNo trumpCard, TCardMask talon) {
    for (int seat = 1; seat <= SeatCount; ++seat) {
        TPlayer& player = *seats[static_cast<std::size_t>(seat)];
        player.Reset();
        for (TCardNo c = 1; c <= CardCount; ++c) {
            if ((hands[static_cast<std::size_t>(seat)] & CardBit(c)) != 0) player.ReceiveCard(c);
        }
    }
    TPlayer& hatter = *seats[static_cast<std::size_t>(declarer)];
    hatter.Hand.Remove(trumpCard);
    LayTalonOf(hatter, talon);
}

TBidOutcome RunBadRounds(const TSeatRefs& seats, int declarer, const TGameMode& mode) {
    TBidOutcome out;
    out.Mode = mode;
    return ContinueBadRounds(seats, declarer, out, declarer);
}

// Works like ContinueGoodRounds, with turn again the seat that answered last.
TBidOutcome ContinueBadRounds(const TSeatRefs& seats, int declarer, TBidOutcome out, int turn) {
    for (int n = 0; n < MaxAnswers; ++n) {
        turn = NextCompass(turn);
        const bool canFlek = BeginBadTurn(out.Flek, turn, declarer);
        const TFlekBadAnswer answer = seats[static_cast<std::size_t>(turn)]->AnswerFlekBad(
            out.Mode, declarer, canFlek, out.Flek);
        const bool over = ApplyBadAnswer(out.Flek, turn, declarer, answer);
        // A takeover ends the loop whatever ApplyBadAnswer returned. The fleks given to the betl
        // are cleared, so the outcome describes a durch without doublings; its own rounds are left
        // to the caller, with TakesDurch as declarer.
        if (answer.TakeDurch) {
            out.TakesDurch = turn;
            out.Mode.SetMode(gmDurch);
            out.Flek.Clear();
            break;
        }
        if (over) break;
    }
    return out;
}

}  // namespace zolvar
