#!/usr/bin/env bash
# A level's asset files are read when the level first starts: with one room's
# file broken the title, the level select and the other rooms still play; that
# level's screen says the room could not be loaded, stderr names the fault, and
# the screen's retry reads the file again. --check-assets reads every file now.
#   lazy_assets_test.sh ESCAPE SOURCE_DIR
set -u
escape=$1 src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

# 1. The shipped files check clean; a broken copy is named, file and place.
out=$("$escape" --check-assets 2>&1); rc=$?
[ "$rc" -eq 0 ] && grep -q "no faults" <<<"$out" || fail "--check-assets on the shipped assets: $rc $out"
cp -r "$src/assets" "$tmp/assets"
cp "$tmp/assets/room3.json" "$tmp/room3.good"
echo '{"symbols": {"level3": {"frames": 0}}}' >"$tmp/assets/room3.json"
fault="assets/room3.json: symbols.level3.frames: expected a frame count from 1 to 10000"
"$escape" --check-assets --assets "$tmp/assets" >/dev/null 2>"$tmp/err"; rc=$?
[ "$rc" -eq 1 ] && grep -qF "$fault" "$tmp/err" || fail "--check-assets on a broken room: $rc $(cat "$tmp/err")"

# 2. Room 2 plays to its end beside the broken room 3.
"$escape" --headless --seed 7 --assets "$tmp/assets" --script "$src/tests/scripts/room2_chain.txt" --data-dir "$tmp/d1" \
  >"$tmp/out" 2>"$tmp/err" || fail "room 2 beside a broken room 3: $(tail -3 "$tmp/out") $(cat "$tmp/err")"

# 3. Level 3 fails to open, says why, and opens on the retry once the file is mended.
coproc game { "$escape" --headless --assets "$tmp/assets" --script - --data-dir "$tmp/d2" 2>"$tmp/err2"; }
ask() {  # one command, its one-line answer
  echo "$1" >&"${game[1]}"
  local answer
  IFS= read -r -t 20 answer <&"${game[0]}" || answer="(no answer)"
  [ "$answer" = ok ] || fail "$1: $answer"
}
ask "wait 6000"
ask "tap play_btn"
ask "tap coml..levl3"
ask "wait 10"
ask 'expect module.state "failed"'
echo "tree loader_mc" >&"${game[1]}"
IFS= read -r -t 20 tree <&"${game[0]}" || tree="(no answer)"
grep -qF '"name":"status_txt","text":"This room could not be loaded."' <<<"$tree" || fail "the loader's line: $tree"
ask "expectvisible loader_mc.retry_btn true"
cp "$tmp/room3.good" "$tmp/assets/room3.json"
ask "tap loader_mc.retry_btn"
ask "wait 10"
ask "expect room.class level3"
exec {game[1]}>&-
wait "$game_PID" || fail "the game's exit code"
grep -qF "escape: $fault" "$tmp/err2" || fail "the fault on stderr: $(cat "$tmp/err2")"

[ "$failures" -eq 0 ] && echo "lazy asset tests passed"
exit $((failures > 0))
