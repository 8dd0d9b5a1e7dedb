#!/usr/bin/env bash
# The game against hostile files and options, from the outside: whatever stands
# where the store, the rating store, the art or the script should be, the game
# neither hangs nor crashes, touches nothing outside its data folder, loses no
# progress it had safely stored, and says what was wrong.
#   hostile_test.sh ESCAPE SOURCE_DIR
set -u
escape=$1 src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }
# Every run is bounded: a hang is a failure, not a stuck suite.
game() { timeout 60 "$escape" --headless "$@"; }

printf 'wait 6000\ndump\n' >"$tmp/start.txt"
printf 'wait 6000\ntap Rate_mc\nwait 100\ndump\n' >"$tmp/rate.txt"
chain="$src/tests/scripts/room2_chain.txt"  # finishes level 2 (with --seed 7) and saves

# 1. A script that is a folder runs nothing: an error, not a pass.
game --script "$tmp" --data-dir "$tmp/d1" >/dev/null 2>"$tmp/err"; rc=$?
[ "$rc" -eq 1 ] && grep -q "cannot read the script .* (it is a directory)" "$tmp/err" || fail "script folder: $rc $(cat "$tmp/err")"

# Whatever stands where the script should be is refused at once, never read
# for ever nor whole into memory: a device, a pipe, a file past the cap, a line
# no command can be.
mkfifo "$tmp/fifo.txt"
head -c 17000000 /dev/zero | tr '\0' '#' >"$tmp/big.txt"
{ printf 'wait 10\n# '; head -c 100000 /dev/zero | tr '\0' 'x'; printf '\ndump\n'; } >"$tmp/long.txt"
for c in "/dev/zero|(it is a device)" "$tmp/fifo.txt|(it is a pipe)" "$tmp/big.txt|(it is larger than 16 MiB)" \
         "$tmp/none.txt|(no such file)"; do
  script=${c%%|*} why=${c#*|}
  game --script "$script" --data-dir "$tmp/d1" >/dev/null 2>"$tmp/err"; rc=$?
  [ "$rc" -eq 1 ] && grep -qxF "escape: cannot read the script $script $why" "$tmp/err" || fail "script $script: $rc $(cat "$tmp/err")"
done
game --script "$tmp/long.txt" --data-dir "$tmp/d1" >"$tmp/out" 2>"$tmp/err"; rc=$?
[ "$rc" -eq 1 ] && grep -qxF "escape: $tmp/long.txt:2: a line longer than 65536 characters" "$tmp/err" && [ ! -s "$tmp/out" ] ||
  fail "a script line of 100000 characters: $rc $(cat "$tmp/err")"
rm -f "$tmp/fifo.txt" "$tmp/big.txt" "$tmp/long.txt"

# A shot the device refuses is an error naming why, not an "ok".
for target in /dev/full "$tmp" /proc/version; do
  printf 'shot %s\n' "$target" >"$tmp/shot.txt"
  game --script "$tmp/shot.txt" --data-dir "$tmp/d1" >/dev/null 2>"$tmp/err"; rc=$?
  [ "$rc" -eq 1 ] && grep -q "shot $target: " "$tmp/err" || fail "shot to $target: $rc $(cat "$tmp/err")"
done

# 2. Bad numbers in options are usage errors.
for o in "--seed -1" "--seed 0x10" "--seed 99999999999999999999999" "--size 99999999999x1" "--size 0x5" "--size 10x"; do
  # shellcheck disable=SC2086
  game --script "$tmp/start.txt" $o >/dev/null 2>"$tmp/err"; rc=$?
  [ "$rc" -eq 2 ] || fail "option $o: exit code $rc"
done

# 3. Things in the store's place: start-up goes on afresh at once, the thing is
# kept aside (a link as a link: its target is never read or written).
echo '{"selectCnt": 12}' >"$tmp/outside.json"
for kind in fifo zero link dir big deep; do
  d="$tmp/store-$kind"; mkdir -p "$d"
  case $kind in
    fifo) mkfifo "$d/Zedaz.json" ;;
    zero) ln -s /dev/zero "$d/Zedaz.json" ;;
    link) ln -s "$tmp/outside.json" "$d/Zedaz.json" ;;
    dir) mkdir "$d/Zedaz.json" ;;
    big) head -c 5000000 /dev/zero | tr '\0' ' ' >"$d/Zedaz.json" ;;
    deep) { printf '{"x":'; head -c 20000 /dev/zero | tr '\0' '['; head -c 20000 /dev/zero | tr '\0' ']'; printf '}'; } >"$d/Zedaz.json" ;;
  esac
  game --script "$tmp/start.txt" --data-dir "$d" >"$tmp/out" 2>"$tmp/err"; rc=$?
  [ "$rc" -eq 0 ] || fail "store $kind: exit code $rc $(cat "$tmp/err")"
  grep -q '"selectCnt":6' "$tmp/out" || fail "store $kind: not a fresh start"
  grep -q "kept it as Zedaz.json.unreadable" "$tmp/err" || fail "store $kind: $(cat "$tmp/err")"
  [ -e "$d/Zedaz.json.unreadable" ] || [ -L "$d/Zedaz.json.unreadable" ] || fail "store $kind: not kept aside"
done
[ "$(cat "$tmp/outside.json")" = '{"selectCnt": 12}' ] || fail "the link's target was touched"

# 4. A FIFO as the rating store: the Rate button does not hang the game.
d="$tmp/rating-fifo"; mkdir -p "$d"; mkfifo "$d/rating.json"
game --script "$tmp/rate.txt" --data-dir "$d" >/dev/null 2>"$tmp/err"; rc=$?
[ "$rc" -eq 0 ] || fail "rating FIFO: exit code $rc $(cat "$tmp/err")"

# 5. Values out of range: dropped one by one, the rest kept and stored again at once.
d="$tmp/ranges"; mkdir -p "$d"
echo '{"selectCnt": 0, "gameScore3": -5, "timeCount2": 2147483647, "gameScore4": 125000, "timeCount4": 400, "timeCount5": 0.5}' >"$d/Zedaz.json"
game --script "$tmp/start.txt" --data-dir "$d" >"$tmp/out" 2>"$tmp/err"; rc=$?
[ "$rc" -eq 0 ] || fail "ranges: exit code $rc"
grep -q '"gameScore":\[0,0,0,125000,0' "$tmp/out" && grep -q '"selectCnt":6' "$tmp/out" && grep -q '"timeCount":\[0,0,0,400,0' "$tmp/out" ||
  fail "ranges: $(cat "$tmp/out")"
[ "$(grep -c . "$tmp/err")" -eq 1 ] || fail "ranges, stderr: $(cat "$tmp/err")"
grep -q '"gameScore4": 125000' "$d/Zedaz.json" && ! grep -q selectCnt "$d/Zedaz.json" || fail "ranges, stored again: $(cat "$d/Zedaz.json")"
grep -q '2147483647' "$d/Zedaz.json.unreadable" || fail "ranges: the file as it was is not kept"

# 6. A temporary file planted as a link: the save goes through, the target stays.
d="$tmp/temp-link"; mkdir -p "$d"; echo "keep" >"$tmp/victim"; ln -s "$tmp/victim" "$d/Zedaz.json.tmp"
game --seed 7 --script "$chain" --data-dir "$d" >/dev/null 2>"$tmp/err"; rc=$?
[ "$rc" -eq 0 ] || fail "temp link: exit code $rc $(cat "$tmp/err")"
[ "$(cat "$tmp/victim")" = keep ] || fail "the save wrote through the planted link"
grep -q '"gameScore2"' "$d/Zedaz.json" || fail "temp link: the save did not go through"

# 7. A data folder that cannot be: the level is finished, the save fails aloud.
echo x >"$tmp/a-file"
game --seed 7 --script "$chain" --data-dir "$tmp/a-file" >/dev/null 2>"$tmp/err"; rc=$?
[ "$rc" -eq 0 ] || fail "data folder is a file: exit code $rc"
grep -q "progress could not be saved" "$tmp/err" || fail "data folder is a file: the failed save was silent"

# 7b. No data folder at all: the game plays, and says that nothing is kept.
game --script "$tmp/start.txt" --data-dir "" >/dev/null 2>"$tmp/err"; rc=$?
[ "$rc" -eq 0 ] && [ "$(cat "$tmp/err")" = 'escape: the data folder given is empty (--data-dir ""); progress is not kept' ] ||
  fail "--data-dir \"\": $rc $(cat "$tmp/err")"
env -u HOME -u XDG_DATA_HOME timeout 60 "$escape" --headless --script "$tmp/start.txt" >/dev/null 2>"$tmp/err"; rc=$?
[ "$rc" -eq 0 ] && grep -qxF "escape: no user data folder is known (neither XDG_DATA_HOME nor HOME is set); progress is not kept" "$tmp/err" ||
  fail "no HOME: $rc $(cat "$tmp/err")"

# 8. Art without what the shell needs: refused at start, naming it.
mkdir -p "$tmp/art"
cp -r "$src/assets/." "$tmp/art/"
python3 - "$tmp/art/shell.json" <<'PY'
import json, sys
p = sys.argv[1]
d = json.load(open(p))
m = d["symbols"]["Mainclass"]
m["children"] = [c for c in m["children"] if c.get("name") != "cont_mc"]
json.dump(d, open(p, "w"))
PY
game --script "$tmp/start.txt" --data-dir "$tmp/d8" --assets "$tmp/art" >/dev/null 2>"$tmp/err"; rc=$?
[ "$rc" -eq 1 ] && grep -q "symbols.Mainclass.children: no child 'cont_mc'" "$tmp/err" || fail "art without cont_mc: $rc $(cat "$tmp/err")"

# 9. A module digest in the settings that does not match: the level says the
# settings' digest, not the shipped one, is what the file failed.
python3 - "$src/assets/config/settings.json" "$tmp/art/config/settings.json" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
d["moduleDigests"] = {"6": "ab" * 32}
json.dump(d, open(sys.argv[2], "w"))
PY
cp "$src/assets/shell.json" "$tmp/art/shell.json"
printf 'wait 6000\ntap play_btn\ntap coml..levl6\nwait 10\nwait 100\nexpect module.state failed\ndump\n' >"$tmp/level6.txt"
game --script "$tmp/level6.txt" --data-dir "$tmp/d9" --assets "$tmp/art" >"$tmp/out" 2>"$tmp/err"; rc=$?
[ "$rc" -eq 0 ] && grep -qF '"error":"the file'"'"'s digest does not match the one the settings give (moduleDigests)"' "$tmp/out" ||
  fail "a wrong digest in the settings: $rc $(cat "$tmp/err")"

# Nothing was written outside the data folders.
[ "$(ls "$tmp" | grep -c -v -E '^(store-|rating-|ranges|temp-link|d[0-9]|art|outside.json|victim|a-file|start.txt|rate.txt|shot.txt|level6.txt|out|err)')" -eq 0 ] ||
  fail "files outside the data folders: $(ls "$tmp")"

[ "$failures" -eq 0 ] && echo "all hostile-input checks passed"
exit $((failures > 0))
