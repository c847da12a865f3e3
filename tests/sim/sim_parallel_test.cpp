// Games of different contexts share nothing: two simulators on two threads,
// each with its own settings, play exactly as each plays alone; and the
// simulator's output does not depend on the threads it runs on.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "sim/simmain.h"
#include "sim/simulator.h"

namespace zolvar {
namespace {

constexpr int Hands = 2000;

std::vector<std::string> Play(std::uint64_t seed, const TGameSetting& setting) {
    TSimOptions options;
    options.Seed = seed;
    TSimulator simulator(options, setting);
    std::vector<std::string> lines;
    for (int hand = 0; hand < Hands; ++hand) lines.push_back(simulator.PlayHand());
    return lines;
}

TEST(SimulatorParallelTest, TwoGamesOnTwoThreadsPlayAsEachAlone) {
    const TGameSetting plain = TSimulator::SimSetting();
    TGameSetting dear = plain;
    dear.PriceBasis = 0.5;
    dear.PriceOf100 = 9;
    dear.PriceOfBetl = 7;

    const std::vector<std::string> plainAlone = Play(11, plain);
    const std::vector<std::string> dearAlone = Play(12, dear);
    std::vector<std::string> plainTogether, dearTogether;
    {
        std::jthread first([&] { plainTogether = Play(11, plain); });
        std::jthread second([&] { dearTogether = Play(12, dear); });
    }
    EXPECT_TRUE(plainTogether == plainAlone);
    EXPECT_TRUE(dearTogether == dearAlone);
    // The prices reached the bills of their own game only.
    EXPECT_NE(Play(11, dear), plainAlone);
}

std::string SimOutput(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    EXPECT_EQ(SimMain(args, out, err), 0) << err.str();
    return out.str();
}

TEST(SimulatorParallelTest, TheOutputDoesNotDependOnTheJobs) {
    const std::vector<std::string> run = {"--hands", "450", "--seed", "5", "--chain", "100"};
    const std::string one = SimOutput(run);
    for (const char* jobs : {"1", "2", "3"}) {
        std::vector<std::string> args = run;
        args.insert(args.end(), {"--jobs", jobs});
        EXPECT_EQ(SimOutput(args), one) << jobs << " jobs";
    }
    // A run of one chain plays as one simulator does, hand after hand.
    TSimOptions options;
    options.Seed = 5;
    options.Hands = 100;
    TSimulator simulator(options);
    std::string alone;
    for (int hand = 0; hand < 100; ++hand) alone += simulator.PlayHand() + "\n";
    EXPECT_EQ(one.substr(0, alone.size()), alone);
    // Later chains start afresh, numbered and credited on.
    EXPECT_EQ(std::count(one.begin(), one.end(), '\n'), 450);
    EXPECT_NE(one.find("{\"hand\":101,"), std::string::npos);
}

}  // namespace
}  // namespace zolvar
