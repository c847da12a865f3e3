#!/usr/bin/env bash
# Plays 20,000 hands (or the number given) through the simulator as the test
# suite's 2,000 do: after every hand the pack must hold its 32 cards and the
# credit changes must sum to zero. Builds the optimised tests first.
#
# Usage: scripts/soak.sh [hands]
set -euo pipefail
cd "$(dirname "$0")/.."
hands=${1:-20000}
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOLVAR_WERROR=ON >/dev/null
cmake --build build --target sim_tests -j "$(nproc)"
start=$(date +%s.%N)
ZOLVAR_SOAK_HANDS=$hands ./build/bin/sim_tests --gtest_filter='SimulatorSoakTest.*'
end=$(date +%s.%N)
awk -v n="$hands" -v a="$start" -v b="$end" 'BEGIN { printf "soak: %d hands in %.1f s\n", n, b - a }'
