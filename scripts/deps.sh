#!/usr/bin/env bash
# Installs the Debian packages Quendra needs to build, run and test, when any is missing.
# "--checks" adds what the sanitizer build and the fuzz targets need (clang and its runtimes),
# for CI and scripts/sanitize.sh; running the program never needs them.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libgl-dev
  libsqlite3-dev libgtest-dev libbenchmark-dev libsodium-dev qt6-translations-l10n
  libpq-dev postgresql
)
if [ "${1:-}" = "--checks" ]; then
  packages+=(clang libclang-rt-dev)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
