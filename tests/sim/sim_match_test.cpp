// Duplicate matches: the deals, the summary and its JSON, and a result that
// does not depend on the threads.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "game/gamerecord.h"
#include "sim/match.h"
#include "sim/simmain.h"
#include "support/files.h"
#include "support/tempdir.h"

namespace zolvar {
namespace {

using TSummaryJson = nlohmann::json;

TEST(MatchTest, DealsAreWholeRecordsWithTheHatGoingRound) {
    std::set<std::string> seen;
    for (int k = 0; k < 6; ++k) {
        const TRecordDeal deal = MatchDeal(5, k);
        EXPECT_EQ(deal.Hatter, k % 3 + 1);
        // A record the game accepts: every card once, twelve for the hatter.
        const TRecordDeal back = ParseRecord(RecordText(deal), "deal");
        EXPECT_EQ(back.Hands, deal.Hands);
        EXPECT_EQ(back.Hatter, deal.Hatter);
        seen.insert(RecordText(deal));
    }
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(RecordText(MatchDeal(5, 2)), RecordText(MatchDeal(5, 2)));
    EXPECT_NE(RecordText(MatchDeal(5, 2)), RecordText(MatchDeal(6, 2)));
}

TEST(MatchTest, ARandomChallengerLosesAndTheSummaryIsWrittenAsJson) {
    test::TTempDir dir;
    const std::string file = dir.File("summary.json");
    std::ostringstream out, err;
    const int code = SimMain(
        {"--match", "random", "--hands", "40", "--seed", "3", "--jobs", "2", "--summary", file},
        out, err);
    ASSERT_EQ(code, 0) << err.str();
    EXPECT_NE(out.str().find("Rozdání: 40\n"), std::string::npos) << out.str();

    const TSummaryJson json = TSummaryJson::parse(test::ReadFile(file));
    for (const char* key : {"deals", "edge_mean", "edge_ci95", "edge_by_role", "edge_by_mode",
                            "decision_ms_median", "decision_ms_p99"}) {
        EXPECT_TRUE(json.contains(key)) << key;
    }
    EXPECT_EQ(json["deals"], 40);
    const double mean = json["edge_mean"];
    EXPECT_LT(mean, 0) << "a random card beats the standard player";
    EXPECT_LE(json["edge_ci95"][0].get<double>(), mean);
    EXPECT_GE(json["edge_ci95"][1].get<double>(), mean);
    EXPECT_TRUE(json["edge_by_role"].contains("declarer"));
    EXPECT_TRUE(json["edge_by_role"].contains("defender"));
    // The modes' deals add up, and their edges weigh up to the mean.
    int deals = 0;
    double weighed = 0;
    for (const auto& [mode, count] : json["deals_by_mode"].items()) {
        deals += count.get<int>();
        weighed += json["edge_by_mode"][mode].get<double>() * count.get<int>();
    }
    EXPECT_EQ(deals, 40);
    EXPECT_NEAR(weighed / 40, mean, 1e-9);
    // A plain game nobody doubles is not played: no card, no edge.
    if (json["edge_by_mode"].contains("skipped")) {
        EXPECT_EQ(json["edge_by_mode"]["skipped"], 0.0);
    }
    EXPECT_EQ(json["decisions"], 0);  // a random card is no searched decision
}

TEST(MatchTest, TheResultDoesNotDependOnTheThreads) {
    TSimOptions options;
    options.Match = "random";
    options.Hands = 12;
    options.Seed = 9;
    options.Jobs = 1;
    TMatchResult one = RunMatch(options);
    options.Jobs = 2;
    TMatchResult two = RunMatch(options);
    EXPECT_EQ(one.Jobs, 1);
    EXPECT_EQ(two.Jobs, 2);
    two.Jobs = 1;
    EXPECT_EQ(MatchJson(one), MatchJson(two));
}

}  // namespace
}  // namespace zolvar
