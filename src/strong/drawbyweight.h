#pragma once

#include <random>
#include <vector>

namespace zolvar {

// How many times each weighed deal is drawn when draws deals are drawn by
// weight, evenly spaced over the total weight from one uniform start
// (systematic resampling): a deal of large weight is drawn more than once,
// one of small weight often not at all. Empty when the weights sum to
// nothing.
std::vector<int> DrawByWeight(const std::vector<double>& weights, int draws,
                              std::mt19937_64& generator);

}  // namespace zolvar
