/*
 * Compares two choices by their difference within each deal, so what a deal gives to both cancels
 * out. SurelyBetter measures every candidate against the same base through GainOver and keeps the
 * largest mean that clears its own error.
 */
#include "strong/gain.h"

#include <cmath>

namespace zolvar {

TGain GainOver(const std::vector<double>& weights, const std::vector<double>& values, std::size_t n,
               std::size_t c, std::size_t base) {
    const auto diff = [&](std::size_t i) { return values[i * n + c] - values[i * n + base]; };
    double total = 0;
    double squares = 0;
    double sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        total += weights[i];
        squares += weights[i] * weights[i];
        sum += weights[i] * diff(i);
    }
    TGain gain;
    // Both fields stay 0 here, which SurelyBetter's strict test turns down.
    if (total <= 0) return gain;
    gain.Mean = sum / total;
    double spread = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const double d = diff(i) - gain.Mean;
        spread += weights[i] * d * d;
    }
    // Weights 1, 1 and 2 count as 16 / 6, about 2.7 deals, so uneven weights widen the error.
    const double effective = total * total / squares;
    gain.Error = std::sqrt(spread / total / effective);
    return gain;
}

std::size_t SurelyBetter(const std::vector<double>& weights, const std::vector<double>& values,
                         std::size_t n, std::size_t base, std::size_t from, std::size_t to,
                         double sure) {
    std::size_t best = base;
    double bestGain = 0;
    for (std::size_t c = from; c < to; ++c) {
        const TGain gain = GainOver(weights, values, n, c, base);
        if (gain.Mean > sure * gain.Error && gain.Mean > bestGain) {
            best = c;
            bestGain = gain.Mean;
        }
    }
    return best;
}

}  // namespace zolvar
