#!/usr/bin/env bash
# Configures and builds into ./build (Release with debug information). With target names as
# arguments it builds only those (and what they need); without, everything: the program, the
# libraries, the tests and the benchmarks.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$root/build" --parallel "${targets[@]}"
