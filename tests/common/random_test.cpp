#include "common/random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace zolvar {
namespace {

class RandomTest : public ::testing::Test {
  protected:
    void TearDown() override { SetDeterministicChoice(false); }
};

TEST_F(RandomTest, DrawsStayInRangeAndCoverIt) {
    RandomSeed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int r = RandomBetween(-10, 10);
        ASSERT_GE(r, -10);
        ASSERT_LE(r, 10);
        seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 21u);
    EXPECT_EQ(RandomBetween(5, 5), 5);
}

TEST_F(RandomTest, SameSeedSameSequence) {
    auto draw = [](std::uint64_t seed) {
        RandomSeed(seed);
        std::vector<int> v;
        for (int i = 0; i < 50; ++i) v.push_back(RandomBetween(1, 1000));
        return v;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
}

TEST_F(RandomTest, DeterministicChoiceTakesLowestButLeavesRandomSourceAlone) {
    SetDeterministicChoice(true);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(ChoiceBetween(-10, 10), -10);

    RandomSeed(3);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(RandomBetween(1, 32));
    EXPECT_GT(seen.size(), 20u);

    SetDeterministicChoice(false);
    std::set<int> chosen;
    for (int i = 0; i < 200; ++i) chosen.insert(ChoiceBetween(1, 5));
    EXPECT_EQ(chosen.size(), 5u);
}

}  // namespace
}  // namespace zolvar
