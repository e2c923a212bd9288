#!/usr/bin/env bash
# Runs the parsers' fuzz targets (built by scripts/sanitize.sh into ./build-sanitize), each from
# its seeds in fuzz/corpus/<name>, all at once. New inputs that reach new code are kept in
# build-sanitize/fuzz-corpus/<name>; a crash leaves its input in build-sanitize/fuzz-findings.
#   ./fuzz.sh [seconds per target, default 600] [target names...]
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
dir="$root/build-sanitize"
seconds="${1:-600}"
[ $# -gt 0 ] && shift
targets=("$@")
if ((${#targets[@]} == 0)); then
  for seeds in "$root"/fuzz/corpus/*/; do targets+=("$(basename "$seeds")"); done
fi
[ -x "$dir/fuzz/fuzz_${targets[0]}" ] || "$root/scripts/sanitize.sh" build

export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
mkdir -p "$dir/fuzz-findings"
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$dir/fuzz-corpus/$t"
  "$dir/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$dir/fuzz-findings/$t-" -print_final_stats=1 \
    "$dir/fuzz-corpus/$t" "$root/fuzz/corpus/$t" >"$dir/fuzz-findings/$t.log" 2>&1 &
  pids+=("$!")
done
failed=0
for i in "${!targets[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzz ${targets[$i]}: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' \
      "$dir/fuzz-findings/${targets[$i]}.log" | grep -o '[0-9]*$') runs, nothing found"
  else
    failed=1
    echo "fuzz ${targets[$i]}: FAILED (input in $dir/fuzz-findings/)" >&2
    tail -n 40 "$dir/fuzz-findings/${targets[$i]}.log" >&2
  fi
done
exit "$failed"
