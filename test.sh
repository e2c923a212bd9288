#!/usr/bin/env bash
# Installs what is missing, builds everything (program, libraries, tests, benchmarks) and runs
# the whole test suite (offscreen, no display needed). On the embedded database by default;
# "--postgresql" (or QUENDRA_ENGINE=postgresql) runs it on PostgreSQL instead, in a throw-away
# local cluster unless QUENDRA_TEST_PG names a server. Other arguments go to ctest.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
engine="${QUENDRA_ENGINE:-sqlite}"
args=()
for a in "$@"; do
  if [ "$a" = "--postgresql" ]; then engine=postgresql; else args+=("$a"); fi
done
if [ "$engine" = postgresql ]; then "$root/scripts/deps.sh" --postgresql; else "$root/scripts/deps.sh"; fi
"$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
cd "$root/build"
if [ "$engine" = postgresql ] && [ -z "${QUENDRA_TEST_PG:-}" ]; then
  cluster="$(mktemp -d /tmp/quendra-pg.XXXXXX)"
  trap '"$root/scripts/pg-cluster.sh" stop "$cluster"' EXIT
  QUENDRA_TEST_PG="$("$root/scripts/pg-cluster.sh" start "$cluster")"
  export QUENDRA_TEST_PG
fi
[ "$engine" = postgresql ] || unset QUENDRA_TEST_PG
ctest --output-on-failure --parallel "$(nproc)" ${args[@]+"${args[@]}"}
