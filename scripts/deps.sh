#!/usr/bin/env bash
# Installs the Debian packages Quendra needs to build, run and test, when any is missing.
# "--checks" adds what CI's checks need (clang and its runtimes for the sanitizer build and the
# fuzz targets, clang-format); "--postgresql" adds the server the suite's PostgreSQL run starts a
# throw-away cluster of. Running the program needs neither.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libgl-dev
  libsqlite3-dev libgtest-dev libbenchmark-dev libsodium-dev qt6-translations-l10n
  libpq-dev
  qt6-multimedia-dev
)
for flag in "$@"; do
  case "$flag" in
    --checks) packages+=(clang libclang-rt-dev clang-format) ;;
    --postgresql) packages+=(postgresql) ;;
    *) echo "usage: $0 [--checks] [--postgresql]" >&2; exit 2 ;;
  esac
done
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
