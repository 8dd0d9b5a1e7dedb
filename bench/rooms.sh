#!/usr/bin/env bash
# What each room and level module costs while its chain plays in a window:
# rooms 1-5 and levels 6-10, each played by tests/scripts/<chain>.txt (with its
# "# options:" line) at real speed in a 1280 x 720 window under Xvfb (Mesa).
# For each: the CPU of the whole process (user + system, every thread, the GL
# rasteriser's too) over the redraws it made, the wall time, the share of a
# core it kept busy, and its peak RSS; then the busiest frame of each on SDL's
# software renderer beside the same SDL calls replayed raw (bench_frame).
# Each windowed figure is the median of RUNS runs.
#   bench/rooms.sh [BUILD_DIR] [RUNS] [CHAIN...]   (default build/release, 1, every chain;
#       e.g. bench/rooms.sh build/release 3 room5 level8)
set -euo pipefail
export LC_ALL=C
src=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$src/build/release}" && pwd)
runs=${2:-1}
shift $(($# > 2 ? 2 : $#))
chains=("$@")
[ ${#chains[@]} -gt 0 ] || chains=(room1 room2 room3 room4 room5 level6 level7 level8 level9 level10)
for f in app/escape bench/bench_frame; do
  [ -x "$build/$f" ] || { echo "missing $build/$f: build the release preset first" >&2; exit 1; }
done
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cat >"$tmp/inside.sh" <<'INSIDE'
set -u
export LC_ALL=C SDL_AUDIODRIVER=dummy
build=$1 src=$2 tmp=$3 runs=$4
shift 4
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
for chain in "$@"; do
  chainfile=$src/tests/scripts/${chain}_chain.txt
  read -r -a own <<<"$(sed -n 's/^# options: //p' "$chainfile" | head -n 1)"
  # The chains are written for headless play, where a wait first lets a module's
  # download finish. In a window the module arrives in real time: a second is
  # given before each check that it is in place, the check that it is still on
  # its way is left out, and so are the level's time and score, which that
  # second changes. The short wait after a level's button is pressed, for the
  # level to start, is a second and a half too: a busy machine may not have
  # drawn the next frame within the few milliseconds headless play needs.
  script=$tmp/${chain}_windowed.txt
  awk '/^expect module.state in place/ { print "wait 1000" }
       /^expect module.state fetching/ || /^expect (timeCount|gameScore)\./ { next }
       prev ~ /^tap coml\.\.levl[0-9]+$/ && /^wait [0-9]+$/ { print "wait 1500"; prev = $0; next }
       { print; prev = $0 }' "$chainfile" >"$script"
  : >"$tmp/$chain.per" ; : >"$tmp/$chain.busy"; : >"$tmp/$chain.rss"; : >"$tmp/$chain.redraws"; : >"$tmp/$chain.wall"
  for i in $(seq "$runs"); do
    # At real speed a busy machine can make a chain miss one of its timed steps
    # (a wait of 10 ms for a level to start): such a run is played again, up to
    # three times, and only a run that reached the end is counted.
    ok=0
    for try in 1 2 3; do
      /usr/bin/time -f "%U %S %e %M" -o "$tmp/time" "$build/app/escape" --windowed --stats --script "$script" \
        --data-dir "$tmp/d.$chain.$i.$try" ${own[@]+"${own[@]}"} >/dev/null 2>"$tmp/err" && { ok=1; break; }
      echo "$chain: the chain failed (try $try): $(grep -m1 "_windowed.txt:" "$tmp/err")" >&2
    done
    [ "$ok" = 1 ] || echo "$chain" >>"$tmp/failed"
    redraws=$(sed -n 's/.* \([0-9]*\) redraws.*/\1/p' "$tmp/err" | tail -1)
    read -r user sys wall rss < <(tail -n 1 "$tmp/time")
    awk -v u="$user" -v s="$sys" -v n="${redraws:-0}" 'BEGIN { printf "%.2f\n", n ? (u + s) * 1000 / n : 0 }' >>"$tmp/$chain.per"
    awk -v u="$user" -v s="$sys" -v w="$wall" 'BEGIN { printf "%.2f\n", (u + s) / w }' >>"$tmp/$chain.busy"
    awk -v r="$rss" 'BEGIN { printf "%.1f\n", r / 1024 }' >>"$tmp/$chain.rss"
    echo "${redraws:-0}" >>"$tmp/$chain.redraws"
    echo "$wall" >>"$tmp/$chain.wall"
  done
  echo "$chain $(median <"$tmp/$chain.per") $(median <"$tmp/$chain.redraws") $(median <"$tmp/$chain.wall") $(median <"$tmp/$chain.busy") $(median <"$tmp/$chain.rss")"
done >"$tmp/windowed"
INSIDE

xvfb-run -a -s "-screen 0 1920x1080x24" bash "$tmp/inside.sh" "$build" "$src" "$tmp" "$runs" "${chains[@]}"

# The busiest frame of each chain, found and measured by bench_frame.
filter=$(IFS='|'; echo "${chains[*]}")
SDL_VIDEODRIVER=dummy "$build/bench/bench_frame" --benchmark_filter="/($filter)\$" --benchmark_repetitions=3 \
  --benchmark_report_aggregates_only=true 2>"$tmp/frame.err" |
  awk '/_median/ { split($1, n, "/"); sub("_median", "", n[2]); print n[1], n[2], $2 }' >"$tmp/frame"
declare -A f
while read -r k chain v; do f[$k/$chain]=$v; done <"$tmp/frame"

echo "Each chain in a 1280 x 720 window under Xvfb, median of $runs run(s) ($build):"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b + 0 > 0) printf "%.2fx", a / b; else print "?" }'; }
printf '%-8s %10s %8s %8s %6s %9s | %10s %10s %6s | %10s %10s %6s\n' "" "CPU/redraw" "redraws" "wall" "cores" "peak RSS" \
  "busiest" "raw SDL" "ratio" "redrawn" "raw SDL" "ratio"
while read -r chain per redraws wall busy rss; do
  b=${f[BM_Busiest/$chain]:-?} r=${f[BM_BusiestRawSdl/$chain]:-?}
  d=${f[BM_BusiestRedrawn/$chain]:-?} dr=${f[BM_BusiestRedrawnRawSdl/$chain]:-?}
  printf '%-8s %7s ms %8s %6s s %6s %6s MB | %7s ms %7s ms %6s | %7s ms %7s ms %6s%s\n' "$chain" "$per" "$redraws" "$wall" \
    "$busy" "$rss" "$b" "$r" "$(ratio "$b" "$r")" "$d" "$dr" "$(ratio "$d" "$dr")" \
    "$(grep -qx "$chain" "$tmp/failed" 2>/dev/null && echo "  (never reached its end)")"
done <"$tmp/windowed"
echo "(busiest: the costliest state of the chain drawn again, as a window redraws it, on SDL's software"
echo " renderer at 1280 x 720; redrawn: the same state drawn from nothing, its kept picture forgotten;"
echo " raw SDL: the SDL calls of the same frame replayed)"
grep -h '^bench_frame' "$tmp/frame.err" | sort -u || true
exit 0
