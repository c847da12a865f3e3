#pragma once

#include "common/random.h"

namespace zolvar::test {

// The random source of the tests that need no game of their own: it stands
// where the program has its game's, one per thread, kept from test to test;
// a test seeds it and switches its card choice as it needs.
inline TRandom& Random() {
    thread_local TRandom random;
    return random;
}

}  // namespace zolvar::test
