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
game_pid=$game_PID  # bash unsets game_PID once the game has ended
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
wait "$game_pid" || fail "the game's exit code"
grep -qF "escape: $fault" "$tmp/err2" || fail "the fault on stderr: $(cat "$tmp/err2")"

# 4. A room file with a fault that shows only beside the others (a child naming
# a symbol no file has) leaves the other levels alone: after level 3 fails,
# level 2 opens; level 3 fails again until its file is mended, then the retry
# opens it.
python3 - "$tmp/room3.good" "$tmp/assets/room3.json" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
d["symbols"]["level3"]["children"][0]["symbol"] = "no_such_symbol"
json.dump(d, open(sys.argv[2], "w"))
PY
coproc game { "$escape" --headless --assets "$tmp/assets" --script - --data-dir "$tmp/d3" 2>"$tmp/err3"; }
game_pid=$game_PID
ask "wait 6000"
ask "tap play_btn"
ask "tap coml..levl3"
ask "wait 10"
ask 'expect module.state "failed"'
ask "tap options"
ask "wait 500"
ask "tap optionsPanel.levelSelectBtn"
ask "wait 1000"
ask "tap coml..levl2"
ask "wait 10"
ask "expect room.class level2"
ask "tap options"
ask "wait 500"
ask "tap optionsPanel.levelSelectBtn"
ask "wait 1000"
ask "tap coml..levl3"
ask "wait 10"
ask 'expect module.state "failed"'
cp "$tmp/room3.good" "$tmp/assets/room3.json"
ask "tap loader_mc.retry_btn"
ask "wait 10"
ask "expect room.class level3"
exec {game[1]}>&-
wait "$game_pid" || fail "the game's exit code, a room naming what no file has"
grep -q "escape: assets/room3.json: symbols.level3.children\[0\]: unknown symbol 'no_such_symbol'" "$tmp/err3" ||
  fail "the unknown symbol on stderr: $(cat "$tmp/err3")"

# 5. A room file without its room: a fault in --check-assets and at the level's
# start, not a loading screen that turns for ever.
echo '{"symbols": {}}' >"$tmp/assets/room3.json"
fault="assets/room3.json: symbols: no symbol 'level3'"
"$escape" --check-assets --assets "$tmp/assets" >/dev/null 2>"$tmp/err"; rc=$?
[ "$rc" -eq 1 ] && grep -qF "escape: $fault" "$tmp/err" || fail "--check-assets on a room file without its room: $rc $(cat "$tmp/err")"
printf 'wait 6000\ntap play_btn\ntap coml..levl3\nwait 10\nexpect module.state failed\ndump\n' >"$tmp/noroom.txt"
"$escape" --headless --assets "$tmp/assets" --script "$tmp/noroom.txt" --data-dir "$tmp/d4" >"$tmp/out" 2>"$tmp/err"; rc=$?
[ "$rc" -eq 0 ] && grep -qF "\"error\":\"$fault\"" "$tmp/out" && grep -qF "escape: $fault" "$tmp/err" ||
  fail "level 3 without its room: $rc $(tail -c 300 "$tmp/out") $(cat "$tmp/err")"

# 6. --check-assets reads everything the game reads at start or at a level's
# start: each damaged copy is a fault, named by file.
#   name | what is done to the copy | a line of the faults
while IFS='|' read -r name change line; do
  rm -rf "$tmp/bad"; cp -r "$src/assets" "$tmp/bad"
  (cd "$tmp/bad" && eval "$change")
  "$escape" --check-assets --assets "$tmp/bad" >/dev/null 2>"$tmp/err"; rc=$?
  [ "$rc" -eq 1 ] && grep -qF "$line" "$tmp/err" || fail "--check-assets, $name: $rc $(cat "$tmp/err")"
done <<'CASES'
no settings|rm config/settings.json|config/settings.json: cannot be read
settings not JSON|echo '{"publisherKey": ' >config/settings.json|config/settings.json: not valid JSON
settings of the wrong type|echo '[1, 2]' >config/settings.json|settings: expected an object
a setting of the wrong type|python3 -c 'import json; d = json.load(open("config/settings.json")); d["walkthroughs"] = 5; json.dump(d, open("config/settings.json", "w"))'|settings.walkthroughs: expected an object of level: link
a garbage font|head -c 5000 /dev/urandom >fonts/DejaVuSans.ttf|bad/fonts/DejaVuSans.ttf: not a TrueType or OpenType font
a font cut short|head -c 4000 "$src/assets/fonts/DejaVuSans-Bold.ttf" >fonts/DejaVuSans-Bold.ttf|bad/fonts/DejaVuSans-Bold.ttf: not a TrueType or OpenType font
a garbage tune|head -c 5000 /dev/urandom >sound/bgSound.ogg|bad/sound/bgSound.ogg: not an Ogg Vorbis or Opus file
no tune|rm sound/bgSound.ogg|bad/sound/bgSound.ogg: cannot be read (no such file)
an effect cut short|head -c 30 sound/pick.wav >sound/cut.wav && mv sound/cut.wav sound/pick.wav|bad/sound/pick.wav: not a WAV file
a pipe for an effect|rm sound/click.wav && mkfifo sound/click.wav|bad/sound/click.wav: cannot be read (it is a pipe)
a room file without its room|echo '{"symbols": {}}' >room4.json|bad/room4.json: symbols: no symbol 'level4'
CASES

[ "$failures" -eq 0 ] && echo "lazy asset tests passed"
exit $((failures > 0))
