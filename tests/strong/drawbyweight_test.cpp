// Drawing deals by weight: every draw lands on a deal, and each deal is
// drawn as often as its share of the weight says, give or take one.

#include "strong/drawbyweight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace zolvar {
namespace {

TEST(DrawByWeightTest, EachDealAsOftenAsItsShareGiveOrTakeOne) {
    struct TCase {
        const char* Name;
        std::vector<double> Weights;
        int Draws;
    };
    const std::vector<TCase> cases = {
        {"equal weights", {1, 1, 1, 1}, 4},
        {"one deal carries most", {0.05, 5, 0.3, 0.05}, 10},
        {"more draws than deals", {0.3, 0.09, 1, 0.027}, 96},
        {"weights of nothing among them", {0, 2, 0, 1}, 7},
        {"fewer draws than deals", {1, 1, 1, 1, 1, 1, 1, 1}, 3},
    };
    std::mt19937_64 g(3);
    for (const TCase& c : cases) {
        const double total = std::accumulate(c.Weights.begin(), c.Weights.end(), 0.0);
        for (int round = 0; round < 50; ++round) {
            const std::vector<int> copies = DrawByWeight(c.Weights, c.Draws, g);
            ASSERT_EQ(copies.size(), c.Weights.size()) << c.Name;
            EXPECT_EQ(std::accumulate(copies.begin(), copies.end(), 0), c.Draws) << c.Name;
            for (std::size_t i = 0; i < copies.size(); ++i) {
                const double share = c.Draws * c.Weights[i] / total;
                EXPECT_GE(copies[i], std::floor(share)) << c.Name << " deal " << i;
                EXPECT_LE(copies[i], std::ceil(share)) << c.Name << " deal " << i;
            }
        }
    }
}

TEST(DrawByWeightTest, NoWeightNoDraw) {
    std::mt19937_64 g(1);
    EXPECT_TRUE(DrawByWeight({0, 0, 0}, 5, g).empty());
    EXPECT_TRUE(DrawByWeight({}, 5, g).empty());
}

}  // namespace
}  // namespace zolvar
