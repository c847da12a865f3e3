#pragma once

#include <cstddef>
#include <vector>

namespace zolvar {

// Choices valued in the same deals: values holds n per deal, deal by deal;
// weights one per deal.

// The weighed mean of what choice c earns over choice base, and the
// standard error of that mean.
struct TGain {
    double Mean = 0;
    double Error = 0;
};
TGain GainOver(const std::vector<double>& weights, const std::vector<double>& values, std::size_t n,
               std::size_t c, std::size_t base);

// Of the choices from..to-1, the one that gains most over base among those
// that gain more than sure standard errors; base when none does. A lead
// from few deals, or the best of many choices, is often chance.
std::size_t SurelyBetter(const std::vector<double>& weights, const std::vector<double>& values,
                         std::size_t n, std::size_t base, std::size_t from, std::size_t to,
                         double sure);

}  // namespace zolvar
