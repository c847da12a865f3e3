/*
 * Lays evenly spaced marks over the running sum of the weights and counts how many fall in each
 * weight's stretch.
 */
#include "strong/drawbyweight.h"

namespace zolvar {

std::vector<int> DrawByWeight(const std::vector<double>& weights, int draws,
                              std::mt19937_64& generator) {
    double total = 0;
    for (const double w : weights) total += w;
    if (total <= 0) return {};
    std::vector<int> copies(weights.size(), 0);
    const double step = total / draws;
    double next = std::uniform_real_distribution<double>(0, step)(generator);
    double reached = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        reached += weights[i];
        // Weights 1 and 3 with two draws and a start of 0.5 put marks at 0.5 and 2.5: one copy
        // each.
        for (; next < reached; next += step) ++copies[i];
    }
    return copies;
}

}  // namespace zolvar
