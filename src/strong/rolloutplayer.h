#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <random>

#include "cards/cardmemory.h"
#include "common/random.h"
#include "strong/bidmodel.h"
#include "strong/dealsampler.h"
#include "strong/strongplayer.h"

namespace zolvar {

class TPlayer;

// The strong level's card: it deals the unseen cards many times as the
// seat's knowledge allows, lays each legal card in each deal and plays the
// rest out with every seat's standard choice, and lays the card that earns
// most on average. The others at the table are standard players, so their
// answers are foreseen as they are, not as the best ones; and a deal in
// which they would have laid other cards than they did counts for less.
class TRolloutPlayer {
  public:
    // strong: the seat's searcher, whose sample limit applies; deterministic:
    // the table's players always take the lowest choice, as the simulator's
    // deterministic mode has them.
    TRolloutPlayer(TStrongPlayer& strong, bool deterministic);
    ~TRolloutPlayer();

    // standard: the standard level's card; it wins a tie, and a choice
    // stopped by the flag gives it back.
    TCardNo Choose(const TSeatView& view, TCardNo standard,
                   const std::atomic<bool>* stop = nullptr);

    // The seats take the deal as it was at the start of play and lay again
    // the cards laid so far. The weight of the deal: Miss for every card
    // another seat laid that its standard choice would not have, and against
    // a trump game or a betl the hatter announced himself GameMiss for a game
    // and Miss for a talon other than a standard hatter would choose from his
    // cards of the deal; in a trump game, for every seat, Miss for every
    // answer before play another seat gave that its standard answer would
    // not have.
    double SeatDeal(const TSeatView& view, const TSampledDeal& deal);
    // The same for a deal drawn from the knowledge: against a trump game, a
    // deal that fits the game but not the talon takes the talon a standard
    // hatter lays from his twelve cards where the knowledge allows it, and
    // then weighs as a fitting one.
    double SeatFitted(const TSeatView& view, const TSeatKnowledge& knowledge, TSampledDeal& deal);

    // Deals played out a decision, and how many times as many it weighs to
    // draw them from.
    static constexpr int Samples = 96;
    static constexpr int Pool = 8;
    static constexpr double Miss = 0.3;
    // Against a trump game, for a deal in which a standard hatter would have
    // announced another game: few random deals fit a seven or a hundred, and
    // weighed as a card missed they would carry the most weight.
    static constexpr double GameMiss = 0.05;

  private:
    // SeatDeal's weight for the hatter's game and talon; with knowledge, the
    // deal may take the standard talon.
    double BidWeight(const TSeatView& view, TSampledDeal& deal, const TSeatKnowledge* knowledge);
    // Whether the talon of the deal may be other instead, as far as the
    // knowledge goes; laid: the cards the declarer laid to the tricks.
    static bool TalonMayBe(const TSeatKnowledge& knowledge, int declarer, TCardMask laid,
                           TCardMask talon, TCardMask other);
    // How many answers before a trump game's play the others, standard
    // seats holding the deal's cards, would not have given.
    int MissedAnswers(const TSeatView& view, const TSampledDeal& deal);
    // Seats the deal as SeatDeal says and gives back the weight.
    double Seat(const TSeatView& view, const TSampledDeal& deal, double weight);
    // The seat's change of credits when it lays card in the deal seated.
    double Rollout(const TSeatView& view, TCardNo card);

    TStrongPlayer& strong_;
    TRandom random_;
    std::array<std::unique_ptr<TPlayer>, 4> seats_;
    TSeatRefs refs_{};
    // The seats as SeatDeal leaves them, for every rollout of the deal.
    std::array<TCardMemory, 4> memory_{};
    std::array<TCardMask, 4> hands_{};
    // The hatter's order of cards as a betl's weight draws it.
    std::mt19937_64 orders_;
};

}  // namespace zolvar
