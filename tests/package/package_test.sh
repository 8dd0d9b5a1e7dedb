#!/usr/bin/env bash
# The Debian package as a player gets it: built (packaging/build_deb.sh), its
# contents and dependencies checked, lintian, desktop-file-validate and
# appstreamcli run over it, its manual page held against `escape --help`, then
# unpacked into a scratch root and played headless from the title into a room
# and into the level module it ships, with the source and build trees hidden
# (a mount namespace lays an empty folder over them) and the player's home in
# a scratch folder: the game must find everything under its own prefix and
# write nothing but its save store. arm64 runs under qemu-aarch64-static with
# the arm64 sysroot as its library root.
#   package_test.sh amd64|arm64 SOURCE_DIR BUILD_DIR [JOBS]
# Exits 77 (skipped) with one line saying what is missing. ESCAPE_PACKAGE_SKIP
# names architectures to skip even where their tools are there (a machine with
# the cross packages timing itself as CI, which has none).
set -euo pipefail
arch=$1 src=$(cd "$2" && pwd) build=$3 jobs=${4:-3}
app_id=org.escaperooms.Escape

skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*"; exit 1; }

case " ${ESCAPE_PACKAGE_SKIP:-} " in *" $arch "*) skip "ESCAPE_PACKAGE_SKIP names $arch" ;; esac
need=(cmake cpack dpkg-deb dpkg-shlibdeps fakeroot lintian desktop-file-validate appstreamcli unshare gzip)
case "$arch" in
  amd64) [ "$(dpkg --print-architecture 2>/dev/null)" = amd64 ] || skip "the amd64 package is built on an amd64 machine" ;;
  arm64) need+=(aarch64-linux-gnu-g++ qemu-aarch64-static mmdebstrap) ;;
  *) fail "no such architecture '$arch'" ;;
esac
missing=()
for t in "${need[@]}"; do command -v "$t" >/dev/null || missing+=("$t"); done
[ ${#missing[@]} -eq 0 ] || skip "the $arch package test needs ${missing[*]} (run.sh's PACKAGES$([ "$arch" = arm64 ] && echo ", ARM64_PACKAGES"))"
unshare -m true 2>/dev/null || skip "no mount namespace here (unshare -m), so the trees cannot be hidden"

# --- the package --------------------------------------------------------------
start=$(date +%s)
deb=$("$src/packaging/build_deb.sh" "$arch" "$build" "$jobs" | tail -n 1)
echo "built $deb ($(stat -c %s "$deb") bytes) in $(( $(date +%s) - start )) s"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$arch" ] || fail "the package is not for $arch"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
root=$tmp/root
dpkg-deb -x "$deb" "$root"
multiarch=$([ "$arch" = arm64 ] && echo aarch64-linux-gnu || echo x86_64-linux-gnu)

# What a player needs, each where the system looks for it.
expected=(
  usr/games/escape
  usr/lib/$multiarch/escape/escape_window.so
  usr/lib/$multiarch/escape/escape_sound.so
  usr/lib/$multiarch/escape/escape_net.so
  usr/share/escape/assets/shell.json
  usr/share/escape/assets/fonts/DejaVuSans.ttf
  usr/share/escape/modules/module_digests.json
  usr/share/escape/modules/content/game/varnholt/level6.lvl
  usr/share/applications/$app_id.desktop
  usr/share/metainfo/$app_id.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/$app_id.svg
  usr/share/man/man6/escape.6.gz
  usr/share/doc/escape-rooms/copyright
  usr/share/doc/escape-rooms/changelog.gz
)
for n in 16 24 32 48 64 128 256 512; do expected+=(usr/share/icons/hicolor/${n}x$n/apps/$app_id.png); done
for f in "${expected[@]}"; do [ -f "$root/$f" ] || fail "the package lacks /$f"; done
# Nothing of a build: no objects, archives, CMake state, tests or benchmarks.
stray=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -E '\.(o|a|cmake)$|CMakeFiles|_tests$|bench_|escape_pack' || true)
[ -z "$stray" ] || fail "the package holds build files: $stray"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libc6 libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libcurl4 libsimdjson14; do
  grep -qE "(^|, )$lib( |,|$)" <<<"$depends" || fail "Depends lacks $lib"
done
! grep -q -- '-dev' <<<"$depends" || fail "Depends names a -dev package: $depends"

# --- the checkers ---------------------------------------------------------------
lint=$(lintian "$deb" 2>&1 | grep -v 'running with root privileges' || true)
echo "lintian:"; printf '%s\n' "${lint:-  (nothing)}"
! grep -q '^E:' <<<"$lint" || fail "lintian reports errors"
desktop-file-validate "$root/usr/share/applications/$app_id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" || fail "appstreamcli validate"

# --- the installed game, with no source or build tree to lean on ---------------
case "$arch" in
  amd64) run=() ;;
  arm64) run=(qemu-aarch64-static -L "$tmp/sysroot") ;;
esac
cat >"$tmp/room.txt" <<'EOF'
wait 6000
expect root.label playPage
tap play_btn
expect root.label levelpage
tap coml..levl1
wait 200
expect room.class level1
expect room.scene pg1
shot room1.png
EOF
cat >"$tmp/module.txt" <<'EOF'
wait 6000
tap play_btn
tap coml..levl6
wait 10
expect module.state fetching
wait 1
expect module.state in place
expect room.class level6
expect room.scene bg1
EOF
mkdir -p "$tmp/home" "$tmp/work"
find "$root" -printf '%p %s %T@\n' | sort >"$tmp/root-before.txt"

# Inside a mount namespace of its own: the trees are covered, the arm64 sysroot
# is first bound where qemu finds it (it lives in the build tree).
cat >"$tmp/inside.sh" <<EOF
set -euo pipefail
$( [ "$arch" = arm64 ] && printf 'mkdir -p %q && mount --bind %q %q\n' "$tmp/sysroot" "${ESCAPE_ARM64_SYSROOT:-$src/build/arm64/sysroot}" "$tmp/sysroot" )
mount -t tmpfs -o ro tree-hidden $(printf '%q' "$src")
$(case "$(cd "$build" && pwd)/" in "$src"/*) ;; *) printf 'mount -t tmpfs -o ro tree-hidden %q\n' "$(cd "$build" && pwd)";; esac)
[ -z "\$(ls -A $(printf '%q' "$src"))" ] || { echo "the source tree is still visible"; exit 1; }
cd $(printf '%q' "$tmp/work")
escape=(${run[@]+$(printf '%q ' "${run[@]}")} $(printf '%q' "$root/usr/games/escape"))
export HOME=$(printf '%q' "$tmp/home")
unset XDG_DATA_HOME
"\${escape[@]}" --help >$(printf '%q' "$tmp/help.txt")
"\${escape[@]}" --where >$(printf '%q' "$tmp/where.txt")
t0=\$(date +%s%N)
"\${escape[@]}" --headless --script $(printf '%q' "$tmp/room.txt")
"\${escape[@]}" --headless --script $(printf '%q' "$tmp/module.txt")
echo "the two scripted runs took \$(( (\$(date +%s%N) - t0) / 1000000 )) ms"
EOF
# Private propagation: the bind and the covers end with the namespace, and the
# scratch folder removed afterwards holds no mount of the sysroot.
env -u XDG_DATA_HOME unshare -m --propagation private bash "$tmp/inside.sh" || fail "the installed game did not play the scripts (above)"

cat "$tmp/where.txt"
grep -qF "$root/usr/share/escape/assets" "$tmp/where.txt" || fail "the installed game did not take its assets from its prefix"
[ -s "$tmp/work/room1.png" ] && [ "$(head -c 4 "$tmp/work/room1.png" | tail -c 3)" = PNG ] ||
  fail "the shot through the installed window plugin is missing"
rm "$tmp/work/room1.png"
[ -z "$(ls -A "$tmp/work")" ] || fail "the game wrote into its working folder: $(ls -A "$tmp/work")"
# The data folder is made at start; the store writes into it once a level ends.
[ -d "$tmp/home/.local/share/escape" ] || fail "the game made no data folder in the player's home"
other=$(cd "$tmp/home" && find . -type f ! -path './.local/share/escape/*')
[ -z "$other" ] || fail "the game wrote outside its data folder: $other"
find "$root" -printf '%p %s %T@\n' | sort | cmp -s - "$tmp/root-before.txt" || fail "the game changed its own installed files"

# --- the manual page lists exactly the options of --help -------------------------
opts() { grep -oE -- '--[a-z][a-z-]*' | sort -u; }
from_help=$(opts <"$tmp/help.txt")
# (--help itself, which the usage text does not list, is the page's one extra.)
from_man=$(gzip -dc "$root/usr/share/man/man6/escape.6.gz" | sed -n '/^\.SH OPTIONS/,/^\.SH /p' | sed 's/\\-/-/g' | opts |
           grep -vxE -- '--help|-h')
[ "$from_help" = "$from_man" ] || fail "the manual page's options differ from --help: $(diff <(echo "$from_help") <(echo "$from_man") | grep '^[<>]' | tr '\n' ' ')"

echo "the $arch package installs and plays"
