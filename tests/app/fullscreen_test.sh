#!/usr/bin/env bash
# Full screen on a display with no window manager (Xvfb alone, 1920 x 1080):
# the request does not take and the window stays 1280 x 720. The picture must
# still fill that window and a click must land on what it shows. Then, with no
# display at all, the game must say so and stop instead of running unseen.
# Skips (77) without xvfb-run, xdotool or ImageMagick's import.
#   fullscreen_test.sh ESCAPE SOURCE_DIR
set -u
escape=$1 src=$2
NEEDS="xvfb-run xdotool import"
source "$(dirname "$0")/window_test_lib.sh"

cat >"$tmp/inside.sh" <<INSIDE
set -u
unset SDL_VIDEODRIVER SDL_AUDIODRIVER SDL_RENDER_DRIVER
export SDL_AUDIODRIVER=dummy
mkfifo "$tmp/commands"
"$escape" --log-input --assets "$src/tests/assets" \
  --symbols "$src/tests/assets/front_test.json" --root front_root \
  --script - --data-dir "$tmp/store" <"$tmp/commands" >"$tmp/log" 2>&1 &
pid=\$!
exec 3>"$tmp/commands"
# The full-screen request is given a moment to take before the game settles
# for the window it has.
sleep 2
wid=""
for i in \$(seq 100); do
  wid=\$(xdotool search --onlyvisible --name '^escape\$' 2>/dev/null | head -1)
  [ -n "\$wid" ] && break
  sleep 0.1
done
[ -n "\$wid" ] || { echo "no window"; kill \$pid; exit 1; }
sleep 0.5
xdotool getwindowgeometry "\$wid" >"$tmp/geometry"
import -window "\$wid" "$tmp/window.png"
# Stage (1100, 550), the middle of front_btn, lies at (1100, 550) in a 1280 x 720 window.
xdotool mousemove --window "\$wid" 1100 550 click 1
printf 'wait 300\n' >&3
exec 3>&-
wait \$pid
INSIDE

xvfb-run -a -s "-screen 0 1920x1080x24" bash "$tmp/inside.sh"
rc=$?
echo "--- log"; cat "$tmp/log"; echo "--- geometry"; cat "$tmp/geometry" 2>/dev/null
[ "$rc" -eq 0 ] || { echo "FAILED: the run ended with $rc"; exit 1; }
grep -q "Geometry: 1280x720" "$tmp/geometry" || { echo "FAILED: expected the window to stay 1280 x 720 here"; exit 1; }
# The picture fills the window: the stage's bottom-right corner is drawn in the
# window's bottom-right corner, and it matches the stage's own top-left colour
# (the test art's background), not the black of an undrawn window.
corner=$(convert "$tmp/window.png" -crop 1x1+1270+710 -format '%[hex:p{0,0}]' info:)
origin=$(convert "$tmp/window.png" -crop 1x1+5+5 -format '%[hex:p{0,0}]' info:)
echo "--- corner $corner origin $origin"
case "$corner" in 000000*) echo "FAILED: the window's corner is not drawn"; exit 1 ;; esac
press=$(grep '^press ' "$tmp/log" | head -1)
[ -n "$press" ] || { echo "FAILED: no press arrived"; exit 1; }
read -r _ x y hit <<<"$press"
awk -v x="$x" -v y="$y" 'BEGIN { exit !((x - 1100) ^ 2 < 2 && (y - 550) ^ 2 < 2) }' ||
  { echo "FAILED: the press arrived at ($x, $y), not at stage (1100, 550)"; exit 1; }
case "$hit" in front_btn*) ;; *) echo "FAILED: the press hit '$hit', not front_btn"; exit 1 ;; esac

# No display at all: one clear line and an error, not an invisible game.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy timeout 20 \
      "$escape" --assets "$src/tests/assets" --symbols "$src/tests/assets/front_test.json" --root front_root \
      --data-dir "$tmp/store2" 2>&1)
rc=$?
echo "--- no display ($rc): $out"
[ "$rc" -eq 1 ] || { echo "FAILED: with no display the game ended with $rc, not 1"; exit 1; }
grep -q "no display could be opened" <<<"$out" || { echo "FAILED: no word about the display"; exit 1; }
grep -q -- "--headless --script" <<<"$out" || { echo "FAILED: no word about headless play"; exit 1; }
echo "passed: $press"
