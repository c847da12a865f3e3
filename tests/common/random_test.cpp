/*
 * Checks the random source by properties of its sequences rather than by exact numbers: range,
 * repeatability from a seed, and independence of two instances. In the deterministic mode Choice
 * returns the lower bound, while Between goes on drawing.
 */
#include "common/random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace zolvar {
namespace {

TEST(RandomTest, DrawsStayInRangeAndCoverIt) {
    TRandom random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int r = random.Between(-10, 10);
        ASSERT_GE(r, -10);
        ASSERT_LE(r, 10);
        seen.insert(r);
    }
    // From -10 to 10 there are 21 values, so both ends must be reachable. The fixed seed makes the
    // outcome the same in each run.
    EXPECT_EQ(seen.size(), 21u);
    EXPECT_EQ(random.Between(5, 5), 5);
}

TEST(RandomTest, SameSeedSameSequence) {
    auto draw = [](std::uint64_t seed) {
        TRandom random;
        random.Seed(seed);
        std::vector<int> v;
        for (int i = 0; i < 50; ++i) v.push_back(random.Between(1, 1000));
        return v;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
    // A source made with a seed draws as one seeded with it later.
    TRandom made(42);
    EXPECT_EQ(made.Between(1, 1000), draw(42).front());
}

TEST(RandomTest, DeterministicChoiceTakesLowestButLeavesRandomSourceAlone) {
    TRandom random;
    random.SetDeterministicChoice(true);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(random.Choice(-10, 10), -10);

    random.Seed(3);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Between(1, 32));
    // A fixed answer would leave one value in the set.
    EXPECT_GT(seen.size(), 20u);

    random.SetDeterministicChoice(false);
    std::set<int> chosen;
    for (int i = 0; i < 200; ++i) chosen.insert(random.Choice(1, 5));
    EXPECT_EQ(chosen.size(), 5u);
}

// Two sources are two games: what one draws leaves the other's sequence.
TEST(RandomTest, SourcesAreIndependent) {
    TRandom a(5), b(5);
    // If the sources shared their state, these draws would move b away from the fresh source.
    for (int i = 0; i < 100; ++i) a.Between(1, 6);
    TRandom fresh(5);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(b.Between(1, 1000), fresh.Between(1, 1000));
}

}  // namespace
}  // namespace zolvar
