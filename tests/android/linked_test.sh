#!/usr/bin/env bash
# The game built as the Android app is (escape_linked: front end, sound,
# SDL2_image and the packed-asset downloads linked in), copied alone into a
# scratch folder with no plugin file beside it, playing from the assets staged
# as the APK carries them (android/stage_assets.py), with the level modules
# read from the package (file:///android_asset/..., here the working
# directory) and their digests from the staged settings, as on a phone.
#   headless: every room's and level's chain from the title to its exit, and
#             a forged module refused by its digest;
#   window:   the title to level 6's first scene in a window under Xvfb, with
#             sound (SDL's dummy driver) and a shot; skips (77) without xvfb-run.
#   linked_test.sh ESCAPE_LINKED SOURCE_DIR MODULES_DIR PYTHON headless|window
set -u
linked=$1 src=$2 modules=$3 python=$4 mode=$5
if [ "$mode" = window ]; then
  command -v xvfb-run >/dev/null || { echo "xvfb-run is missing: skipped"; exit 77; }
  # The same script again, inside a fresh X server.
  exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "$linked" "$src" "$modules" "$python" window-inside
fi
# Under the sanitizers: the system libraries' leaks that a real window brings (D-Bus) are not ours.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$src/tests/app/lsan_system.supp"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

mkdir "$tmp/bin"
cp "$linked" "$tmp/bin/escape"
escape=$tmp/bin/escape
"$python" "$src/android/stage_assets.py" "$src/assets" "$modules" "$tmp/apk" >/dev/null || { echo "FAILED: staging"; exit 1; }
# What a phone has: one library for the game, SDL's beside it, no libcurl.
needed=$(readelf -d "$escape" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
for lib in libSDL2-2.0 libSDL2_ttf libSDL2_mixer libSDL2_image; do
  grep -q "^$lib" <<<"$needed" || fail "$lib is not linked: $needed"
done
grep -q "^libcurl" <<<"$needed" && fail "libcurl is linked"
[ "$(ls -A "$tmp/bin")" = escape ] || fail "the program's folder holds more: $(ls -A "$tmp/bin")"

# The game from the staged package: its working directory stands for the APK.
play() {  # play SCRIPT DATA_DIR [more options]: output in $tmp/out, exit code returned
  local script=$1 data=$2
  shift 2
  read -r -a own <<<"$(sed -n 's/^# options: //p' "$script" | head -n 1)"
  (cd "$tmp/apk" && "$escape" --assets "$tmp/apk/assets" --content-server file:///android_asset/modules/content \
     --data-dir "$data" --script "$script" "$@" ${own[@]+"${own[@]}"}) >"$tmp/out" 2>&1
}

if [ "$mode" = headless ]; then
  for script in "$src"/tests/scripts/room{1,2,3,4,5}_chain.txt "$src"/tests/scripts/level{6,7,8,9,10}_chain.txt; do
    name=$(basename "$script")
    start=$(date +%s%N)
    if play "$script" "$tmp/store-$name" --headless; then
      echo "played $name in $((($(date +%s%N) - start) / 1000000)) ms"
    else
      fail "$name: $(tail -n 3 "$tmp/out")"
    fi
    grep -q "^escape:" "$tmp/out" && fail "$name said: $(grep '^escape:' "$tmp/out")"
  done

  # One byte of level 6 changed, its size kept: the digest the settings carry refuses it.
  cp -r "$tmp/apk" "$tmp/forged"
  lvl="$tmp/forged/modules/content/game/varnholt/level6.lvl"
  printf 'X' | dd of="$lvl" bs=1 seek=100 conv=notrunc status=none
  cat >"$tmp/forged.txt" <<'SCRIPT'
wait 6000
tap play_btn
tap coml..levl6
wait 10
wait 100
expect module.state failed
expect module.error the file's digest does not match the one the settings give (moduleDigests)
expectvisible loader_mc.retry_btn true
SCRIPT
  (cd "$tmp/forged" && "$escape" --headless --assets "$tmp/forged/assets" --content-server file:///android_asset/modules/content \
     --data-dir "$tmp/store-forged" --script "$tmp/forged.txt") >"$tmp/out" 2>&1 || fail "the forged module: $(tail -n 3 "$tmp/out")"
else
  cat >"$tmp/window.txt" <<SCRIPT
wait 6000
tap play_btn
tap coml..levl6
wait 500
expect module.state in place
expect room.class level6
shot $tmp/window.png
SCRIPT
  export SDL_AUDIODRIVER=dummy
  unset SDL_VIDEODRIVER SDL_RENDER_DRIVER
  play "$tmp/window.txt" "$tmp/store" --windowed --stats || fail "the windowed run: $(tail -n 3 "$tmp/out")"
  cat "$tmp/out"
  grep -q "renderer)$" "$tmp/out" || fail "no window was drawn"
  grep "^escape:" "$tmp/out" | grep -v "redraws" && fail "the windowed run said something (above)"
  size=$("$python" -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print(*struct.unpack(">II", d[16:24]) if d[:8]==b"\x89PNG\r\n\x1a\n" else "none")' "$tmp/window.png" 2>/dev/null)
  [ "$size" = "1280 720" ] || fail "the shot is not a 1280 x 720 PNG ($size)"
fi
[ "$failures" -eq 0 ] || exit 1
echo passed
