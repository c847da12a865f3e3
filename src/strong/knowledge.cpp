#include "strong/knowledge.h"

#include <bit>

#include "cards/legalmoves.h"

namespace zolvar {

namespace {

constexpr int HandCards = 10;

// Cards of one seat as a memory that holds nothing else.
void HoldOnly(TCardMemory& memory, int seat, TCardMask cards) {
    memory.Clear();
    for (TCardNo c = 1; c <= CardCount; ++c) {
        if (cards & CardBit(c)) memory.Remember(c, seat, stInHand);
    }
}

// The cards laid so far, in playing order.
struct TPlayLog {
    int Count = 0;
    std::array<TTrickEntry, 3 * TTricks::MaxTricks> Plays{};

    explicit TPlayLog(const TTricks& tricks) {
        for (int n = 1; n <= tricks.Count && n <= TTricks::MaxTricks; ++n) {
            const TTrick& t = *tricks.Trick(n);
            for (int k = 1; k <= t.Count && k <= 3; ++k) Plays[Count++] = t.Entries[k];
        }
    }

    // What the seat laid from play `from` on.
    TCardMask LaidFrom(int from, int seat) const {
        TCardMask m = 0;
        for (int i = from; i < Count; ++i) {
            if (Plays[i].Compass == seat) m |= CardBit(Plays[i].Card);
        }
        return m;
    }
};

}  // namespace

// Every card another seat laid was legal for the hand it held then: its
// hand now, the cards it laid later and the card itself. A card still
// unseen that would have made the play illegal beside the cards sure to be
// in that hand was not there, and cannot be now. The legal moves themselves
// say which: the suit it did not follow, the trumps it did not lay, the
// cards of the suit that would have beaten, the ober it would have had to
// lay before the king, the trumps beside an announced seven it gave up.
TSeatKnowledge KnowledgeOf(int seat, const TCardMemory& memory, const TTricks& tricks,
                           const TGameMode& mode, int trumpSuit, int declarer) {
    TSeatKnowledge k;
    k.Seat = seat;
    for (int c = 1; c <= SeatCount; ++c) k.HandSize[c] = HandCards;
    for (TCardNo c = 1; c <= CardCount; ++c) {
        const TCardMemo& m = memory[c];
        if (m.State == stUnknown) {
            k.Unseen |= CardBit(c);
        } else if (m.State == stInHand && m.Owner >= 1 && m.Owner <= SeatCount) {
            k.Known[m.Owner] |= CardBit(c);
        } else if (m.State == stInTalon) {
            k.TalonKnown |= CardBit(c);
        }
    }
    if (seat >= 1 && seat <= SeatCount) k.Excluded[seat] = k.Unseen;

    const bool trumpGame = mode.IsTrumpGame();
    if (trumpGame) {
        // A ten or an ace never goes to the talon of a trump game.
        for (int suit = 1; suit <= SuitCount; ++suit) {
            k.TalonExcluded |= CardBit(MakeCard(suit, rkTen)) | CardBit(MakeCard(suit, rkAce));
        }
        k.TalonExcluded &= k.Unseen;
    }

    const TPlayLog log(tricks);
    TTricks before;
    TCardMemory probe;
    TLegalMoves legal;
    for (int i = 0; i < log.Count; ++i) {
        const TTrickEntry play = log.Plays[i];
        const int p = play.Compass;
        if (p < 1 || p > SeatCount) continue;
        --k.HandSize[p];
        if (p != seat) {
            // An ober laid with the king beside it shows the king to all: a
            // king still unseen was not there.
            if (trumpGame && CardRank(play.Card) == rkOber) {
                k.Excluded[p] |= CardBit(play.Card + 1) & k.Unseen;
            }
            const TCardMask sure = CardBit(play.Card) | log.LaidFrom(i + 1, p) | k.Known[p];
            HoldOnly(probe, p, sure);
            legal.Compass = p;
            for (TCardMask rest = k.Unseen & ~k.Excluded[p]; rest != 0; rest &= rest - 1) {
                const TCardNo y = std::countr_zero(rest) + 1;
                probe.Remember(y, p, stInHand);
                legal.Compute(probe, mode, before, declarer, trumpSuit);
                if (!legal.Contains(play.Card)) k.Excluded[p] |= CardBit(y);
                probe.Remember(y, 0, stUnknown);
            }
        }
        before.Add(play.Card, p);
    }
    return k;
}

}  // namespace zolvar
