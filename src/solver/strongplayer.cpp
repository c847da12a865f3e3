/*
 * Turns what a seat sees into a card: the view becomes knowledge, a sampler draws deals that fit
 * it, and the solver values the moves in each deal. One position serves all deals of a decision;
 * just its hands and marriages are replaced before each solve. The values collect in gains_, a row
 * for each deal and a column for each legal card, and the best mean over the rows decides. When no
 * deal can be drawn or the search is stopped, the standard card is returned and the rows gathered
 * so far are dropped.
 */
#include "solver/strongplayer.h"

#include <algorithm>
#include <chrono>

#include "cards/legalmoves.h"
#include "solver/knowledge.h"
#include "solver/seedmix.h"

namespace zolvar {

namespace {

TLegalMoves LegalOf(const TSeatView& view) {
    TLegalMoves moves(view.Seat);
    moves.Compute(*view.Memory, view.Mode, *view.Tricks, view.Declarer, view.Trump);
    return moves;
}

// Gathers the cards a seat has already laid, an unfinished trick giving just its entries so far.
// PlaceDeal adds them to a sampled hand to get back the hand held as the play began.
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
        // The card must leave Unseen as it enters Known, since the sampler rejects knowledge that
        // has a card in two sets. The declarer's hand size stays, so one place fewer is free for
        // the draw.
        knowledge.Unseen &= ~CardBit(view.TrumpCard);
        knowledge.Known[static_cast<std::size_t>(view.Declarer)] |= CardBit(view.TrumpCard);
    }
    return knowledge;
}

// Hands and Game.Seats stay empty here; PlaceDeal has to fill them before the position is solved.
TSolverPosition PositionOf(const TSeatView& view) {
    TSolverPosition position;
    position.Game.Mode = view.Mode;
    position.Game.Trump = view.Trump;
    position.Game.Declarer = view.Declarer;
    position.Game.GameFleks = view.GameFleks;
    position.Game.SevenFleks = view.SevenFleks;
    position.Game.Prices = view.Prices;
    position.Tricks = *view.Tricks;
    position.Turn = view.Seat;
    return position;
}

// The sampled deal into the position, with the marriages the bill would
// count for the hands the seat cannot see.
void PlaceDeal(const TSeatView& view, const TSampledDeal& deal, TSolverPosition& position) {
    for (int seat = 1; seat <= SeatCount; ++seat) {
        position.Hands[seat] = deal.Hands[seat];
        // A marriage counts even after one of its cards was laid: with the king gone and the Ober
        // still in the sampled hand, the union holds both. Outside trump games 0 is passed,
        // because view.Trump has no meaning there.
        position.Game.Seats[seat] = seat == view.Seat
                                        ? view.OwnMarriages
                                        : MarriagesIn(deal.Hands[seat] | LaidBy(*view.Tricks, seat),
                                                      view.Mode.IsTrumpGame() ? view.Trump : 0);
    }
}

}  // namespace

// Each step mixes the running seed with the next item, so the order of the laid cards matters as
// well as their set.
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
            // The shift binds before the xor. Card * 4 + Compass is distinct for each pair since a
            // seat is below 4: card 5 from seat 2 gives 22, shifted to 5632. The shift also keeps
            // laid cards apart from the hand's plain 1 to 32.
            seed = MixSeed(seed ^ static_cast<std::uint64_t>(e.Card * 4 + e.Compass) << 8);
        }
    }
    return seed;
}

TStrongPlayer::TStrongPlayer() : solver_(18) {}

int TStrongPlayer::SamplesFor(int tricksLeft, int legalCards) {
    // With no real choice there is nothing to solve; Choose reads 0 as the order to answer at
    // once.
    if (legalCards <= 1) return 0;
    // Early decisions cost the most to solve; late ones are cheap, so they
    // get more deals.
    if (tricksLeft >= 8) return 40;
    if (tricksLeft >= 5) return 60;
    return 80;
}

TCardNo TStrongPlayer::ChooseRandom(const TSeatView& view) {
    const TLegalMoves moves = LegalOf(view);
    // The range 1 to 0 would be invalid for the distribution, so no legal card gives 0, which is
    // no card.
    if (moves.Count == 0) return 0;
    std::mt19937_64 generator(SituationSeed(view));
    std::uniform_int_distribution<int> pick(1, moves.Count);
    return moves.Get(pick(generator));
}

TCardNo TStrongPlayer::Choose(const TSeatView& view, TCardNo standard,
                              const std::atomic<bool>* stop) {
    const TLegalMoves moves = LegalOf(view);
    const TTricks& tricks = *view.Tricks;
    const int tricksLeft = TTricks::MaxTricks - tricks.TrickNumber() + 1;
    int samples = SamplesFor(tricksLeft, moves.Count);
    if (SampleLimit > 0) samples = std::min(samples, SampleLimit);
    // gains_ has MaxSamples rows, so this bound must hold whatever the limits above give.
    samples = std::min(samples, MaxSamples);
    if (samples == 0) return moves.Count == 1 ? moves.Get(1) : standard;

    const TDealSampler sampler(ViewKnowledge(view));
    if (sampler.Count() == 0) return standard;

    const auto start = std::chrono::steady_clock::now();
    solver_.SetStop(stop);
    TSolverPosition position = PositionOf(view);
    // The declarer wants the most money, a defender the least.
    const double sign = view.Seat == view.Declarer ? 1.0 : -1.0;
    std::mt19937_64 generator(SituationSeed(view));
    TSampledDeal deal;
    TMoveValues values;
    for (int i = 0; i < samples; ++i) {
        if (!sampler.Sample(generator, deal)) return standard;
        PlaceDeal(view, deal, position);
        solver_.SolveMoves(position, values);
        // Checked before the values are copied, so a solve that was cut short never enters the
        // means.
        if (solver_.Stopped()) return standard;
        for (int m = 1; m <= moves.Count; ++m) {
            for (int k = 0; k < values.Count; ++k) {
                // Matched by card, as the solver's list counts from 0 and need not share the order
                // of moves. For a defender a value of -20 is stored as a gain of 20, so Best can
                // look for the highest mean for either side.
                if (values.Moves[k].Card == moves.Get(m))
                    gains_[i][m] = sign * values.Moves[k].Value;
            }
        }
    }
    const TCardNo card = Best(moves, standard, samples);
    if (RecordTimes) {
        DecisionMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    return card;
}

// Needs samples above 0, which Choose ensures by returning early. With means 10, 12 and 12 the
// first loop stops at the second card, but if the third is the standard one it is returned. A
// standard card that is not among the moves has no effect.
TCardNo TStrongPlayer::Best(const TLegalMoves& moves, TCardNo standard, int samples) const {
    constexpr double Tie = 1e-9;
    const auto mean = [&](int m) {
        double sum = 0;
        for (int i = 0; i < samples; ++i) sum += gains_[i][m];
        return sum / samples;
    };
    int best = 1;
    for (int m = 2; m <= moves.Count; ++m) {
        if (mean(m) > mean(best) + Tie) best = m;
    }
    // A tie keeps the standard card.
    for (int m = 1; m <= moves.Count; ++m) {
        if (moves.Get(m) == standard && mean(m) >= mean(best) - Tie) return standard;
    }
    return moves.Get(best);
}

}  // namespace zolvar
