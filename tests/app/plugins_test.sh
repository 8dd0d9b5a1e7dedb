#!/usr/bin/env bash
# The game's plugins from the outside: the program links none of SDL, the mixer
# or libcurl; copied beside its plugins it plays a script and takes a shot; copied
# alone, a window start says it cannot load the front end and exits 1, a script
# without a shot still plays, a shot says why it failed, a level module's download
# fails with the reason, and (under Xvfb) the window plays on in silence.
#   plugins_test.sh ESCAPE SOURCE_DIR INSTALLED_PLUGIN_DIR
set -u
escape=$1 src=$2 installed=$3
build=$(dirname "$escape")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# Under the leak checker: the system libraries' own leaks are not ours.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(cd "$(dirname "$0")" && pwd)/lsan_system.supp"
art=(--assets "$src/tests/assets" --symbols "$src/tests/assets/front_test.json" --root front_root)
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

# 1. None of the heavy libraries is needed by the program itself.
needed=$(readelf -d "$escape" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
[ -n "$needed" ] || fail "readelf shows no libraries at all"
for lib in libSDL2- libSDL2_ttf libSDL2_image libSDL2_mixer libcurl libcrypto libX11; do
  grep -q "^$lib" <<<"$needed" && fail "the program needs $lib: $(tr '\n' ' ' <<<"$needed")"
done

# 2. Beside its plugins, in a folder of its own: a script and a shot.
mkdir -p "$tmp/full/bin" "$tmp/alone/bin" "$tmp/silent/bin"
cp "$escape" "$build"/escape_*.so "$tmp/full/bin/"
printf 'expect root.label intro\nshot %s\nexpectvisible box true\n' "$tmp/full.png" >"$tmp/shot.txt"
"$tmp/full/bin/escape" --headless --script "$tmp/shot.txt" --data-dir "$tmp/d1" "${art[@]}" >/dev/null 2>"$tmp/err" ||
  fail "with its plugins: $(cat "$tmp/err")"
[ "$(stat -c %s "$tmp/full.png" 2>/dev/null || echo 0)" -gt 5000 ] || fail "with its plugins: no picture"

# 2b. Something else in a plugin's place is refused before the loader sees it,
# with the line of a missing plugin: one cut short (the loader would crash on
# it), a pipe (the loader would wait on it for ever), another plugin's file.
printf 'wait 6000\ntap play_btn\ntap coml..levl6\nwait 10\nexpect module.state failed\n' >"$tmp/level6-fails.txt"
while IFS='|' read -r name plugin make script line; do
  rm -rf "$tmp/odd"; mkdir -p "$tmp/odd/bin"
  cp "$escape" "$build"/escape_*.so "$tmp/odd/bin/"
  (cd "$tmp/odd/bin" && eval "$make")
  # A shot that fails ends the script; a module level that fails is played on.
  extra=("${art[@]}") want=1; [ "$script" = level6-fails.txt ] && extra=() want=0
  timeout 60 "$tmp/odd/bin/escape" --headless --script "$tmp/$script" --data-dir "$tmp/odd/d" "${extra[@]}" >/dev/null 2>"$tmp/err"; rc=$?
  [ "$rc" -eq "$want" ] && grep -q "cannot load $line ($tmp/odd/bin/$plugin): " "$tmp/err" || fail "$name: exit $rc, $(cat "$tmp/err")"
done <<'CASES'
a window plugin cut short|escape_window.so|head -c 100000 escape_window.so >cut && mv cut escape_window.so|shot.txt|the window front end
a pipe for the window plugin|escape_window.so|rm escape_window.so && mkfifo escape_window.so|shot.txt|the window front end
another plugin as the window plugin|escape_window.so|cp escape_sound.so escape_window.so|shot.txt|the window front end
a downloads plugin cut short|escape_net.so|head -c 4096 escape_net.so >cut && mv cut escape_net.so|level6-fails.txt|the downloads
CASES
grep -q "the file is cut short or damaged (4096 bytes)" "$tmp/err" || fail "the line of a plugin cut short: $(cat "$tmp/err")"

# 3. Alone. A plugin installed on this machine would be found: then there is
# nothing to test here.
if [ -e "$installed/escape_window.so" ]; then
  echo "plugins are installed in $installed: the missing-plugin cases are skipped"
  [ "$failures" -eq 0 ] && exit 77
  exit 1
fi
cp "$escape" "$tmp/alone/bin/"
alone=$tmp/alone/bin/escape
"$alone" --windowed --data-dir "$tmp/d2" "${art[@]}" >/dev/null 2>"$tmp/err"; rc=$?
[ "$rc" -eq 1 ] && grep -qx "escape: cannot load the window front end ($tmp/alone/bin/escape_window.so): .*No such file.*" "$tmp/err" ||
  fail "window start without the front end: exit $rc, $(cat "$tmp/err")"
printf 'tap box\nexpect root.label intro\ndump\n' >"$tmp/play.txt"
"$alone" --headless --script "$tmp/play.txt" --data-dir "$tmp/d3" "${art[@]}" >/dev/null 2>"$tmp/err" ||
  fail "a script without a shot, alone: $(cat "$tmp/err")"
"$alone" --headless --script "$tmp/shot.txt" --data-dir "$tmp/d4" "${art[@]}" >/dev/null 2>"$tmp/err"; rc=$?
[ "$rc" -eq 1 ] && grep -q "shot $tmp/full.png: cannot load the window front end ($tmp/alone/bin/escape_window.so)" "$tmp/err" ||
  fail "a shot without the front end: exit $rc, $(cat "$tmp/err")"
cat >"$tmp/level6.txt" <<'LEVEL'
wait 6000
tap play_btn
tap coml..levl6
wait 10
expect module.state failed
LEVEL
"$alone" --headless --script "$tmp/level6.txt" --data-dir "$tmp/d5" >/dev/null 2>"$tmp/err" &&
  grep -q "^escape: level 6: cannot load the downloads ($tmp/alone/bin/escape_net.so): " "$tmp/err" ||
  fail "a module level without the downloads: $(cat "$tmp/err")"

# 4. A window without the sound: the title's tune is asked for after the
# opening; the game says once that it plays silently, and plays on.
if command -v xvfb-run >/dev/null; then
  cp "$escape" "$build/escape_window.so" "$tmp/silent/bin/"
  printf 'wait 6500\ntap play_btn\nwait 500\nexpect root.label levelpage\n' >"$tmp/title.txt"
  # Under the sanitizers the leak checker's own thread can crash while it stops
  # a windowed program's threads at exit: a fault of the checker, not a leak (it
  # says "LeakSanitizer has encountered a fatal error"). Such a run is played
  # once more; any other failure, a leak found included, stands.
  for try in 1 2; do
    rm -rf "$tmp/d6"
    SDL_AUDIODRIVER=dummy xvfb-run -a "$tmp/silent/bin/escape" --windowed --script "$tmp/title.txt" --data-dir "$tmp/d6" \
      >/dev/null 2>"$tmp/err" && break
    grep -q "LeakSanitizer has encountered a fatal error" "$tmp/err" && [ "$try" = 1 ] && continue
    fail "a window without the sound: $(cat "$tmp/err")"
    break
  done
  [ "$(grep -c "cannot load the sound ($tmp/silent/bin/escape_sound.so): .*; playing silently" "$tmp/err")" -eq 1 ] ||
    fail "a window without the sound, stderr: $(cat "$tmp/err")"
else
  echo "xvfb-run is missing: the window without the sound is not tried"
fi

[ "$failures" -eq 0 ] && echo "all passed"
exit $((failures > 0))
