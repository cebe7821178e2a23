#!/usr/bin/env bash
# Installs everything, builds the game and the programs the README names (the save-file
# tool, the benchmarks, the samples) and starts the game in a window. Extra arguments go to
# the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
targets=(emberdeep emberdeep-save samples)
if grep -q '^EMBER_BUILD_BENCH:BOOL=ON' build/CMakeCache.txt; then targets+=(emberdeep_bench); fi
cmake --build build -j"$(nproc)" --target "${targets[@]}"
exec ./build/app/emberdeep "$@"
