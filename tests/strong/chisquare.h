#pragma once

#include <cmath>

namespace zolvar::test {

// The regularized lower incomplete gamma function P(a, x) by its series.
inline double LowerGammaP(double a, double x) {
    if (x <= 0) return 0;
    double term = 1 / a;
    double sum = term;
    for (int n = 1; n < 100000 && term > sum * 1e-16; ++n) {
        term *= x / (a + n);
        sum += term;
    }
    return std::exp(-x + a * std::log(x) - std::lgamma(a)) * sum;
}

// The value a chi-square statistic with `df` degrees of freedom stays below
// with probability p.
inline double ChiSquareCritical(int df, double p) {
    double lo = 0;
    double hi = df + 50.0 + 20.0 * std::sqrt(2.0 * df);
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (LowerGammaP(df / 2.0, mid / 2) < p ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

}  // namespace zolvar::test
