/*
 * Puts the strong level's searches behind a seat's decisions, with the standard choice as the
 * fallback. The bidding choices all pass through BidderChoice, which makes a new bidder for each
 * call, while card choices go to one rollout player kept for the seat. Both use the solver of a
 * single TStrongPlayer, made on first need, so the choices of one seat must not run at the same
 * time. ChooseCard joins the steps: standard card, view, then search.
 */
#include "strong/strongseat.h"

#include <chrono>

#include "strong/rolloutplayer.h"
#include "strong/strongbid.h"

namespace zolvar {

TStrongSeat::TStrongSeat(TPlayer& seat, TRandom& random) : seat_(seat), random_(random) {}

// Defined here because the header only declares TRolloutPlayer, and unique_ptr needs the complete
// type to delete it.
TStrongSeat::~TStrongSeat() = default;

TStrongPlayer& TStrongSeat::Searcher() {
    if (!strong_) strong_ = std::make_unique<TStrongPlayer>();
    return *strong_;
}

template <class T, class Search>
T TStrongSeat::BidderChoice(const T& standard, bool deterministic, Search search) {
    // The random level gets the standard answer too: its chance touches only the cards.
    if (seat_.Level != plStrong) return standard;
    TStrongPlayer& strong = Searcher();
    // The clock starts after Searcher, so making the solver is not counted. A search ended by the
    // stop flag is still recorded.
    const auto start = std::chrono::steady_clock::now();
    TStrongBidder bidder(strong.Solver(), deterministic);
    const T choice = search(bidder, strong.SampleLimit);
    strong.RecordSince(start);
    return choice;
}

TCardNo TStrongSeat::Trump(const TTrumpSituation& situation, TCardNo standard,
                           const std::atomic<bool>* stop) {
    return BidderChoice(standard, false, [&](TStrongBidder& bidder, int limit) {
        return bidder.ChooseTrump(situation, standard, limit, stop);
    });
}

TStrongBid TStrongSeat::Bid(const TBidSituation& situation, const TStrongBid& standard,
                            const std::atomic<bool>* stop) {
    // Its play-outs draw with chance: the search was measured so.
    return BidderChoice(standard, false, [&](TStrongBidder& bidder, int limit) {
        return bidder.Choose(situation, standard, limit, stop);
    });
}

TFlekAnswer TStrongSeat::Flek(const TFlekSituation& situation, const TFlekAnswer& standard,
                              const std::atomic<bool>* stop) {
    // The deterministic mode is asked anew for each answer here, unlike in Card, which asks once.
    return BidderChoice(standard, random_.DeterministicChoice(),
                        [&](TStrongBidder& bidder, int limit) {
                            return bidder.ChooseFlek(situation, standard, limit, stop);
                        });
}

TFlekBadAnswer TStrongSeat::FlekBad(const TFlekBadSituation& situation,
                                    const TFlekBadAnswer& standard, const std::atomic<bool>* stop) {
    return BidderChoice(standard, random_.DeterministicChoice(),
                        [&](TStrongBidder& bidder, int limit) {
                            return bidder.ChooseFlekBad(situation, standard, limit, stop);
                        });
}

TCardNo TStrongSeat::Card(const TSeatView& view, TCardNo standard, const std::atomic<bool>* stop) {
    if (seat_.Level == plRandom) return TStrongPlayer::ChooseRandom(view);
    if (seat_.Level != plStrong) return standard;
    // Made once and kept, so the deterministic mode is read at the seat's first strong card. It is
    // given the searcher, which strong_ keeps alive: members are destroyed in reverse order,
    // rollout_ first.
    if (!rollout_)
        rollout_ = std::make_unique<TRolloutPlayer>(Searcher(), random_.DeterministicChoice());
    return rollout_->Choose(view, standard, stop);
}

TCardNo TStrongSeat::ChooseCard(const TGameMode& mode, TCardNo trumpCard, const TTricks& tricks,
                                const TGameFlek& flek, int declarer) {
    const TCardNo standard = seat_.ChooseCard(mode, trumpCard, tricks, flek, declarer);
    if (seat_.Level == plStandard) return standard;
    return Card(View(mode, trumpCard, tricks, flek, declarer), standard);
}

TSeatView TStrongSeat::View(const TGameMode& mode, TCardNo trumpCard, const TTricks& tricks,
                            const TGameFlek& flek, int declarer) const {
    TSeatView view;
    view.Seat = seat_.Compass;
    view.Memory = &seat_.Memory;
    view.Tricks = &tricks;
    view.Mode = mode;
    // In betl and durch the card is cleared, but Trump below still comes from the card passed in,
    // so readers must check the mode first.
    view.TrumpCard = mode.IsTrumpGame() ? trumpCard : 0;
    view.Trump = CardSuit(trumpCard);
    view.Declarer = declarer;
    view.GameFleks = flek.GameFleks;
    view.SevenFleks = flek.SevenFleks;
    view.Prices = seat_.Prices;
    // The seat's flag alone is not enough: it counts only while the mode is no trump game.
    view.HattersOwn = seat_.HattersBadGame && !mode.IsTrumpGame();
    if (mode.IsTrumpGame()) view.FlekSteps = &seat_.FlekSteps;
    view.OwnMarriages = {seat_.Marriages, seat_.HasTrumpMarriage};
    return view;
}

}  // namespace zolvar
