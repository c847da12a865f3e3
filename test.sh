#!/usr/bin/env bash
# Sets the machine up, builds, and runs every test: once in build/ (optimised,
# warnings as errors) and once in build-sanitize/ (AddressSanitizer and
# UndefinedBehaviorSanitizer). Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
./scripts/includes.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOLVAR_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZOLVAR_WERROR=ON \
    -DZOLVAR_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j "$jobs"

ctest --test-dir build --output-on-failure -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
