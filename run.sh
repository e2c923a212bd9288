#!/usr/bin/env bash
# Installs what is missing, builds the program alone (not the tests nor the benchmarks, which
# ./test.sh builds) and starts Quendra on the embedded default database.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/deps.sh"
"$root/scripts/build.sh" quendra
# The configuration file beside the program names the embedded database; written once, for its
# owner only, and never over an existing one.
if [ ! -f "$root/build/CONFIG.CFG" ]; then
  "$root/build/quendra" --write-config "$root/build/CONFIG.CFG"
fi
exec "$root/build/quendra" "$@"
