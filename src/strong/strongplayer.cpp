/*
 * Turns what a seat sees into the inputs of the strong level's decisions: the cards laid, the
 * knowledge of the other hands and a seed for chance. The seed is built from the view alone, so
 * ChooseRandom repeats its card when the same situation returns. The player object itself only
 * keeps the solver and the recorded times.
 */
#include "strong/strongplayer.h"

#include "cards/legalmoves.h"
#include "strong/knowledge.h"
#include "strong/seedmix.h"

namespace zolvar {

namespace {

TLegalMoves LegalOf(const TSeatView& view) {
    TLegalMoves moves(view.Seat);
    moves.Compute(*view.Memory, view.Mode, *view.Tricks, view.Declarer, view.Trump);
    return moves;
}

}  // namespace

TCardMask LaidBy(const TTricks& tricks, int seat) {
    TCardMask laid = 0;
    for (int n = 1; n <= tricks.Count; ++n) {
        const TTrick& trick = *tricks.Trick(n);
        for (int k = 1; k <= trick.Count; ++k) {
            if (trick.Entries[k].Compass == seat) laid |= CardBit(trick.Entries[k].Card);
        }
    }
    return laid;
}

TSeatKnowledge ViewKnowledge(const TSeatView& view) {
    TSeatKnowledge knowledge =
        KnowledgeOf(view.Seat, *view.Memory, *view.Tricks, view.Mode, view.Trump, view.Declarer);
    // Everybody saw the trump card go to the declarer.
    if (view.TrumpCard != 0 && (knowledge.Unseen & CardBit(view.TrumpCard)) != 0) {
        // The card moves from one set to the other, so it is never both unseen and known. If it is
        // not among the unseen, nothing changes.
        knowledge.Unseen &= ~CardBit(view.TrumpCard);
        knowledge.Known[static_cast<std::size_t>(view.Declarer)] |= CardBit(view.TrumpCard);
    }
    return knowledge;
}

std::uint64_t SituationSeed(const TSeatView& view) {
    std::uint64_t seed = MixSeed(static_cast<std::uint64_t>(view.Seat));
    for (TCardNo c = 1; c <= CardCount; ++c) {
        if (view.Memory->Holds(view.Seat, c)) seed = MixSeed(seed ^ static_cast<std::uint64_t>(c));
    }
    const TTricks& tricks = *view.Tricks;
    for (int n = 1; n <= tricks.Count; ++n) {
        const TTrick& trick = *tricks.Trick(n);
        for (int k = 1; k <= trick.Count; ++k) {
            const TTrickEntry e = trick.Entries[k];
            // The shift binds tighter than the xor, so only the card's number is shifted. Compass
            // is below 4, which keeps each pair distinct: card 5 from seat 2 gives 22, shifted
            // 5632.
            seed = MixSeed(seed ^ static_cast<std::uint64_t>(e.Card * 4 + e.Compass) << 8);
        }
    }
    return seed;
}

TStrongPlayer::TStrongPlayer() : solver_(18) {}

void TStrongPlayer::RecordSince(std::chrono::steady_clock::time_point start) {
    if (!RecordTimes) return;
    DecisionMs.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
}

TCardNo TStrongPlayer::ChooseRandom(const TSeatView& view) {
    const TLegalMoves moves = LegalOf(view);
    // The distribution below needs at least one move, as its range starts at 1.
    if (moves.Count == 0) return 0;
    std::mt19937_64 generator(SituationSeed(view));
    std::uniform_int_distribution<int> pick(1, moves.Count);
    return moves.Get(pick(generator));
}

}  // namespace zolvar
