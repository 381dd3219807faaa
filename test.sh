#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer and runs them all.
# Extra arguments go to ctest (for example: ./test.sh -R base).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup-deps
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZKT_SANITIZE=ON -DZKT_TESTS=ON \
  -DZKT_WERROR=ON
cmake --build build/test
ctest --test-dir build/test --output-on-failure -j"$(nproc)" "$@"
