#!/usr/bin/env bash
# The checking build: clang with AddressSanitizer and UndefinedBehaviorSanitizer, with the fuzz
# targets, in ./build-sanitize (apart from ./build). Any sanitizer finding ends the program, so
# the test that ran it fails.
#   scripts/sanitize.sh build [cmake options]   configure and build
#   scripts/sanitize.sh test [ctest options]    run the whole suite there
#   scripts/sanitize.sh                         both
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$root/build-sanitize"
step="${1:-all}"
[ $# -gt 0 ] && shift

# The suite stops at the first finding of either sanitizer, leaks included.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

build() {
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
    -DQUENDRA_SANITIZE=address,undefined -DQUENDRA_FUZZ=ON -DQUENDRA_BENCH=OFF "$@" >/dev/null
  cmake --build "$dir" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
}

run_tests() {
  export QT_QPA_PLATFORM=offscreen
  cd "$dir"
  ctest --output-on-failure --parallel "$(nproc)" "$@"
}

case "$step" in
  build) build "$@" ;;
  test) run_tests "$@" ;;
  all) build && run_tests ;;
  *) echo "usage: $0 [build|test|all]" >&2; exit 2 ;;
esac
