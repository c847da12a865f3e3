#include "strong/rolloutplayer.h"

#include <bit>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "bidding/player.h"
#include "cards/legalmoves.h"
#include "money/bill.h"
#include "solver/solvergame.h"
#include "strong/drawbyweight.h"
#include "strong/playout.h"
#include "strong/seedmix.h"

namespace zolvar {

namespace {

// The seat to lay next.
int TurnOf(const TTricks& tricks, int declarer) {
    if (tricks.Count == 0) return declarer;
    const TTrick& trick = *tricks.Trick(tricks.Count);
    if (tricks.Position == 1) return trick.Winner;
    return NextCompass(trick.Entries[trick.Count].Compass);
}

TGameFlek FlekOf(const TSeatView& view) {
    TGameFlek flek;
    flek.GameFleks = view.GameFleks;
    flek.SevenFleks = view.SevenFleks;
    return flek;
}

}  // namespace

TRolloutPlayer::TRolloutPlayer(TStrongPlayer& strong, bool deterministic) : strong_(strong) {
    random_.SetDeterministicChoice(deterministic);
    for (int seat = 1; seat <= SeatCount; ++seat) {
        seats_[static_cast<std::size_t>(seat)] = std::make_unique<TPlayer>(seat, random_);
        refs_[static_cast<std::size_t>(seat)] = seats_[static_cast<std::size_t>(seat)].get();
    }
}

TRolloutPlayer::~TRolloutPlayer() = default;

double TRolloutPlayer::BidWeight(const TSeatView& view, TSampledDeal& deal,
                                 const TSeatKnowledge* knowledge) {
    // Against a trump game, or a betl the hatter announced himself, the seat
    // knows how a standard hatter chooses his game and talon.
    const bool betl = view.Mode.Betl && view.HattersOwn;
    if (!view.Mode.IsTrumpGame() && !betl) return 1;
    // Every seat heard the answers before play.
    const double answered = std::pow(Miss, MissedAnswers(view, deal));
    if (view.Seat == view.Declarer) return answered;
    TPlayer& hatter = *refs_[static_cast<std::size_t>(view.Declarer)];
    const std::size_t declarer = static_cast<std::size_t>(view.Declarer);
    const TCardMask laid = LaidBy(*view.Tricks, view.Declarer);
    const TCardMask twelve = deal.Hands[declarer] | laid | deal.Talon;
    // Nobody saw a betl's trump card: the one he would choose from his cards
    // dealt in an order drawn.
    const TCardNo trumpCard = betl ? DealtTrump(hatter, twelve, orders_) : view.TrumpCard;
    const THatterFit fit = HatterFit(hatter, twelve, trumpCard, view.Mode.GetMode(), deal.Talon);
    if (fit.Game && !fit.Talon && knowledge != nullptr && !betl &&
        TalonMayBe(*knowledge, view.Declarer, laid, deal.Talon, fit.Laid)) {
        // Nothing the seat saw tells his talon from his hand: the one such a
        // hatter lays.
        deal.Talon = fit.Laid;
        deal.Hands[declarer] = twelve & ~laid & ~fit.Laid;
        return answered;
    }
    return answered * (fit.Game ? 1 : GameMiss) * (fit.Talon ? 1 : Miss);
}

int TRolloutPlayer::MissedAnswers(const TSeatView& view, const TSampledDeal& deal) {
    if (view.FlekSteps == nullptr || !view.Mode.IsTrumpGame()) return 0;
    // The seats as the questions found them.
    std::array<TCardMask, 4> hands{};
    for (int seat = 1; seat <= SeatCount; ++seat) {
        hands[static_cast<std::size_t>(seat)] =
            deal.Hands[static_cast<std::size_t>(seat)] | LaidBy(*view.Tricks, seat);
    }
    hands[static_cast<std::size_t>(view.Declarer)] |= deal.Talon;
    SeatForQuestions(refs_, hands, view.Declarer, view.TrumpCard, deal.Talon);
    return MissedGoodAnswers(refs_, view.Declarer, view.TrumpCard, view.Mode, view.Seat,
                             *view.FlekSteps);
}

bool TRolloutPlayer::TalonMayBe(const TSeatKnowledge& knowledge, int declarer, TCardMask laid,
                                TCardMask talon, TCardMask other) {
    const std::size_t d = static_cast<std::size_t>(declarer);
    // Not a card he laid or was seen to hold, nor one the talon cannot
    // hold; and what goes back to his hand must be a card he may hold.
    return std::popcount(other) == 2 &&
           (other & (laid | knowledge.Known[d] | knowledge.TalonExcluded)) == 0 &&
           (knowledge.TalonKnown & ~other) == 0 && (talon & ~other & knowledge.Excluded[d]) == 0;
}

double TRolloutPlayer::SeatDeal(const TSeatView& view, const TSampledDeal& deal) {
    TSampledDeal seated = deal;
    const double weight = BidWeight(view, seated, nullptr);
    return Seat(view, seated, weight);
}

double TRolloutPlayer::SeatFitted(const TSeatView& view, const TSeatKnowledge& knowledge,
                                  TSampledDeal& deal) {
    const double weight = BidWeight(view, deal, &knowledge);
    return Seat(view, deal, weight);
}

double TRolloutPlayer::Seat(const TSeatView& view, const TSampledDeal& deal, double weight) {
    const TTricks& played = *view.Tricks;
    const TCardNo trumpCard = view.Mode.IsTrumpGame() ? view.TrumpCard : 0;
    // As the table deals: each seat knows its cards, the declarer his talon.
    for (int seat = 1; seat <= SeatCount; ++seat) {
        TPlayer& player = *refs_[static_cast<std::size_t>(seat)];
        player.Reset();
        const TCardMask held = deal.Hands[static_cast<std::size_t>(seat)] | LaidBy(played, seat);
        for (TCardNo c = 1; c <= CardCount; ++c) {
            if ((held & CardBit(c)) != 0) {
                player.ReceiveCard(c);
            } else if (seat == view.Declarer && (deal.Talon & CardBit(c)) != 0) {
                player.Remember(c, seat, stInTalon);
            }
        }
    }
    const TGameFlek flek = FlekOf(view);
    TTricks tricks;
    for (int n = 1; n <= played.Count; ++n) {
        const TTrick& trick = *played.Trick(n);
        for (int k = 1; k <= trick.Count; ++k) {
            const TTrickEntry e = trick.Entries[k];
            TPlayer& seat = *refs_[static_cast<std::size_t>(e.Compass)];
            // A betl declarer's first lead comes from an estimate not made here.
            const bool betlLead = view.Mode.Betl && e.Compass == view.Declarer && n == 1;
            if (e.Compass != view.Seat && !betlLead &&
                seat.ChooseCard(view.Mode, trumpCard, tricks, flek, view.Declarer) != e.Card)
                weight *= Miss;
            LayCard(refs_, view.Mode, e.Compass, e.Card);
            tricks.Add(e.Card, e.Compass);
        }
        if (trick.Count == 3) tricks.Current().Winner = trick.Winner;
    }
    for (int seat = 1; seat <= SeatCount; ++seat) {
        memory_[static_cast<std::size_t>(seat)] = refs_[static_cast<std::size_t>(seat)]->Memory;
        hands_[static_cast<std::size_t>(seat)] = deal.Hands[static_cast<std::size_t>(seat)];
    }
    // The seat itself knows what it knows.
    memory_[static_cast<std::size_t>(view.Seat)] = *view.Memory;
    return weight;
}

double TRolloutPlayer::Rollout(const TSeatView& view, TCardNo card) {
    for (int seat = 1; seat <= SeatCount; ++seat) {
        TPlayer& player = *refs_[static_cast<std::size_t>(seat)];
        player.Memory = memory_[static_cast<std::size_t>(seat)];
        player.Hand.Clear();
        const TCardMask hand = hands_[static_cast<std::size_t>(seat)];
        for (TCardNo c = 1; c <= CardCount; ++c) {
            if ((hand & CardBit(c)) != 0) player.Hand.Add(c);
        }
    }
    TBillInput in;
    in.Mode = view.Mode;
    in.Trump = view.Trump;
    in.Declarer = view.Declarer;
    in.Flek = FlekOf(view);
    in.Prices = view.Prices;
    in.Tricks = *view.Tricks;
    const int trump = view.Mode.IsTrumpGame() ? view.Trump : 0;
    for (int seat = 1; seat <= SeatCount; ++seat) {
        in.Seats[static_cast<std::size_t>(seat)] =
            seat == view.Seat
                ? view.OwnMarriages
                : MarriagesIn(hands_[static_cast<std::size_t>(seat)] | LaidBy(*view.Tricks, seat),
                              trump);
    }
    const TCardNo trumpCard = view.Mode.IsTrumpGame() ? view.TrumpCard : 0;
    in.Caught = PlayOn(refs_, view.Mode, trumpCard, in.Flek, view.Declarer, in.Tricks,
                       TurnOf(*view.Tricks, view.Declarer), card, random_);
    const double total = ComputeBill(in).Total;
    return view.Seat == view.Declarer ? 2 * total : -total;
}

TCardNo TRolloutPlayer::Choose(const TSeatView& view, TCardNo standard,
                               const std::atomic<bool>* stop) {
    TLegalMoves moves(view.Seat);
    moves.Compute(*view.Memory, view.Mode, *view.Tricks, view.Declarer, view.Trump);
    if (moves.Count <= 1) return moves.Count == 1 ? moves.Get(1) : standard;
    const TSeatKnowledge knowledge = ViewKnowledge(view);
    const TDealSampler sampler(knowledge);
    if (sampler.Count() == 0) return standard;
    int samples = Samples;
    if (strong_.SampleLimit > 0) samples = std::min(samples, strong_.SampleLimit);

    const auto start = std::chrono::steady_clock::now();
    const std::uint64_t seed = SituationSeed(view);
    std::mt19937_64 generator(seed);
    orders_.seed(MixSeed(seed));
    random_.Seed(seed);
    // Weighs Pool times as many deals as it plays out, then plays out
    // samples of them drawn by weight: the play-outs go to the deals that
    // fit what the seat saw, where weighing few deals would leave most of
    // the weight to a handful.
    std::vector<TSampledDeal> deals;
    std::vector<double> weights;
    TSampledDeal deal;
    for (int i = 0; i < samples * Pool; ++i) {
        if (stop != nullptr && stop->load()) return standard;
        if (!sampler.Sample(generator, deal)) return standard;
        weights.push_back(SeatFitted(view, knowledge, deal));
        deals.push_back(deal);
    }
    const std::vector<int> copies = DrawByWeight(weights, samples, generator);
    if (copies.empty()) return standard;
    std::vector<double> sums(static_cast<std::size_t>(moves.Count) + 1, 0.0);
    for (std::size_t i = 0; i < deals.size(); ++i) {
        if (copies[i] == 0) continue;
        if (stop != nullptr && stop->load()) return standard;
        // Again for the seats' memories the play-outs start from: keeping
        // them for every deal weighed would cost more than replaying the few
        // drawn.
        SeatDeal(view, deals[i]);
        for (int m = 1; m <= moves.Count; ++m)
            sums[static_cast<std::size_t>(m)] += copies[i] * Rollout(view, moves.Get(m));
    }
    constexpr double Tie = 1e-9;
    int best = 1;
    for (int m = 2; m <= moves.Count; ++m) {
        if (sums[static_cast<std::size_t>(m)] > sums[static_cast<std::size_t>(best)] + Tie)
            best = m;
    }
    TCardNo card = moves.Get(best);
    for (int m = 1; m <= moves.Count; ++m) {
        if (moves.Get(m) == standard &&
            sums[static_cast<std::size_t>(m)] >= sums[static_cast<std::size_t>(best)] - Tie)
            card = standard;
    }
    strong_.RecordSince(start);
    return card;
}

}  // namespace zolvar
