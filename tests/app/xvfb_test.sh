#!/usr/bin/env bash
# A real window under Xvfb, 1600 x 800 (not the stage's shape): a click made by
# xdotool must reach the game in stage units and hit the test button, and the
# windowed run's shot must show the scene. Skips (77) without xvfb-run or xdotool.
#   xvfb_test.sh ESCAPE SOURCE_DIR
set -u
escape=$1 src=$2
NEEDS="xvfb-run xdotool"
source "$(dirname "$0")/window_test_lib.sh"

cat >"$tmp/inside.sh" <<INSIDE
set -u
unset SDL_VIDEODRIVER SDL_AUDIODRIVER SDL_RENDER_DRIVER
export SDL_AUDIODRIVER=dummy
# The script comes through a pipe, so the game waits, drawing and taking input,
# until the click has been made.
mkfifo "$tmp/commands"
"$escape" --windowed --size 1600x800 --log-input --assets "$src/tests/assets" \
  --symbols "$src/tests/assets/front_test.json" --root front_root \
  --script - --data-dir "$tmp/store" <"$tmp/commands" >"$tmp/log" 2>&1 &
pid=\$!
exec 3>"$tmp/commands"
wid=""
for i in \$(seq 100); do
  wid=\$(xdotool search --onlyvisible --name '^escape\$' 2>/dev/null | head -1)
  [ -n "\$wid" ] && break
  sleep 0.1
done
[ -n "\$wid" ] || { echo "no window"; kill \$pid; exit 1; }
sleep 0.3
xdotool getwindowgeometry "\$wid" >"$tmp/geometry"
# Stage (1100, 550), the middle of front_btn, lies at (1375, 611) in a 1600 x 800 window.
xdotool mousemove --window "\$wid" 1375 611 click 1
printf 'wait 300\nshot %s\n' "$tmp/window.png" >&3
exec 3>&-
wait \$pid
INSIDE

xvfb-run -a -s "-screen 0 1920x1080x24" bash "$tmp/inside.sh"
rc=$?
echo "--- log"; cat "$tmp/log"; echo "--- geometry"; cat "$tmp/geometry" 2>/dev/null
[ "$rc" -eq 0 ] || { echo "FAILED: the windowed run ended with $rc"; exit 1; }
grep -q "Geometry: 1600x800" "$tmp/geometry" || { echo "FAILED: the window is not 1600 x 800"; exit 1; }
press=$(grep '^press ' "$tmp/log" | head -1)
[ -n "$press" ] || { echo "FAILED: no press arrived"; exit 1; }
read -r _ x y hit <<<"$press"
awk -v x="$x" -v y="$y" 'BEGIN { exit !((x - 1100) ^ 2 < 2 && (y - 550) ^ 2 < 2) }' ||
  { echo "FAILED: the press arrived at ($x, $y), not at stage (1100, 550)"; exit 1; }
case "$hit" in front_btn*) ;; *) echo "FAILED: the press hit '$hit', not front_btn"; exit 1 ;; esac
grep -q '^release ' "$tmp/log" || { echo "FAILED: no release arrived"; exit 1; }
[ "$(grep -c '^ok$' "$tmp/log")" -eq 2 ] || { echo "FAILED: the two commands were not both answered"; exit 1; }
[ -s "$tmp/window.png" ] || { echo "FAILED: no shot"; exit 1; }
echo "passed: $press"
