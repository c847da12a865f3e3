// One libFuzzer program per target; ZOLVAR_FUZZ_TARGET names it.

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz/entries.h"

namespace {

// Looks the name up on the first call and keeps the pointer, which stays valid because FuzzTargets
// lives as long as the program. A name that is not in the table aborts before any input runs.
const zolvar::fuzz::TFuzzTarget& Target() {
    static const zolvar::fuzz::TFuzzTarget* target = [] {
        for (const auto& t : zolvar::fuzz::FuzzTargets) {
            if (std::string_view(t.Name) == ZOLVAR_FUZZ_TARGET) return &t;
        }
        std::abort();
    }();
    return *target;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string problem = Target().Run(data, size);
    if (!problem.empty()) {
        // Printed before the abort, which libFuzzer reports as a crash.
        std::fprintf(stderr, "%s: %s\n", ZOLVAR_FUZZ_TARGET, problem.c_str());
        std::abort();
    }
    return 0;
}
