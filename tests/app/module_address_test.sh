#!/usr/bin/env bash
# The content server's address from the outside: an empty or malformed one is
# refused at start-up (exit 2, one line on stderr); a file: address whose
# module is a pipe makes the level say it could not be loaded, and the game
# still quits at once.
#   module_address_test.sh ESCAPE
set -u
escape=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }
echo dump >"$tmp/dump.txt"

for bad in "" "///" "levels.example.com" "ftp://levels.example.com" "http://" "http:///game" "https://:8080/x" \
           "http://host:0" "http://host:99999" "http://a b" "http://host/?q=1" "file://" "file:relative" "file:///"; do
  "$escape" --headless --script "$tmp/dump.txt" --data-dir "$tmp/d" --content-server "$bad" >/dev/null 2>"$tmp/err"
  rc=$?
  [ "$rc" -eq 2 ] && grep -q "^escape: --content-server needs an http, https or file: address" "$tmp/err" ||
    fail "address '$bad': exit code $rc, $(head -n 1 "$tmp/err")"
done
for good in "http://127.0.0.1:9" "https://levels.example.com/escape/" "HTTP://[::1]:8080" "file:///srv/escape/content"; do
  "$escape" --headless --script "$tmp/dump.txt" --data-dir "$tmp/d" --content-server "$good" >/dev/null 2>"$tmp/err" ||
    fail "address '$good' refused: $(cat "$tmp/err")"
done

# A pipe in the module's place: whoever opens it for reading would wait for a
# writer that never comes.
mkdir -p "$tmp/content/game/varnholt"
mkfifo "$tmp/content/game/varnholt/level6.lvl"
cat >"$tmp/pipe.txt" <<'SCRIPT'
wait 6000
tap play_btn
tap coml..levl6
wait 10
wait 100
expect module.state failed
expect module.error the file is a pipe
expectvisible loader_mc.retry_btn true
tap loader_mc.retry_btn
wait 100
expect module.state failed
key back
tap gamesClose_mc.yes_btn
SCRIPT
start=$(date +%s%N)
timeout 30 "$escape" --headless --script "$tmp/pipe.txt" --data-dir "$tmp/d2" --content-server "file://$tmp/content" \
  >"$tmp/out" 2>"$tmp/err"
rc=$?
ms=$((($(date +%s%N) - start) / 1000000))
[ "$rc" -eq 0 ] || fail "pipe: exit code $rc: $(cat "$tmp/out" "$tmp/err")"
grep -q "escape: level 6: the file is a pipe" "$tmp/err" || fail "pipe: stderr says: $(cat "$tmp/err")"
# Well under the 20 s a wait gives a download, and no thread joined for ever.
[ "$ms" -lt 10000 ] || fail "pipe: the run took $ms ms"

[ "$failures" -eq 0 ] && echo "module addresses: all good"
exit $((failures > 0))
