#!/usr/bin/env bash
# Installs what is missing, builds everything (program, libraries, tests, benchmarks) and runs
# the whole test suite (offscreen, no display needed).
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
cd "$root/build"
ctest --output-on-failure --parallel "$(nproc)" "$@"
