#!/usr/bin/env bash
# Builds the simulator and its tests with ThreadSanitizer into build-tsan/ and
# runs what plays on several threads: two games side by side in one process,
# zolvar-sim on two threads, a match of strong players on two threads, and the
# desktop's strong opponents thinking on a thread of their own. Not part of
# ./test.sh (too slow for it).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOLVAR_TSAN=ON \
    -DZOLVAR_ASSETS=OFF >/dev/null
cmake --build build-tsan -j "$(nproc)" --target sim_tests zolvar-sim desktop_tests
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1"
build-tsan/bin/sim_tests --gtest_filter='SimulatorParallelTest.*'
build-tsan/bin/zolvar-sim --hands 2000 --seed 1 --chain 200 --jobs 2 --out build-tsan/tsan.jsonl
build-tsan/bin/zolvar-sim --match strong --hands 12 --seed 1 --jobs 2
TSAN_OPTIONS="$TSAN_OPTIONS suppressions=$PWD/scripts/tsan-qt.supp" \
    QT_QPA_PLATFORM=offscreen build-tsan/bin/desktop_tests \
    --gtest_filter='DesktopGameTest.StrongOpponents*:DesktopGameTest.KonecWhileAComputerThinks*'
echo "tsan: no data races found"
