// The strong hatter's game and talon.

#include <algorithm>
#include <bit>
#include <random>

#include "strong/gain.h"
#include "strong/seedmix.h"
#include "strong/strongbid.h"

namespace zolvar {

namespace {

// Fills slots 1 and 2 in ascending card order and leaves slot 0 unused: a mask of cards 5 and 9
// gives 5 in slot 1 and 9 in slot 2. A third card in the mask would be dropped, and a missing one
// leaves its slot at zero.
TTalonCards TalonOf(TCardMask mask) {
    TTalonCards talon{};
    int slot = 1;
    for (TCardNo c = 1; c <= CardCount && slot <= 2; ++c) {
        if ((mask & CardBit(c)) != 0) talon[static_cast<std::size_t>(slot++)] = c;
    }
    return talon;
}

// Talons are compared as masks, so the order of the two cards does not matter.
bool SameBid(const TStrongBid& a, const TStrongBid& b) {
    return a.Mode == b.Mode && a.Pay == b.Pay && TalonMask(a.Talon) == TalonMask(b.Talon);
}

}  // namespace

void TStrongBidder::DealOthers(std::mt19937_64& generator, int samples) {
    std::array<TCardNo, CardCount> unseen{};
    int unseenCount = 0;
    for (TCardNo c = 1; c <= CardCount; ++c) {
        if ((hand_ & CardBit(c)) == 0) unseen[static_cast<std::size_t>(unseenCount++)] = c;
    }
    const int first = NextCompass(hatter_);
    const int second = NextCompass(first);
    // Emptying the hands matters, because the cards are added to them below with |=.
    deals_.assign(static_cast<std::size_t>(samples), TDeal{});
    spoilers_.assign(static_cast<std::size_t>(samples), 0);
    for (int i = 0; i < samples; ++i) {
        // A full shuffle makes each order equally likely whatever order it starts from, so the
        // array need not be sorted again between deals.
        for (int k = unseenCount - 1; k > 0; --k) {
            std::uniform_int_distribution<int> pick(0, k);
            std::swap(unseen[static_cast<std::size_t>(k)],
                      unseen[static_cast<std::size_t>(pick(generator))]);
        }
        TDeal& deal = deals_[static_cast<std::size_t>(i)];
        // With 20 unseen cards, the first 10 go to the first defender and the other 10 to the
        // second.
        for (int k = 0; k < unseenCount; ++k) {
            deal.Hands[static_cast<std::size_t>(k < unseenCount / 2 ? first : second)] |=
                CardBit(unseen[static_cast<std::size_t>(k)]);
        }
        spoilers_[static_cast<std::size_t>(i)] = Spoiler(deal);
    }
}

std::size_t TStrongBidder::TrumpBids(const TStrongBid& standard, std::vector<TStrongBid>& bids) {
    // First the games with the talon the standard trump game lays.
    TTalonCards trumpTalon = standard.Talon;
    // Codes above gm107 are the bad games. Their talon was laid for another purpose, so the
    // hatter's seat is asked afresh what it would lay for a plain trump game.
    if (standard.Mode > gm107) {
        Seat(hatter_, hand_);
        TPlayer& scratch = *refs_[static_cast<std::size_t>(hatter_)];
        scratch.Est->Setup(scratch.Memory, gmGame, trump_);
        scratch.Est->EstGoodAttack(2);
        TGameMode game;
        trumpTalon = scratch.TalonChoice(game, trumpCard_);
    }
    const TCardMask standardTalon = TalonMask(trumpTalon);
    // Without a usable pair no trump game is added, and Choose is left with the bad games and the
    // standard bid.
    if (std::popcount(standardTalon) != 2 || (standardTalon & CardBit(trumpCard_)) != 0)
        return bids.size();
    const TCardMask trumpSeven = CardBit(MakeCard(trump_, rkSeven));
    const auto add = [&](TCardMask talon, bool pay) {
        const TTalonCards cards = TalonOf(talon);
        bids.push_back({gmGame, false, cards});
        if (pay) bids.push_back({gmGame, true, cards});
        bids.push_back({gm100, false, cards});
        // Both games with the seven need the trump seven kept in hand. With it a talon yields four
        // bids, or five when pay adds the second plain game; without it two or three.
        if ((hand_ & trumpSeven) != 0 && (talon & trumpSeven) == 0) {
            bids.push_back({gm7, false, cards});
            bids.push_back({gm107, false, cards});
        }
    };
    add(standardTalon, true);
    const std::size_t others = bids.size();
    // Then every other pair a trump game may lay.
    const auto layable = [&](TCardNo c) {
        return (hand_ & CardBit(c)) != 0 && c != trumpCard_ && !IsTenOrAce(c);
    };
    for (TCardNo a = 1; a <= CardCount; ++a) {
        if (!layable(a)) continue;
        for (TCardNo b = a + 1; b <= CardCount; ++b) {
            const TCardMask talon = CardBit(a) | CardBit(b);
            // As b starts above a, a pair comes up once; the standard talon is left out because
            // its games are already in the list.
            if (layable(b) && talon != standardTalon) add(talon, false);
        }
    }
    return others;
}

// Tries every pair of the twelve cards against the same deals: 66 talons in 40 deals are 2640
// solved positions per game, which is why the flag is looked at before each talon. The solver's
// sums only pick the talon; Choose values the resulting bid again with the questions included.
bool TStrongBidder::BadBids(std::vector<TStrongBid>& bids, const std::atomic<bool>* stop) {
    for (TModeCode code : {gmBetl, gmDurch}) {
        TGameMode mode;
        mode.SetMode(code);
        TCardMask bestTalon = 0;
        double best = 0;
        for (TCardNo a = 1; a <= CardCount; ++a) {
            if ((hand_ & CardBit(a)) == 0) continue;
            for (TCardNo b = a + 1; b <= CardCount; ++b) {
                if ((hand_ & CardBit(b)) == 0) continue;
                const TCardMask talon = CardBit(a) | CardBit(b);
                double sum = 0;
                if (stop != nullptr && stop->load()) return false;
                for (const TDeal& deal : deals_) {
                    TSolverPosition position;
                    position.Game.Mode = mode;
                    position.Game.Declarer = hatter_;
                    position.Game.Prices = prices_;
                    position.Hands = deal.Hands;
                    position.Hands[static_cast<std::size_t>(hatter_)] = hand_ & ~talon;
                    position.Turn = hatter_;
                    sum += solver_.Solve(position);
                    // A solver that was stopped has not finished its position, so the sum is
                    // useless and the whole search is given up.
                    if (solver_.Stopped()) return false;
                }
                // Sums may be negative, so an empty bestTalon, not best, marks that nothing has
                // been tried yet. On equal sums the earlier pair stays.
                if (bestTalon == 0 || sum > best) {
                    bestTalon = talon;
                    best = sum;
                }
            }
        }
        bids.push_back({code, false, TalonOf(bestTalon)});
    }
    return true;
}

TStrongBid TStrongBidder::Choose(const TBidSituation& situation, const TStrongBid& standard,
                                 int sampleLimit, const std::atomic<bool>* stop) {
    // The helpers below read these members, so they are set before any card is dealt.
    hatter_ = situation.Hatter;
    self_ = hatter_;
    trumpCard_ = situation.TrumpCard;
    trump_ = CardSuit(trumpCard_);
    prices_ = situation.Prices;
    hand_ = situation.Hand | CardBit(trumpCard_);
    solver_.SetStop(stop);
    // The flag lives no longer than this search.
    struct TUnstop {
        TSolver& Solver;
        ~TUnstop() { Solver.SetStop(nullptr); }
    } unstop{solver_};

    // Seat, cards and trump card alone fix the seed, so the same situation is judged on the same
    // deals.
    std::uint64_t seed = MixSeed(static_cast<std::uint64_t>(hatter_));
    seed = MixSeed(seed ^ hand_);
    seed = MixSeed(seed ^ static_cast<std::uint64_t>(trumpCard_));
    std::mt19937_64 generator(seed);
    // The limit can only lower the number of deals: 10 gives 10, while 100 still gives 40.
    DealOthers(generator, sampleLimit > 0 ? std::min(Samples, sampleLimit) : Samples);

    // The bids are the standard talon's trump games, then the other talons'
    // (from others to end), then each bad game with the talon that plays
    // best undoubled, and the standard bid.
    std::vector<TStrongBid> bids;
    const std::size_t others = TrumpBids(standard, bids);
    const std::size_t end = bids.size();
    if (!BadBids(bids, stop)) return standard;
    bool standardIn = false;
    for (const TStrongBid& bid : bids) standardIn = standardIn || SameBid(bid, standard);
    // The standard bid has to be valued beside the rest to win its ties; it may be missing, say
    // when a betl's talon differs from the solver's pick.
    if (!standardIn) bids.push_back(standard);

    const std::size_t n = bids.size();
    std::vector<double> values;  // deal by deal, a value per bid
    std::vector<double> sums(n, 0.0);
    for (std::size_t i = 0; i < deals_.size(); ++i) {
        if (stop != nullptr && stop->load()) return standard;
        for (std::size_t k = 0; k < n; ++k) {
            // All bids meet the same deals, so their differences do not come from one having
            // luckier cards. The value of bid k in deal i lands at i * n + k.
            const double v = bids[k].Mode <= gm107 ? TrumpGame(bids[k], deals_[i], spoilers_[i])
                                                   : BadBid(bids[k], deals_[i]);
            values.push_back(v);
            sums[k] += v;
        }
    }
    constexpr double Tie = 1e-9;
    std::size_t best = n;
    for (std::size_t k = 0; k < n; ++k) {
        // The other talons are held back for the stricter test below. BadBids has added two bids
        // outside that range, so best ends on a real index.
        if (k >= others && k < end) continue;
        if (best == n || sums[k] > sums[best] + Tie) best = k;
    }
    // Another talon must beat that surely: among so many, one is always
    // ahead by chance.
    const std::vector<double> weights(deals_.size(), 1.0);
    const std::size_t chosen = SurelyBetter(weights, values, n, best, others, end, TalonSure);
    if (chosen != best) return bids[chosen];
    // An equal bid earlier in the list may have become best. With both sums at 12 the standard bid
    // is returned; with 12.5 against 12 the better one is.
    for (std::size_t k = 0; k < n; ++k) {
        if (SameBid(bids[k], standard) && sums[k] >= sums[best] - Tie) return standard;
    }
    return bids[best];
}

}  // namespace zolvar
