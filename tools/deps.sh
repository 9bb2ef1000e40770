#!/usr/bin/env bash
# Installs the Debian packages that are missing: `game` for building and playing
# the game, `test` for that and everything its tests and benchmarks need.
#
#   tools/deps.sh game
#   tools/deps.sh test
set -euo pipefail

game_packages=(
  cmake make g++ pkg-config
  libsdl2-dev libsdl2-mixer-dev libpng-dev zlib1g-dev libfreetype-dev fonts-dejavu-core
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang
  xvfb xdotool xauth x11-utils libx11-dev
)

updated=no
# Installs those of the given packages that are not installed yet.
install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "Run as root (or install these by hand): ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  if [ "$updated" = no ]; then
    apt-get update
    updated=yes
  fi
  apt-get install -y "${missing[@]}"
}

case "${1:-}" in
  game)
    install_missing "${game_packages[@]}"
    ;;
  test)
    install_missing "${game_packages[@]}" "${test_packages[@]}"
    # The sanitizers' and the fuzzer's runtime, for the clang that is installed.
    clang_major=$(clang -dumpversion | cut -d. -f1)
    install_missing "libclang-rt-$clang_major-dev"
    ;;
  *)
    echo "usage: $0 game|test" >&2
    exit 2
    ;;
esac
