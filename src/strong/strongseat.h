#pragma once

#include <atomic>
#include <memory>

#include "bidding/answers.h"
#include "bidding/bidsituation.h"
#include "bidding/player.h"
#include "cards/card.h"
#include "cards/gameflek.h"
#include "cards/gamemode.h"
#include "cards/trick.h"
#include "common/random.h"
#include "strong/strongplayer.h"

namespace zolvar {

class TRolloutPlayer;

// A seat's choices at the level it plays (the seat's Level): the standard
// seat decides first, and the strong level's searches, or a match's random
// floor, may replace its choice. The game keeps one beside each seat; the
// seat knows nothing of it.
class TStrongSeat {
  public:
    // seat: the standard seat it reads and improves on; random: the game's
    // random source, whose deterministic mode its play-outs follow.
    TStrongSeat(TPlayer& seat, TRandom& random);
    ~TStrongSeat();
    TStrongSeat(const TStrongSeat&) = delete;
    TStrongSeat& operator=(const TStrongSeat&) = delete;

    // The choices of the seat's level, standard being the standard seat's:
    // it wins a tie, and at the standard level it is the answer. Each may
    // run on another thread while nothing else uses the seat; a set stop
    // flag ends it early with standard.
    TCardNo Trump(const TTrumpSituation& situation, TCardNo standard,
                  const std::atomic<bool>* stop = nullptr);
    TStrongBid Bid(const TBidSituation& situation, const TStrongBid& standard,
                   const std::atomic<bool>* stop = nullptr);
    TFlekAnswer Flek(const TFlekSituation& situation, const TFlekAnswer& standard,
                     const std::atomic<bool>* stop = nullptr);
    TFlekBadAnswer FlekBad(const TFlekBadSituation& situation, const TFlekBadAnswer& standard,
                           const std::atomic<bool>* stop = nullptr);
    TCardNo Card(const TSeatView& view, TCardNo standard, const std::atomic<bool>* stop = nullptr);

    // The card the seat lays at its level, chosen at once: the standard
    // seat's card first, then the level's search on what the seat sees.
    TCardNo ChooseCard(const TGameMode& mode, TCardNo trumpCard, const TTricks& tricks,
                       const TGameFlek& flek, int declarer);
    // What the seat sees now; the view borrows its memory and the tricks.
    TSeatView View(const TGameMode& mode, TCardNo trumpCard, const TTricks& tricks,
                   const TGameFlek& flek, int declarer) const;

    // The strong level's searcher, made with the first choice it makes.
    TStrongPlayer& Searcher();

  private:
    // A choice of the strong level's bidder, timed like a card's for a
    // match's figures; standard at the other levels.
    template <class T, class Search>
    T BidderChoice(const T& standard, bool deterministic, Search search);

    TPlayer& seat_;
    TRandom& random_;
    std::unique_ptr<TStrongPlayer> strong_;
    std::unique_ptr<TRolloutPlayer> rollout_;
};

}  // namespace zolvar
