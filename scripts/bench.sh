#!/usr/bin/env bash
# Builds the benchmarks (optimised, with debug info) and runs them on the full-size month:
# block file save and load beside a plain write and read, the pairing-file load, the line
# checks, AssignPair, who-is-legal, Build Blocks and the grid painting. Extra arguments go to
# the benchmark program, e.g. --benchmark_filter=BlockFile.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

./scripts/install-deps.sh
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVELSTRAND_BENCH=ON -DTARVELSTRAND_GUI=OFF >/dev/null
cmake --build build/bench -j"$jobs" --target tarvelstrand_bench
echo "== $(uname -n): $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //')"
./build/bench/bench/tarvelstrand_bench --benchmark_counters_tabular=true "$@"
