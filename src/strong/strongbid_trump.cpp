// The strong level's trump card: the hatter has seen seven cards.

#include <random>

#include "strong/gain.h"
#include "strong/seedmix.h"
#include "strong/strongbid.h"

namespace zolvar {

// Rates one trump card for one complete deal. The standard bid for these twelve cards decides how
// the deal is then valued: modes up to gm107 go to TrumpGame, the others to BadBid.
double TStrongBidder::TrumpOutcome(TCardMask twelve, TCardNo trumpCard, const TDeal& deal,
                                   int spoiler) {
    Seat(hatter_, twelve);
    // StandardBid is not handed the twelve cards, so Seat has to come first.
    const TStrongBid bid =
        refs_[static_cast<std::size_t>(hatter_)]->StandardBid(TGameMode{}, trumpCard);
    hand_ = twelve;
    trumpCard_ = trumpCard;
    trump_ = CardSuit(trumpCard);
    return bid.Mode <= gm107 ? TrumpGame(bid, deal, spoiler) : BadBid(bid, deal);
}

TCardNo TStrongBidder::ChooseTrump(const TTrumpSituation& s, TCardNo standard, int sampleLimit,
                                   const std::atomic<bool>* stop) {
    hatter_ = s.Hatter;
    self_ = hatter_;
    prices_ = s.Prices;
    // The first candidate is the standard card, 0 when it is one not seen
    // yet; then the weakest seen card of every other suit.
    const bool blind = (s.Seen & CardBit(standard)) == 0;
    // Slot 0 stands for the standard choice throughout; only this slot can hold 0.
    std::vector<TCardNo> candidates{blind ? TCardNo{0} : standard};
    for (int suit = 1; suit <= SuitCount; ++suit) {
        if (!blind && CardSuit(standard) == suit) continue;
        TCardNo weakest = 0;
        for (TCardNo c = 1; c <= CardCount; ++c) {
            if ((s.Seen & CardBit(c)) == 0 || CardSuit(c) != suit) continue;
            if (weakest == 0 || TrumpPower(CardRank(c)) < TrumpPower(CardRank(weakest)))
                weakest = c;
        }
        if (weakest != 0) candidates.push_back(weakest);
    }
    // With a seen standard card and no other suit among the seen cards there is nothing to
    // compare.
    if (candidates.size() <= 1) return standard;

    // The seed depends only on the hatter and the seen cards, so the same situation shuffles the
    // same deals.
    std::mt19937_64 generator(MixSeed(MixSeed(static_cast<std::uint64_t>(hatter_)) ^ s.Seen));
    std::array<TCardNo, CardCount> unseen{};
    int unseenCount = 0;
    for (TCardNo c = 1; c <= CardCount; ++c) {
        if ((s.Seen & CardBit(c)) == 0) unseen[static_cast<std::size_t>(unseenCount++)] = c;
    }
    const int first = NextCompass(hatter_);
    const int second = NextCompass(first);
    constexpr int Hidden = 5;
    // With 25 unseen cards half is 5 + 20 / 2 = 15: places 0 to 4 complete the twelve, 5 to 14 go
    // to first and 15 to 24 to second.
    const int half = Hidden + (unseenCount - Hidden) / 2;
    const std::size_t n = candidates.size();
    int samples = TrumpSamples;
    if (sampleLimit > 0) samples = std::min(samples, sampleLimit);
    std::vector<double> values;
    for (int i = 0; i < samples; ++i) {
        if (stop != nullptr && stop->load()) return standard;
        for (int k = unseenCount - 1; k > 0; --k) {
            std::uniform_int_distribution<int> pick(0, k);
            std::swap(unseen[static_cast<std::size_t>(k)],
                      unseen[static_cast<std::size_t>(pick(generator))]);
        }
        // The five cards the hatter has not seen, then ten for each other.
        TCardMask twelve = s.Seen;
        TDeal deal;
        for (int k = 0; k < unseenCount; ++k) {
            const TCardMask bit = CardBit(unseen[static_cast<std::size_t>(k)]);
            if (k < Hidden) {
                twelve |= bit;
            } else {
                deal.Hands[static_cast<std::size_t>(k < half ? first : second)] |= bit;
            }
        }
        const int spoiler = Spoiler(deal);
        // Every candidate is rated on the same deal, which adds one row of n values. A blind
        // candidate becomes unseen[0], which is one of the five hidden cards and so lies in the
        // twelve.
        for (TCardNo card : candidates)
            values.push_back(TrumpOutcome(twelve, card != 0 ? card : unseen[0], deal, spoiler));
    }
    const std::vector<double> weights(static_cast<std::size_t>(samples), 1.0);
    const std::size_t best = SurelyBetter(weights, values, n, 0, 1, n, TrumpSure);
    // Slot 0 may hold 0, so the standard card itself is returned.
    return best == 0 ? standard : candidates[best];
}

}  // namespace zolvar
