#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "bidding/bidmodel.h"
#include "bidding/player.h"
#include "bidding/strongbid_types.h"
#include "common/random.h"
#include "solver/solver.h"

namespace zolvar {

// The strong level's game as a hatter. Nobody has spoken yet, so every split
// of the twenty unseen cards is equally likely: it deals them many times,
// foresees the questions with every seat's own decisions, settles or plays
// out each deal as these players would and announces what earns most on
// average. The standard choice stands unless another does better.
class TStrongBidder {
  public:
    explicit TStrongBidder(TSolver& solver);
    ~TStrongBidder();

    // standard: the game the standard level announces and the talon it
    // lays; it wins a tie, and a search stopped by the flag gives it back.
    TStrongBid Choose(const TBidSituation& situation, const TStrongBid& standard,
                      const std::atomic<bool>* stop = nullptr);

    static constexpr int Samples = 40;

  private:
    struct TCandidate {
        TStrongBid Bid;
        double Sum = 0;
    };
    struct TDeal {
        std::array<TCardMask, 4> Hands{};  // the other two seats; the hatter's slot unused
    };

    // The hatter's change of credits in one deal when it announces bid.
    double BadBid(const TStrongBid& bid, const TDeal& deal);
    int Spoiler(const TDeal& deal);
    double TrumpGame(const TStrongBid& bid, const TDeal& deal, int spoiler);
    // The bad game declarer plays after the questions, mode its announcement.
    double BadGame(int declarer, TGameMode mode, TCardMask talon);
    // The hand played out by the seats' standard cards: the change the
    // hatter can expect from these players.
    double PlayOut(int declarer, const TGameMode& mode, const TGameFlek& flek);
    double Skipped(const TGameMode& mode, const TGameFlek& flek);
    // The hatter's change for a bill whose total is total.
    double Change(int declarer, double total) const;
    void Seat(int compass, TCardMask cards);
    // The two others hold their cards of the deal.
    void SeatOthers(const TDeal& deal);
    void GiveTalon(TPlayer& taker, TCardMask talon);
    TBillInput BillInput(int declarer, const TGameMode& mode, const TGameFlek& flek) const;
    void LayTalon(TPlayer& seat, TCardMask talon);
    TCardMask HandOf(int compass) const;

    TSolver& solver_;
    // The seats' card choice: seeded alike for every search, so the same
    // cards give the same bid.
    TRandom random_;
    std::array<std::unique_ptr<TPlayer>, 4> seats_;
    TSeatRefs refs_{};
    int hatter_ = 0;
    TCardNo trumpCard_ = 0;
    int trump_ = 0;
    TCardMask hand_ = 0;  // the hatter's twelve cards
    TBillPrices prices_;
    std::vector<TDeal> deals_;
};

}  // namespace zolvar
