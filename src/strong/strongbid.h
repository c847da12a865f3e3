#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "bidding/answers.h"
#include "bidding/bidsituation.h"
#include "bidding/player.h"
#include "common/random.h"
#include "solver/solver.h"
#include "strong/bidmodel.h"
#include "strong/dealsampler.h"
#include "strong/strongplayer.h"

namespace zolvar {

// The strong level's trump card, game and talon as a hatter. Nobody has
// spoken yet, so every split of the unseen cards is equally likely: it deals
// them many times, foresees the questions with every seat's own decisions,
// settles or plays out each deal as these players would and chooses what
// earns most on average. The standard choice stands unless another does
// better. Its answers in a trump game's flek rounds are found the same way,
// from deals of the cards the seat has not seen that fit the answers given
// before.
class TStrongBidder {
  public:
    // deterministic: the seats of the play-outs always take the lowest
    // choice, as the simulator's deterministic mode has them.
    TStrongBidder(TSolver& solver, bool deterministic);
    ~TStrongBidder();

    // standard: the game the standard level announces and the talon it
    // lays; it wins a tie, and a search stopped by the flag gives it back.
    // sampleLimit: at most this many deals (0: no limit).
    TStrongBid Choose(const TBidSituation& situation, const TStrongBid& standard, int sampleLimit,
                      const std::atomic<bool>* stop = nullptr);

    // standard: the standard trump card (one of the five cards not seen when
    // no suit stands out); it stays unless another suit's weakest card
    // earns surely more. A search stopped by the flag gives it back.
    // sampleLimit: at most this many deals (0: no limit).
    TCardNo ChooseTrump(const TTrumpSituation& situation, TCardNo standard, int sampleLimit,
                        const std::atomic<bool>* stop = nullptr);

    // standard: the standard answer; it wins a tie, and a search stopped by
    // the flag gives it back. sampleLimit: at most this many deals (0: no
    // limit).
    TFlekAnswer ChooseFlek(const TFlekSituation& situation, const TFlekAnswer& standard,
                           int sampleLimit, const std::atomic<bool>* stop = nullptr);

    // The same in the flek rounds of a betl the hatter announced himself;
    // elsewhere the standard answer, and a take-over stays standard.
    TFlekBadAnswer ChooseFlekBad(const TFlekBadSituation& situation, const TFlekBadAnswer& standard,
                                 int sampleLimit, const std::atomic<bool>* stop = nullptr);

    // How well a deal fits what the seat saw before its answer, weighed as the
    // card search weighs it (TRolloutPlayer): GameMiss when a standard hatter
    // would announce another game (fits false), and Miss for each answer of
    // the others given otherwise. A deal that fits gets the talon such a
    // hatter lays: nothing the seat saw tells it from his hand.
    double FlekWeight(const TFlekSituation& situation, TSampledDeal& deal, bool& fits);

    // The same for a betl's answer: GameMiss when a standard hatter with his
    // cards of the deal, dealt in an order drawn from orders, would announce
    // another game, and Miss for each answer of the others given otherwise.
    // A fitting deal gets the talon the hatter lays from his twelve cards.
    double FlekBadWeight(const TFlekBadSituation& situation, TSampledDeal& deal,
                         std::mt19937_64& orders, bool& fits);

    // 96 deals measured a little better, within the noise, but took a
    // decision's 99th percentile past a second on a slow core.
    static constexpr int Samples = 40;
    static constexpr int FlekSamples = 96;
    static constexpr int TrumpSamples = 192;
    // How many standard errors an answer, a talon or a trump card other than
    // the standard one must gain (measured in matches).
    static constexpr double Sure = 2;
    static constexpr double TalonSure = 1;
    static constexpr double TrumpSure = 1;
    // Fewer than one deal in this many fitting the game: the standard answer.
    static constexpr int FewFitting = 8;
    // A betl or durch fits few random deals: the answers to it weigh this
    // many times as many deals as they play out.
    static constexpr int BadPool = 32;

  private:
    struct TDeal {
        std::array<TCardMask, 4> Hands{};  // the other two seats; the hatter's slot unused
    };

    // Samples splits of the cards the hatter has not seen between the
    // others, and who of them would say "Špatná" in each.
    void DealOthers(std::mt19937_64& generator, int samples);
    // Adds the trump games to announce: those with the standard trump game's
    // talon, then those with every other talon a trump game may lay. Where
    // the others begin.
    std::size_t TrumpBids(const TStrongBid& standard, std::vector<TStrongBid>& bids);
    // Adds each bad game with the talon that plays best undoubled; false
    // when stopped.
    bool BadBids(std::vector<TStrongBid>& bids, const std::atomic<bool>* stop);

    // The hatter's change of credits in one deal when it announces bid.
    double BadBid(const TStrongBid& bid, const TDeal& deal);
    // The hatter's change in one deal when it shows trumpCard with twelve
    // cards and bids as the standard level does.
    double TrumpOutcome(TCardMask twelve, TCardNo trumpCard, const TDeal& deal, int spoiler);
    int Spoiler(const TDeal& deal);
    double TrumpGame(const TStrongBid& bid, const TDeal& deal, int spoiler);
    // The bad game declarer plays after the questions, mode its announcement.
    double BadGame(int declarer, TGameMode mode, TCardMask talon);
    // The same once its rounds came out as outcome.
    double BadPlay(int declarer, TBidOutcome outcome, TCardMask talon);
    // The hand played out by the seats' standard cards: the change the
    // hatter can expect from these players.
    double PlayOut(int declarer, const TGameMode& mode, const TGameFlek& flek);
    double Skipped(const TGameMode& mode, const TGameFlek& flek);
    // The hatter's change for a bill whose total is total.
    double Change(int declarer, double total) const;
    void Seat(int compass, TCardMask cards);
    // The seats and prices of the situation the seat answers in.
    void Answering(const TFlekSituation& situation);
    // The seats as the questions of a trump game find them: the others with
    // their cards of the deal, the hatter with twelve less the talon he laid
    // and the trump card laid aside.
    void SeatQuestions(const TDeal& deal, TCardMask twelve, TCardMask talon);
    void AnsweringBad(const TFlekBadSituation& situation);
    // The seats as a betl's or durch's questions find them: the others with
    // their cards of the deal, the declarer with his and the talon laid.
    // estimate: the declarer runs the estimate of his announcement again.
    void SeatBad(const TSampledDeal& deal, bool estimate);
    double FlekBadOutcome(const TFlekBadSituation& situation, const TSampledDeal& deal,
                          const TFlekBadAnswer& answer);
    // The seat's change of credits when it gives answer in the deal.
    double FlekOutcome(const TFlekSituation& situation, const TSampledDeal& deal,
                       const TFlekAnswer& answer);
    // The two others hold their cards of the deal.
    void SeatOthers(const TDeal& deal);
    void GiveTalon(TPlayer& taker, TCardMask talon);
    TBillInput BillInput(int declarer, const TGameMode& mode, const TGameFlek& flek) const;
    TCardMask HandOf(int compass) const;

    TSolver& solver_;
    // The seats' card choice: seeded alike for every search, so the same
    // cards give the same bid.
    TRandom random_;
    std::array<std::unique_ptr<TPlayer>, 4> seats_;
    TSeatRefs refs_{};
    int hatter_ = 0;  // the declarer of the trump game
    int self_ = 0;    // the seat whose credits count
    TCardNo trumpCard_ = 0;
    int trump_ = 0;
    TCardMask hand_ = 0;  // the hatter's twelve cards
    TBillPrices prices_;
    std::vector<TDeal> deals_;
    std::vector<int> spoilers_;
};

// What the seat answering sees, no card laid yet (none: the empty tricks).
TSeatView FlekView(const TFlekSituation& situation, const TTricks& none);
TSeatView FlekBadView(const TFlekBadSituation& situation, const TTricks& none);

}  // namespace zolvar
