#!/usr/bin/env bash
# Builds the libFuzzer programs with clang into build-fuzz/ and runs each for
# the given number of seconds (default 60), starting from the committed seed
# corpus in tests/fuzz/corpus/<target>/. New inputs go to
# build-fuzz/corpus/<target>/, findings to build-fuzz/crashes/<target>/; a
# finding worth keeping is copied to tests/fuzz/crashes/<target>/, which the
# normal test suite replays. Exits non-zero when a target finds a problem.
#
#   scripts/fuzz.sh [seconds] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(ini_reader ini_writer float_tolerant record_reader)
fi

./scripts/setup.sh clang libclang-rt-dev

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DZOLVAR_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]/%/_fuzzer}"

status=0
for t in "${targets[@]}"; do
    mkdir -p "build-fuzz/corpus/$t" "build-fuzz/crashes/$t"
    echo "fuzz: $t for ${seconds}s"
    if ! "build-fuzz/bin/${t}_fuzzer" "build-fuzz/corpus/$t" "tests/fuzz/corpus/$t" \
        -max_total_time="$seconds" -artifact_prefix="build-fuzz/crashes/$t/" \
        -print_final_stats=1 >"build-fuzz/$t.log" 2>&1; then
        status=1
        echo "fuzz: $t found a problem; see build-fuzz/$t.log and build-fuzz/crashes/$t/"
    fi
    grep -E '^stat::(number_of_executed_units|peak_rss_mb)|^Done ' "build-fuzz/$t.log" || true
    echo "fuzz: $t corpus $(find "build-fuzz/corpus/$t" "tests/fuzz/corpus/$t" -type f | wc -l) inputs"
done
exit $status
