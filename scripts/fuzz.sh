#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number of seconds
# (default 20) on its seed corpus. A crash fails the run and leaves the input under build/fuzz.
#   scripts/fuzz.sh [SECONDS]   fuzz every target
#   scripts/fuzz.sh --seeds     rewrite the committed seeds under fuzz/corpus/ with the project's
#                               own writers (prg_seeds, box_seeds, block_seeds)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

configure() {
    CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVELSTRAND_FUZZ=ON \
        -DTARVELSTRAND_GUI=OFF -DTARVELSTRAND_BENCH=OFF >/dev/null
}

if [ "${1:-}" = "--seeds" ]; then
    configure
    cmake --build build/fuzz -j"$jobs" --target prg_seeds box_seeds block_seeds
    build/fuzz/tools/prg_seeds fuzz/corpus/prgfile
    build/fuzz/tools/box_seeds fuzz/corpus/toolbox
    build/fuzz/tools/block_seeds fuzz/corpus
    exit 0
fi
seconds=${1:-20}

shopt -s nullglob
targets=(fuzz/fuzz_*.cpp)
names=()
for src in "${targets[@]}"; do names+=("$(basename "$src" .cpp)"); done
# Only the targets and the core they link: the instrumented build of the rest is not needed.
configure
cmake --build build/fuzz -j"$jobs" --target "${names[@]}"
for src in "${targets[@]}"; do
    name=$(basename "$src" .cpp)
    corpus="build/fuzz/corpus/$name"
    mkdir -p "$corpus"
    seeds="fuzz/corpus/${name#fuzz_}"
    [ -d "$seeds" ] && cp -n "$seeds"/* "$corpus"/ 2>/dev/null || true
    echo "-- $name for ${seconds}s"
    (cd build/fuzz && "./fuzz/$name" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$name-" "corpus/$name" 2>&1 | tail -n 12)
done
