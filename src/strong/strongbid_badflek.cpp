// The strong level's answers in the flek rounds of a betl.

#include <bit>
#include <cmath>
#include <random>

#include "bidding/flekrounds.h"
#include "strong/answerplayout.h"
#include "strong/playout.h"
#include "strong/rolloutplayer.h"
#include "strong/seedmix.h"
#include "strong/strongbid.h"
#include "strong/strongplayer.h"

namespace zolvar {

namespace {

// The standard answer, and beside it the other doubling: a flek where it
// gives none, none where it doubles. Beyond a flek and a "Re" it doubles
// only where the standard answer does, as in a trump game; a take-over
// stays the standard one's.
std::vector<TFlekBadAnswer> FlekBadCandidates(const TFlekBadSituation& s,
                                              const TFlekBadAnswer& standard) {
    constexpr int OwnDoublings = 2;
    std::vector<TFlekBadAnswer> all{standard};
    if (!s.CanFlek || standard.TakeDurch) return all;
    if (standard.Flek) {
        all.push_back({});
    } else if (s.Flek.GameFleks < OwnDoublings) {
        all.push_back({.Flek = true});
    }
    return all;
}

}  // namespace

TSeatView FlekBadView(const TFlekBadSituation& s, const TTricks& none) {
    TSeatView view;
    view.Seat = s.Seat;
    view.Memory = &s.Memory;
    view.Tricks = &none;
    view.Mode = s.Mode;
    view.Declarer = s.Declarer;
    view.Prices = s.Prices;
    return view;
}

void TStrongBidder::AnsweringBad(const TFlekBadSituation& s) {
    hatter_ = s.Declarer;
    self_ = s.Seat;
    trumpCard_ = 0;
    trump_ = 0;
    prices_ = s.Prices;
}

void TStrongBidder::SeatBad(const TSampledDeal& deal, bool estimate) {
    for (int seat = 1; seat <= SeatCount; ++seat) {
        if (seat != hatter_) Seat(seat, deal.Hands[static_cast<std::size_t>(seat)]);
    }
    TPlayer& declarer = *refs_[static_cast<std::size_t>(hatter_)];
    Seat(hatter_, deal.Hands[static_cast<std::size_t>(hatter_)] | deal.Talon);
    // The estimate behind the announcement: a betl's first lead is its.
    if (estimate) declarer.ChooseBadGame(TGameMode{});
    LayTalonOf(declarer, deal.Talon);
}

double TStrongBidder::FlekBadWeight(const TFlekBadSituation& s, TSampledDeal& deal,
                                    std::mt19937_64& orders, bool& fits) {
    AnsweringBad(s);
    const int declarer = s.Declarer;
    fits = true;
    if (s.Seat != declarer) {
        // He chose a trump card from the seven cards dealt him first, then
        // announced the game on all twelve and laid the talon it leaves.
        TPlayer& hatter = *refs_[static_cast<std::size_t>(declarer)];
        const TCardMask twelve = deal.Hands[static_cast<std::size_t>(declarer)] | deal.Talon;
        const TCardNo trumpCard = DealtTrump(hatter, twelve, orders);
        Seat(declarer, twelve);
        const TStrongBid bid = hatter.StandardBid(TGameMode{}, trumpCard);
        fits = bid.Mode == s.Mode.GetMode();
        if (!fits) return TRolloutPlayer::GameMiss;
        if (std::popcount(TalonMask(bid.Talon)) != 2) return TRolloutPlayer::Miss;
        // Nothing the seat saw tells the talon from his hand.
        deal.Talon = TalonMask(bid.Talon);
        deal.Hands[static_cast<std::size_t>(declarer)] = twelve & ~deal.Talon;
    }
    SeatBad(deal, false);
    // The rounds again from the start, the others answering as standard.
    int misses = 0;
    TGameFlek flek;
    int turn = declarer;
    for (const TFlekBadStep& step : s.Steps) {
        turn = NextCompass(turn);
        if (turn != step.Turn) break;
        const bool canFlek = BeginBadTurn(flek, turn, declarer);
        if (turn != s.Seat) {
            const TFlekBadAnswer answer = refs_[static_cast<std::size_t>(turn)]->AnswerFlekBad(
                s.Mode, declarer, canFlek, flek);
            if (!(answer == step.Answer)) ++misses;
        }
        ApplyBadAnswer(flek, turn, declarer, step.Answer);
    }
    return std::pow(TRolloutPlayer::Miss, misses);
}

double TStrongBidder::FlekBadOutcome(const TFlekBadSituation& s, const TSampledDeal& deal,
                                     const TFlekBadAnswer& answer) {
    const int declarer = s.Declarer;
    SeatBad(deal, true);
    TBidOutcome out;
    out.Mode = s.Mode;
    out.Flek = s.Flek;
    if (!ApplyBadAnswer(out.Flek, s.Seat, declarer, answer))
        out = ContinueBadRounds(refs_, declarer, out, s.Seat);
    return BadPlay(declarer, out, deal.Talon);
}

TFlekBadAnswer TStrongBidder::ChooseFlekBad(const TFlekBadSituation& s,
                                            const TFlekBadAnswer& standard, int sampleLimit,
                                            const std::atomic<bool>* stop) {
    const std::vector<TFlekBadAnswer> candidates = FlekBadCandidates(s, standard);
    // A durch measured worse answered so: the hatter's are rarely caught.
    if (candidates.size() <= 1 || !s.HattersOwn || !s.Mode.Betl) return standard;
    AnsweringBad(s);
    const TTricks none;
    const TSeatView view = FlekBadView(s, none);
    const TDealSampler sampler(ViewKnowledge(view));
    if (sampler.Count() == 0) return standard;
    std::uint64_t seed = MixSeed(SituationSeed(view) ^ 0xBAD);
    for (const TFlekBadStep& step : s.Steps) {
        const TFlekBadAnswer& a = step.Answer;
        seed = MixSeed(seed ^ static_cast<std::uint64_t>(a.Flek + 2 * a.TakeDurch));
    }
    std::mt19937_64 generator(seed);
    std::mt19937_64 orders(MixSeed(seed));
    random_.Seed(seed);
    int samples = FlekSamples;
    if (sampleLimit > 0) samples = std::min(samples, sampleLimit);

    TWeighedDeals weighed;
    if (!WeighDeals(
            sampler, samples * BadPool, generator, stop,
            [&](TSampledDeal& d, bool& fits) { return FlekBadWeight(s, d, orders, fits); },
            weighed)) {
        return standard;
    }
    // Too few deals fit the game to say much of the declarer's cards.
    if (weighed.Fitting * FewFitting < samples) return standard;
    const auto chosen = AnswerByPlayOut(
        weighed.Deals, weighed.Fit, samples, candidates.size(), Sure, generator, stop,
        [&](const TSampledDeal& d, std::size_t c) { return FlekBadOutcome(s, d, candidates[c]); });
    return chosen ? candidates[*chosen] : standard;
}

}  // namespace zolvar
