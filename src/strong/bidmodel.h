#pragma once

#include <array>
#include <vector>

#include "bidding/player.h"
#include "cards/gameflek.h"
#include "cards/gamemode.h"

namespace zolvar {

// The three seats by compass, slot 0 unused.
using TSeatRefs = std::array<TPlayer*, 4>;

// How the questions before play came out.
struct TBidOutcome {
    TGameMode Mode;
    TGameFlek Flek;
    bool Skipped = false;  // a trump game settled without play
    int TakesDurch = 0;    // the seat that took a betl over for durch; 0 none
};

// The flek rounds of a trump game as the controller asks them, every seat
// answering with its own decisions; mode is the game the declarer announced.
TBidOutcome RunGoodRounds(const TSeatRefs& seats, int declarer, TCardNo trumpCard,
                          const TGameMode& mode);
// The same from the answer of turn on, which left the questions open.
TBidOutcome ContinueGoodRounds(const TSeatRefs& seats, int declarer, TCardNo trumpCard,
                               TBidOutcome out, int turn);
// How many answers before play the seats (as seated for the questions)
// would not have given, the seat self's own left out: each defender's "Dobrá"
// to the game, then the flek rounds' steps in turn. game: the trump game,
// with or without the counter-announcements the steps made.
int MissedGoodAnswers(const TSeatRefs& seats, int declarer, TCardNo trumpCard,
                      const TGameMode& game, int self, const std::vector<TFlekStep>& steps);

// As ChooseTalon lays it: out of the hand, remembered in the talon.
void LayTalonOf(TPlayer& seat, TCardMask talon);

// The seats as the questions before a trump game's play find them: each
// dealt its cards (the hatter his twelve, hands[declarer]), the hatter
// without the trump card shown and with his talon laid.
void SeatForQuestions(const TSeatRefs& seats, const std::array<TCardMask, 4>& hands, int declarer,
                      TCardNo trumpCard, TCardMask talon);

// The flek rounds of a betl or durch; a round stops at a seat that takes a
// betl over, whose durch then has rounds of its own.
TBidOutcome RunBadRounds(const TSeatRefs& seats, int declarer, const TGameMode& mode);
// The same from the answer of turn on, which left the questions open.
TBidOutcome ContinueBadRounds(const TSeatRefs& seats, int declarer, TBidOutcome out, int turn);

}  // namespace zolvar
