#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <random>
#include <vector>

#include "strong/dealsampler.h"
#include "strong/drawbyweight.h"
#include "strong/gain.h"

namespace zolvar {

// The deals a flek answer weighs, and how many of them fit the game.
struct TWeighedDeals {
    std::vector<TSampledDeal> Deals;
    std::vector<double> Fit;
    int Fitting = 0;
};

// Draws count deals from the sampler and weighs each (weigh(deal, fits)
// gives its weight and may change the deal); false when stopped or the
// sampler finds none.
template <class Weigh>
bool WeighDeals(const TDealSampler& sampler, int count, std::mt19937_64& generator,
                const std::atomic<bool>* stop, Weigh weigh, TWeighedDeals& out) {
    TSampledDeal deal;
    for (int i = 0; i < count; ++i) {
        if (stop != nullptr && stop->load()) return false;
        if (!sampler.Sample(generator, deal)) return false;
        bool fits = true;
        const double weight = weigh(deal, fits);
        if (fits) ++out.Fitting;
        out.Deals.push_back(deal);
        out.Fit.push_back(weight);
    }
    return true;
}

// A flek answer chosen by play-outs: draws samples of the deals weighed by
// fit, values each of n answers in each deal drawn (outcome(deal, answer)
// gives the seat's change) and gives the one that gains more than sure
// standard errors over the first, the standard answer; the first when none
// does. Nothing when stopped or nothing weighs.
template <class Deal, class Outcome>
std::optional<std::size_t> AnswerByPlayOut(const std::vector<Deal>& deals,
                                           const std::vector<double>& fit, int samples,
                                           std::size_t n, double sure, std::mt19937_64& generator,
                                           const std::atomic<bool>* stop, Outcome outcome) {
    const std::vector<int> copies = DrawByWeight(fit, samples, generator);
    if (copies.empty()) return std::nullopt;
    // Each deal drawn weighs its copies; the values of the answers in it by rows.
    std::vector<double> weights;
    std::vector<double> values;
    for (std::size_t i = 0; i < deals.size(); ++i) {
        if (copies[i] == 0) continue;
        if (stop != nullptr && stop->load()) return std::nullopt;
        weights.push_back(copies[i]);
        for (std::size_t c = 0; c < n; ++c) values.push_back(outcome(deals[i], c));
    }
    return SurelyBetter(weights, values, n, 0, 1, n, sure);
}

}  // namespace zolvar
