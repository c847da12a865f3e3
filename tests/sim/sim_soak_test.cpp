// Many hands in a row through the simulator: after every hand the pack holds
// its 32 cards again and the money only moved between the players.
// ZOLVAR_SOAK_HANDS sets how many (scripts/soak.sh asks for 20,000).

#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "sim/simulator.h"

namespace zolvar {
namespace {

int SoakHands() {
    const char* value = std::getenv("ZOLVAR_SOAK_HANDS");
    return value != nullptr && std::atoi(value) > 0 ? std::atoi(value) : 2000;
}

TEST(SimulatorSoakTest, CardsAndMoneyAreKeptAfterEveryHand) {
    const int hands = SoakHands();
    for (const bool deterministic : {false, true}) {
        TSimOptions options;
        options.Seed = 2024;
        options.Deterministic = deterministic;
        TSimulator simulator(options);
        std::array<double, 4> credits = simulator.Setting().Credits;
        for (int hand = 1; hand <= hands / 2; ++hand) {
            const nlohmann::json line = nlohmann::json::parse(simulator.PlayHand());
            const TPack& pack = simulator.Game().Pack();
            const std::set<TCardNo> cards(pack.Cards.begin() + 1, pack.Cards.end());
            ASSERT_EQ(pack.Count, CardCount) << hand;
            ASSERT_EQ(cards.size(), 32u) << hand;
            ASSERT_EQ(*cards.begin(), 1) << hand;
            ASSERT_EQ(*cards.rbegin(), 32) << hand;
            double sum = 0;
            for (int seat = 1; seat <= SeatCount; ++seat) {
                const double change = line["bill"]["changes"][seat - 1];
                sum += change;
                credits[seat] += change;
                ASSERT_EQ(simulator.Setting().Credits[seat], credits[seat]) << hand;
            }
            ASSERT_NEAR(sum, 0, 1e-9) << hand;
        }
        EXPECT_EQ(simulator.Log().Hands(), hands / 2);
    }
}

}  // namespace
}  // namespace zolvar
