#!/usr/bin/env bash
# Builds Panoshow optimised and starts it. With no display it draws headless and writes a
# screenshot instead. Extra arguments go to panoshow (see ./run.sh --help).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup-deps
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZKT_TESTS=OFF
cmake --build build/release --target panoshow
if [ $# -gt 0 ] || [ -n "${DISPLAY:-}" ]; then
  exec build/release/shell/panoshow "$@"
fi
mkdir -p out
build/release/shell/panoshow --headless --screenshot out/panoshow.png
echo "No display: the first frame of Panoshow is in out/panoshow.png"
