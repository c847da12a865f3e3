// Replays the committed fuzz corpus and the crash inputs found so far through
// the same entry functions as the fuzz programs.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fuzz/entries.h"
#include "support/files.h"

namespace zolvar::fuzz {
namespace {

namespace fs = std::filesystem;

class FuzzReplay : public ::testing::TestWithParam<TFuzzTarget> {};

// Runs once for each entry of FuzzTargets. The expectations do not stop the loop, so one run
// reports every failing input by its path.
TEST_P(FuzzReplay, EveryCommittedInputHoldsItsProperties) {
    const TFuzzTarget target = GetParam();
    const fs::path root = ZOLVAR_FUZZ_DIR;
    int inputs = 0;
    for (const char* kind : {"corpus", "crashes"}) {
        const fs::path dir = root / kind / target.Name;
        // Either folder may be absent, for instance when a target has no crash inputs; the count
        // at the end still demands at least one input from the two together.
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (!entry.is_regular_file()) continue;
            const std::string bytes = test::ReadFile(entry.path());
            ++inputs;
            EXPECT_EQ(target.Run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                      "")
                << entry.path();
        }
    }
    EXPECT_GT(inputs, 0) << "no corpus for " << target.Name;
}

// Test names come from the table, so a target's Name may hold only letters, digits and
// underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(FuzzTargets),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace zolvar::fuzz
