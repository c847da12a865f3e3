// The strong level's answers in a trump game's flek rounds.

#include <bit>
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

// The game as the declarer announced it, before any counter-announcement.
TGameMode Announced(TGameMode mode) {
    mode.SevenAgainst = false;
    mode.HundredAgainst = false;
    mode.SevenAgainstCompass = 0;
    return mode;
}

// Every answer the seat may give: on the game nothing, a flek or a hundred
// against; on the seven nothing, a flek or a seven against (holding the
// trump seven). Doublings stop once a counter-announcement stands, and the
// counter-announcements are the defenders' in the first round, as the
// standard answers have them. Beyond a flek and a "Re" it doubles only where
// the standard answer does: the deals it weighs cannot follow a long
// exchange of doublings, and a wrong one there costs a fortune.
std::vector<TFlekAnswer> FlekCandidates(const TFlekSituation& s, const TFlekAnswer& standard) {
    constexpr int OwnDoublings = 2;
    const TGameMode& mode = s.Mode;
    const bool countered = mode.HundredAgainst || mode.SevenAgainst;
    const bool first = s.Flek.Round == 1 && s.Seat != s.Declarer;
    const TCardNo trumpSeven = MakeCard(CardSuit(s.TrumpCard), rkSeven);
    std::vector<TFlekAnswer> game{{}};
    if (s.CanFlekGame && !countered && s.Flek.GameFleks < OwnDoublings)
        game.push_back({.FlekGame = true});
    if (first && !mode.Hundred && !mode.HundredAgainst) game.push_back({.HundredAgainst = true});
    std::vector<TFlekAnswer> seven{{}};
    if (s.CanFlekSeven && !countered && s.Flek.SevenFleks < OwnDoublings)
        seven.push_back({.FlekSeven = true});
    if (first && !mode.Seven && !mode.SevenAgainst && s.Memory.Holds(s.Seat, trumpSeven))
        seven.push_back({.SevenAgainst = true});
    std::vector<TFlekAnswer> all{standard};
    for (const TFlekAnswer& g : game) {
        for (const TFlekAnswer& v : seven) {
            TFlekAnswer a = g;
            a.FlekSeven = v.FlekSeven;
            a.SevenAgainst = v.SevenAgainst;
            if (!(a == standard)) all.push_back(a);
        }
    }
    return all;
}

// A defender asked first whether a plain game is played at all: the game
// is settled unplayed unless somebody doubles. Deviations there measured
// worse, the deals knowing too little of the declarer's strength.
bool DecidesPlay(const TFlekSituation& s) {
    const TGameMode& mode = s.Mode;
    return s.Seat != s.Declarer && mode.GetMode() == gmGame && !mode.HundredAgainst &&
           !mode.SevenAgainst && s.Flek.GameFleks == 0 && s.Flek.SevenFleks == 0;
}

}  // namespace

TSeatView FlekView(const TFlekSituation& s, const TTricks& none) {
    TSeatView view;
    view.Seat = s.Seat;
    view.Memory = &s.Memory;
    view.Tricks = &none;
    view.Mode = s.Mode;
    view.TrumpCard = s.TrumpCard;
    view.Trump = CardSuit(s.TrumpCard);
    view.Declarer = s.Declarer;
    view.Prices = s.Prices;
    return view;
}

void TStrongBidder::Answering(const TFlekSituation& s) {
    hatter_ = s.Declarer;
    self_ = s.Seat;
    trumpCard_ = s.TrumpCard;
    trump_ = CardSuit(s.TrumpCard);
    prices_ = s.Prices;
}

double TStrongBidder::FlekWeight(const TFlekSituation& s, TSampledDeal& deal, bool& fits) {
    Answering(s);
    const int declarer = s.Declarer;
    const TCardMask twelve = deal.Hands[static_cast<std::size_t>(declarer)] | deal.Talon;
    const TGameMode announced = Announced(s.Mode);
    double weight = 1;
    int misses = 0;
    fits = true;
    if (s.Seat != declarer) {
        // The game tells most of the declarer's cards: a deal in which a
        // standard hatter would announce another counts for little.
        TPlayer& hatter = *refs_[static_cast<std::size_t>(declarer)];
        Seat(declarer, twelve);
        const TStrongBid bid = hatter.StandardBid(TGameMode{}, trumpCard_);
        const TCardMask talon = TalonMask(bid.Talon);
        fits = bid.Mode == announced.GetMode();
        if (!fits || std::popcount(talon) != 2) {
            if (!fits) weight *= TRolloutPlayer::GameMiss;
            if (talon != deal.Talon) ++misses;
        } else {
            // Nothing the seat saw tells his talon from his hand: the one
            // such a hatter lays.
            deal.Talon = talon;
            deal.Hands[static_cast<std::size_t>(declarer)] = twelve & ~talon;
        }
    }
    SeatQuestions(TDeal{deal.Hands}, twelve, deal.Talon);
    misses += MissedGoodAnswers(refs_, declarer, trumpCard_, announced, s.Seat, s.Steps);
    return weight * std::pow(TRolloutPlayer::Miss, misses);
}

double TStrongBidder::FlekOutcome(const TFlekSituation& s, const TSampledDeal& deal,
                                  const TFlekAnswer& answer) {
    const int declarer = s.Declarer;
    SeatQuestions(TDeal{deal.Hands}, deal.Hands[static_cast<std::size_t>(declarer)] | deal.Talon,
                  deal.Talon);
    TBidOutcome out;
    out.Mode = s.Mode;
    out.Flek = s.Flek;
    if (ApplyGoodAnswer(out.Flek, out.Mode, s.Seat, declarer, answer)) {
        out.Skipped = SkipsPlay(out.Mode, out.Flek);
    } else {
        out = ContinueGoodRounds(refs_, declarer, trumpCard_, out, s.Seat);
    }
    if (out.Skipped) return Skipped(out.Mode, out.Flek);
    refs_[static_cast<std::size_t>(declarer)]->Hand.Add(trumpCard_);
    return PlayOut(declarer, out.Mode, out.Flek);
}

TFlekAnswer TStrongBidder::ChooseFlek(const TFlekSituation& s, const TFlekAnswer& standard,
                                      int sampleLimit, const std::atomic<bool>* stop) {
    const std::vector<TFlekAnswer> candidates = FlekCandidates(s, standard);
    if (candidates.size() <= 1 || DecidesPlay(s)) return standard;
    Answering(s);
    const TTricks none;
    const TSeatView view = FlekView(s, none);
    const TDealSampler sampler(ViewKnowledge(view));
    if (sampler.Count() == 0) return standard;
    std::uint64_t seed = SituationSeed(view);
    for (const TFlekStep& step : s.Steps) {
        const TFlekAnswer& a = step.Answer;
        seed =
            MixSeed(seed ^ static_cast<std::uint64_t>(a.FlekGame + 2 * a.FlekSeven +
                                                      4 * a.HundredAgainst + 8 * a.SevenAgainst));
    }
    std::mt19937_64 generator(seed);
    std::mt19937_64 orders(MixSeed(seed));
    random_.Seed(seed);
    int samples = FlekSamples;
    if (sampleLimit > 0) samples = std::min(samples, sampleLimit);

    // Weighs Pool times as many deals as it plays out, as the card search
    // does: few deals fit a seven or a hundred announced.
    TWeighedDeals weighed;
    const auto weigh = [&](TSampledDeal& d, bool& fits) {
        double weight = FlekWeight(s, d, fits);
        // The trump card the hatter chose tells of his trumps.
        if (s.Seat != s.Declarer) {
            weight *= TrumpChoiceOdds(*refs_[static_cast<std::size_t>(s.Declarer)],
                                      d.Hands[static_cast<std::size_t>(s.Declarer)] | d.Talon,
                                      trumpCard_, orders);
        }
        return weight;
    };
    if (!WeighDeals(sampler, samples * TRolloutPlayer::Pool, generator, stop, weigh, weighed))
        return standard;
    // Too few deals in which a standard hatter would announce this game say
    // little of the declarer's cards.
    if (weighed.Fitting * FewFitting < static_cast<int>(weighed.Deals.size())) return standard;
    // Another answer must beat the standard one by more than Sure standard
    // errors: a small lead from few deals would double on noise.
    const auto chosen = AnswerByPlayOut(
        weighed.Deals, weighed.Fit, samples, candidates.size(), Sure, generator, stop,
        [&](const TSampledDeal& d, std::size_t c) { return FlekOutcome(s, d, candidates[c]); });
    return chosen ? candidates[*chosen] : standard;
}

}  // namespace zolvar
