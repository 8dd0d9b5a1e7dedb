#!/usr/bin/env bash
# Builds the Debian package of the game (the program in /usr/games, as Debian
# keeps games) for ARCH (amd64: this machine; arm64:
# cross-built against the arm64 sysroot that make_sysroot.sh writes) in
# BUILD_DIR, and prints the package's path on its last line.
#   packaging/build_deb.sh [amd64|arm64] [BUILD_DIR] [JOBS]
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
arch=${1:-amd64}
build=${2:-$src/build/package-$arch}
jobs=${3:-$(nproc 2>/dev/null || echo 2)}
mkdir -p "$build"
build=$(cd "$build" && pwd)

# The flags Debian builds its own packages with (dpkg-buildflags' hardening).
cflags="-O2 -g -fstack-protector-strong -D_FORTIFY_SOURCE=2 -Wformat -Werror=format-security"
ldflags="-Wl,-z,relro -Wl,-z,now"
extra=()
case "$arch" in
  amd64) ;;
  arm64)
    sysroot=${ESCAPE_ARM64_SYSROOT:-$src/build/arm64/sysroot}
    [ -d "$sysroot/usr/include/SDL2" ] || "$src/packaging/make_sysroot.sh" "$sysroot"
    # GNUInstallDirs leaves out the multiarch folder in a cross build: name it.
    extra=(-DCMAKE_TOOLCHAIN_FILE="$src/packaging/arm64-toolchain.cmake" -DESCAPE_ARM64_SYSROOT="$sysroot"
           -DCMAKE_INSTALL_LIBDIR=lib/aarch64-linux-gnu)
    ;;
  *) echo "build_deb.sh: no such architecture '$arch' (amd64 or arm64)" >&2; exit 2 ;;
esac

# Only what the package installs is built (escape_linked, the Android-style
# program, is never installed).
cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
  -DCMAKE_UNITY_BUILD=ON -DESCAPE_TESTS=OFF -DESCAPE_BENCH=OFF -DESCAPE_LINKED=OFF \
  -DCMAKE_CXX_FLAGS="$cflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" \
  "${extra[@]}" >&2
cmake --build "$build" -j "$jobs" >&2
rm -f "$build"/*.deb
if [ "$arch" = arm64 ]; then
  # dpkg-shlibdeps reads the sysroot's package database, not the machine's.
  mkdir -p "$build/cross-bin"
  printf '#!/bin/sh\nexec /usr/bin/dpkg-shlibdeps --admindir=%s "$@"\n' "$sysroot/var/lib/dpkg-shlibdeps" \
    >"$build/cross-bin/dpkg-shlibdeps"
  chmod +x "$build/cross-bin/dpkg-shlibdeps"
  (cd "$build" && PATH="$build/cross-bin:$PATH" DEB_HOST_ARCH=arm64 cpack -G DEB >/dev/null)
else
  (cd "$build" && cpack -G DEB >/dev/null)
fi
ls "$build"/*.deb
