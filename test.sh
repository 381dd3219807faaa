#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer and runs them all.
# Extra arguments go to ctest (for example: ./test.sh -R base).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup-deps
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZKT_SANITIZE=ON -DZKT_TESTS=ON \
  -DZKT_WERROR=ON
cmake --build build/test
# The pack also configures without its tests, as a user's or the benchmarks' build does: a
# test-only setting left outside the tests' guard breaks only that.
cmake -S . -B build/no-tests -G Ninja -DZKT_TESTS=OFF >/dev/null
ctest --test-dir build/test --output-on-failure -j"$(nproc)" "$@"
