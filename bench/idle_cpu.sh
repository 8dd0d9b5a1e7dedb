#!/usr/bin/env bash
# What a still scene costs: CPU seconds used over 10 s by the windowed game under
# Xvfb, beside a plain SDL loop that redraws every frame (60 a second), then the
# per-frame drawing cost of 300 shapes and 50 texts beside raw SDL calls.
#   bench/idle_cpu.sh [BUILD_DIR]    (default build/release; build it first:
#                                     cmake --preset release && cmake --build --preset release -j)
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$src/build/release}" && pwd)
seconds=10
for f in app/escape bench/bench_naive_loop bench/bench_render; do
  [ -x "$build/$f" ] || { echo "missing $build/$f: build the release preset first" >&2; exit 1; }
done
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
echo "wait $((seconds * 1000))" >"$tmp/still.txt"
echo "wait $((seconds * 2000))" >"$tmp/still2.txt"

cat >"$tmp/inside.sh" <<INSIDE
set -u
export SDL_AUDIODRIVER=dummy
cpu() {  # user + system seconds of one run
  local out=\$1; shift
  /usr/bin/time -f "%U %S" -o "$tmp/time" "\$@" >/dev/null 2>"\$out" || true
  awk '{ printf "%.2f", \$1 + \$2 }' "$tmp/time"
}
a=\$(cpu "$tmp/a.err" "$build/app/escape" --windowed --stats --assets "$src/tests/assets" \
      --symbols "$src/tests/assets/front_test.json" --root front_root --script "$tmp/still.txt" --data-dir "$tmp/d1")
b=\$(cpu "$tmp/b.err" "$build/app/escape" --windowed --stats --script "$tmp/still.txt" --data-dir "$tmp/d2")
b2=\$(cpu "$tmp/b2.err" "$build/app/escape" --windowed --stats --script "$tmp/still2.txt" --data-dir "$tmp/d3")
c=\$(cpu "$tmp/c.err" "$build/bench/bench_naive_loop" $seconds)
echo "still test scene (escape --windowed)       \$a s   \$(grep -o '[0-9]* redraws' "$tmp/a.err" || true)"
echo "game's title screen, tune playing (escape) \$b s   \$(grep -o '[0-9]* redraws' "$tmp/b.err" || true)"
echo "the same over twice the time ($((seconds * 2)) s)        \$b2 s   \$(grep -o '[0-9]* redraws' "$tmp/b2.err" || true)"
echo "naive loop, redraws every frame at 60 fps  \$c s"
INSIDE

echo "CPU seconds over $seconds s of wall time, under Xvfb (1920x1080x24):"
xvfb-run -a -s "-screen 0 1920x1080x24" bash "$tmp/inside.sh"
echo
echo "Per frame, SDL software renderer, 1280 x 720:"
SDL_VIDEODRIVER=dummy "$build/bench/bench_render" --benchmark_min_time=1 2>/dev/null | grep '^BM_'
