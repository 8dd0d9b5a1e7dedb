#!/usr/bin/env bash
# The escape executable from the outside: answering a pipe line by line, the
# exit codes of bad options and broken assets, repeatable screenshots, finding
# its assets from any working directory, and a working `cmake --install` (the
# installed program finds its installed plugins).
#   cli_test.sh ESCAPE SOURCE_DIR BUILD_DIR
set -u
escape=$1 src=$2 build=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
art=(--assets "$src/tests/assets" --symbols "$src/tests/assets/front_test.json" --root front_root)
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

# 1. A pipe: one answer a command, errors answered and the run goes on.
answers=$(printf 'tap front_btn\n# a comment\nexpect root.frame 2\ndump\nbogus\nwait 10\n' |
  "$escape" --headless --script - --data-dir "$tmp/d1" "${art[@]}")
rc=$?
expected='ok
error: line 3: expect root.frame: expected 2, got 1
{"root":{"frame":1,"label":"intro"}}
error: line 5: unknown command '"'"'bogus'"'"'
ok'
[ "$rc" -eq 0 ] || fail "pipe: exit code $rc"
[ "$answers" = "$expected" ] || fail "pipe answers:
$answers"

# 2. Bad options are a usage error (2); broken asset files print every fault and exit 1.
"$escape" --headless --bogus >/dev/null 2>"$tmp/err"; rc=$?
[ "$rc" -eq 2 ] && grep -q "unknown option '--bogus'" "$tmp/err" || fail "unknown option: $rc $(cat "$tmp/err")"
"$escape" --headless --script x --seed soon >/dev/null 2>"$tmp/err"; rc=$?
[ "$rc" -eq 2 ] && grep -q "seed needs a whole number" "$tmp/err" || fail "bad seed: $rc"
printf '{"symbols": {"a": {"frames": 0}, "b": {"art": [{"type": "blob"}]}}}' >"$tmp/broken.json"
echo "dump" >"$tmp/s.txt"
"$escape" --headless --script "$tmp/s.txt" --data-dir "$tmp/d2" --symbols "$tmp/broken.json" >/dev/null 2>"$tmp/err"; rc=$?
[ "$rc" -eq 1 ] || fail "broken assets: exit code $rc"
grep -q "broken.json: symbols.a.frames" "$tmp/err" && grep -q "broken.json: symbols.b.art\[0\].type" "$tmp/err" ||
  fail "broken assets, faults: $(cat "$tmp/err")"
"$escape" --headless --script "$tmp/missing.txt" "${art[@]}" >/dev/null 2>&1; rc=$?
[ "$rc" -eq 1 ] || fail "missing script: exit code $rc"

# 3. The headless picture is the same on every run.
printf 'shot %s\n' "$tmp/a.png" >"$tmp/shot1.txt"
printf 'shot %s\n' "$tmp/b.png" >"$tmp/shot2.txt"
"$escape" --headless --script "$tmp/shot1.txt" --data-dir "$tmp/d3" "${art[@]}" &&
  "$escape" --headless --script "$tmp/shot2.txt" --data-dir "$tmp/d3" "${art[@]}" || fail "shots did not run"
cmp -s "$tmp/a.png" "$tmp/b.png" || fail "two runs drew different pictures"
[ "$(stat -c %s "$tmp/a.png")" -gt 5000 ] || fail "the shot is nearly empty"

# 4. From any working directory the game finds its assets and fonts.
(cd / && "$escape" --where) | grep -q "^assets /" || fail "--where from /"
(cd / && "$escape" --headless --script "$tmp/s.txt" --data-dir "$tmp/d4" >"$tmp/out" 2>"$tmp/err") ||
  fail "the game from /: $(cat "$tmp/err")"
grep -q '"root"' "$tmp/out" || fail "the game's dump: $(cat "$tmp/out")"

# 5. An installed game runs from its own share/escape/assets.
if cmake --install "$build" --prefix "$tmp/prefix" >/dev/null 2>"$tmp/err"; then
  where=$(cd / && "$tmp/prefix/bin/escape" --where)
  grep -q "^assets $tmp/prefix/share/escape/assets" <<<"$where" || fail "installed game looks elsewhere: $where"
  for f in fonts/DejaVuSans.ttf fonts/DejaVuSans-Bold.ttf sound/bgSound.ogg; do
    [ -f "$tmp/prefix/share/escape/assets/$f" ] || fail "not installed: $f"
  done
  # A shot opens the window front end, found among the installed plugins.
  printf 'shot %s\ndump\n' "$tmp/installed.png" >"$tmp/installed.txt"
  (cd / && "$tmp/prefix/bin/escape" --headless --script "$tmp/installed.txt" --data-dir "$tmp/d5" >/dev/null 2>"$tmp/err") ||
    fail "installed game: $(cat "$tmp/err")"
  [ -s "$tmp/installed.png" ] || fail "the installed game took no shot"
  # A level module comes through the installed downloads plugin from the installed modules.
  printf 'wait 6000\ntap play_btn\ntap coml..levl6\nwait 10\nwait 1\nexpect module.state "in place"\n' >"$tmp/level6.txt"
  (cd / && "$tmp/prefix/bin/escape" --headless --script "$tmp/level6.txt" --data-dir "$tmp/d6" >/dev/null 2>"$tmp/err") ||
    fail "installed game, level 6: $(cat "$tmp/err")"
else
  fail "cmake --install: $(cat "$tmp/err")"
fi

[ "$failures" -eq 0 ] && echo "all passed"
exit $((failures > 0))
