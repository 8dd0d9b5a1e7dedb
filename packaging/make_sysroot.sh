#!/usr/bin/env bash
# Writes an arm64 Debian sysroot for the cross build: the -dev packages the game
# builds against, unpacked (no maintainer script runs, so no emulation), with
# beside it a dpkg database of those packages that dpkg-shlibdeps reads to turn
# the arm64 libraries the game links into the package's dependencies.
#   packaging/make_sysroot.sh SYSROOT
# The libraries come from the machine's own Debian mirror, as apt-get would
# fetch them; nothing on the machine itself changes (no foreign architecture).
set -euo pipefail
root=${1:?usage: make_sysroot.sh SYSROOT}
mkdir -p "$(dirname "$root")"
root=$(cd "$(dirname "$root")" && pwd)/$(basename "$root")
suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
packages=libc6-dev,libstdc++-12-dev,libsdl2-dev,libsdl2-ttf-dev,libsdl2-mixer-dev,libsdl2-image-dev
packages+=,nlohmann-json3-dev,libsimdjson-dev,libcurl4-openssl-dev,libssl-dev

rm -rf "$root"
mmdebstrap --quiet --mode=root --variant=extract --architectures=arm64 --include="$packages" \
  --skip=cleanup/apt/cache "$suite" "$root" </dev/null

# The database: each package as installed, its files listed under the sysroot's
# own path (dpkg-shlibdeps finds the libraries there), its shlibs and symbols.
db=$root/var/lib/dpkg-shlibdeps
mkdir -p "$db/info" "$db/updates"
echo 1 >"$db/info/format"  # file names of the multiarch layout: pkg:arm64.list
echo arm64 >"$db/arch"
: >"$db/status"
ctl=$(mktemp -d)
trap 'rm -rf "$ctl"' EXIT
for deb in "$root"/var/cache/apt/archives/*.deb; do
  pkg=$(dpkg-deb -f "$deb" Package)
  name=$pkg
  [ "$(dpkg-deb -f "$deb" Multi-Arch)" = same ] && name="$pkg:$(dpkg-deb -f "$deb" Architecture)"
  { dpkg-deb -f "$deb"; echo "Status: install ok installed"; echo; } >>"$db/status.tmp"
  dpkg-deb --fsys-tarfile "$deb" | tar -t | sed "s|^\./|$root/|; s|/$||" >"$db/info/$name.list"
  rm -rf "${ctl:?}"/*
  dpkg-deb -e "$deb" "$ctl"
  for f in shlibs symbols; do
    [ -f "$ctl/$f" ] && cp "$ctl/$f" "$db/info/$name.$f"
  done
done
mv "$db/status.tmp" "$db/status"
rm -f "$root"/var/cache/apt/archives/*.deb
echo "arm64 sysroot in $root"
