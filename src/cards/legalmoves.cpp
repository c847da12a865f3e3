/*
 * Works out which held cards a seat may lay to the current trick. Compute empties the list,
 * chooses the card to answer and lets RespondTo add the candidates, then in a trump game strikes
 * out cards that must wait. The test for the seven reads FollowSuit, so the candidates must be
 * added before it runs.
 */
#include "cards/legalmoves.h"

#include "cards/trickrule.h"

namespace zolvar {

// Bundles the inputs of one Compute call for the helpers. It refers to the caller's memory and
// does not outlive the call.
struct TLegalMoves::TContext {
    const TCardMemory& Memory;
    int Seat;
    bool TrumpGame;
    int Trump;

    bool Holds(TCardNo card) const { return Memory.Holds(Seat, card); }
};

void TLegalMoves::Clear() {
    Count = 0;
    Moves.fill(0);
    BeatCard = 0;
    FollowSuit = 0;
}

void TLegalMoves::Add(TCardNo card) {
    if (Count >= 12) return;
    Moves[++Count] = card;
}

void TLegalMoves::Remove(TCardNo card) {
    for (int i = 1; i <= Count; ++i) {
        if (Moves[i] != card) continue;
        for (int j = i; j < Count; ++j) Moves[j] = Moves[j + 1];
        Moves[Count] = 0;
        --Count;
        return;
    }
}

bool TLegalMoves::Contains(TCardNo card) const {
    for (int i = 1; i <= Count; ++i) {
        if (Moves[i] == card) return true;
    }
    return false;
}

TCardNo TLegalMoves::NextHigherHeld(const TContext& ctx, TCardNo card) const {
    const int suit = CardSuit(card);
    const int strength = CardStrength(card, ctx.TrumpGame);
    TCardNo best = 0;
    // Starts one above the number of ranks so that the first stronger card held is accepted; later
    // ones must be weaker than the best so far.
    int bestStrength = RankCount + 1;
    for (int rank = 1; rank <= RankCount; ++rank) {
        const TCardNo c = MakeCard(suit, rank);
        const int s = CardStrength(c, ctx.TrumpGame);
        if (s > strength && s < bestStrength && ctx.Holds(c)) {
            best = c;
            bestStrength = s;
        }
    }
    return best;
}

void TLegalMoves::AddHigher(const TContext& ctx, TCardNo card) {
    // Each card found becomes the next lower bound, so the cards are added weakest first and the
    // loop ends when nothing stronger is held.
    for (TCardNo c = NextHigherHeld(ctx, card); c != 0; c = NextHigherHeld(ctx, c)) Add(c);
}

void TLegalMoves::AddSuit(const TContext& ctx, int suit) {
    for (int rank = 1; rank <= RankCount; ++rank) {
        const TCardNo c = MakeCard(suit, rank);
        if (ctx.Holds(c)) Add(c);
    }
}

void TLegalMoves::AddAll(const TContext& ctx) {
    for (TCardNo c = 1; c <= CardCount; ++c) {
        if (ctx.Holds(c)) Add(c);
    }
}

// The cases run from the strictest duty to none: beat the card, follow its suit, trump it, lay
// anything. BeatCard is set only in the first case, and FollowSuit stays 0 only in the last.
void TLegalMoves::RespondTo(const TContext& ctx, TCardNo card) {
    const int suit = CardSuit(card);
    if (NextHigherHeld(ctx, card) > 0) {
        AddHigher(ctx, card);
        BeatCard = card;
        FollowSuit = suit;
    } else if (ctx.Memory.HasSuit(ctx.Seat, suit)) {
        AddSuit(ctx, suit);
        FollowSuit = suit;
    } else if (ctx.TrumpGame && suit != ctx.Trump && ctx.Memory.HasSuit(ctx.Seat, ctx.Trump)) {
        AddSuit(ctx, ctx.Trump);
        FollowSuit = ctx.Trump;
    } else {
        AddAll(ctx);
    }
}

void TLegalMoves::Compute(const TCardMemory& memory, const TGameMode& mode, const TTricks& tricks,
                          int declarerCompass, int trumpSuit) {
    Clear();
    const TContext ctx{memory, Compass, mode.IsTrumpGame(), trumpSuit};

    if (tricks.Position == 2) {
        RespondTo(ctx, tricks.Current().Entries[1].Card);
    } else if (tricks.Position == 3) {
        const TCardNo first = tricks.Current().Entries[1].Card;
        const TCardNo second = tricks.Current().Entries[2].Card;
        const int led = CardSuit(first);
        if (led == CardSuit(second)) {
            RespondTo(ctx, BetterCard(ctx.TrumpGame, trumpSuit, first, second));
        } else if (ctx.TrumpGame && CardSuit(second) == trumpSuit) {
            // The second seat trumped: follow without beating, else over-trump.
            if (memory.HasSuit(Compass, led)) {
                AddSuit(ctx, led);
                FollowSuit = led;
            } else {
                RespondTo(ctx, second);
            }
        } else {
            // The second card neither followed nor trumped, so the first is still the one to beat.
            RespondTo(ctx, first);
        }
    } else {
        AddAll(ctx);
    }

    if (!ctx.TrumpGame) return;

    // A seat holding ober and king may lay the ober (the marriage) but not
    // the king first.
    for (int suit = 1; suit <= SuitCount; ++suit) {
        const TCardNo ober = MakeCard(suit, rkOber);
        const TCardNo king = MakeCard(suit, rkKing);
        // Tests the allowed cards, not the hand: a king allowed without its ober stays.
        if (Contains(ober) && Contains(king)) Remove(king);
    }

    // An announced seven stays in hand while other trumps remain, and alone
    // it may not be led before the last trick.
    const bool keepsSeven = (Compass == declarerCompass && mode.Seven) ||
                            (Compass == mode.SevenAgainstCompass && mode.SevenAgainst);
    if (keepsSeven && memory.HoldsSeven(Compass, trumpSuit)) {
        const int trumps = memory.CountIn(Compass, trumpSuit);
        // A seat holding the seven can always answer with a trump, so FollowSuit is 0 here only
        // when it leads. Count then still names the previous trick: 8 before the ninth, where a
        // lone seven is removed, and 9 before the tenth, where it stays.
        if (trumps > 1 || (FollowSuit == 0 && tricks.Count < 9)) {
            Remove(MakeCard(trumpSuit, rkSeven));
        }
    }
}

}  // namespace zolvar
