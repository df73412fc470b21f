#!/usr/bin/env bash
# Builds the benchmarks (optimised, with debug info, with the desktop program's drawing) and runs
# them on the full-size month: block file save and load beside a plain write and read of the
# same bytes, the pairing-file load, the line checks, AssignPair, who-is-legal, Build Blocks and
# the painting of a screen of the grid (recording canvas and Qt image). Extra arguments go to the
# benchmark program, e.g. --benchmark_filter=BlockFile.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

./scripts/install-deps.sh
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVELSTRAND_BENCH=ON -DTARVELSTRAND_GUI=ON >/dev/null
cmake --build build/bench -j"$jobs" --target tarvelstrand_bench
echo "== $(uname -n): $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //')"
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} ./build/bench/bench/tarvelstrand_bench --benchmark_counters_tabular=true "$@"
