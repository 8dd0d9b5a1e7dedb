#!/usr/bin/env bash
# Builds and starts the game (./run.sh), or builds and runs every test (./run.sh test).
# Installs the Debian packages it needs first, through sudo when not root.
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake g++ make pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
          nlohmann-json3-dev libcurl4-openssl-dev libssl-dev fonts-dejavu-core
          libgtest-dev libgmock-dev libbenchmark-dev libx11-dev xvfb xauth xdotool imagemagick nginx)

install_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

jobs=$(nproc 2>/dev/null || echo 2)

build() {
  local preset=$1
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
}

mode=${1:-play}
case "$mode" in
  play)
    install_packages
    build default
    shift || true
    exec ./build/default/app/escape "$@"
    ;;
  test)
    install_packages
    build default
    ctest --preset default -j "$jobs"
    # The same suite under AddressSanitizer and UndefinedBehaviorSanitizer.
    build asan
    ctest --preset asan -j "$jobs"
    ;;
  *)
    echo "usage: ./run.sh [test]" >&2
    exit 2
    ;;
esac
