#!/usr/bin/env bash
# The game's speed beside the least SDL can do, side by side in one run:
#  - start to the first presented frame of the windowed game against a bare SDL
#    program that opens a 1280 x 720 window and presents once, with a dummy audio
#    driver and with no audio device to be had; and how long quitting takes once
#    the title (and its tune) has played;
#  - the headless room-2 chain (tests/scripts/room2_chain.txt, --seed 7): wall
#    time against the game time it plays;
#  - room 2's busiest frame against the same SDL calls replayed raw (bench_frame);
#  - the peak memory (RSS) of the windowed game over the bare program's.
# Windowed figures are taken under Xvfb; each is the median of RUNS alternated runs.
# Every room and level module, played in a window and by its busiest frame: bench/rooms.sh.
#   bench/speed.sh [BUILD_DIR] [RUNS]   (default build/release and 5; build it first:
#                                        cmake --preset release && cmake --build --preset release -j)
set -euo pipefail
export LC_ALL=C
src=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$src/build/release}" && pwd)
runs=${2:-5}
for f in app/escape bench/bench_bare_window bench/bench_frame; do
  [ -x "$build/$f" ] || { echo "missing $build/$f: build the release preset first" >&2; exit 1; }
done
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# No audio device: ALSA with an empty configuration has no device to open, as on
# CI machines and desktops without sound.
: >"$tmp/no.asoundrc"
# The title comes after the 6 s opening; its tune opens the audio device.
printf 'wait 6500\ndump\n' >"$tmp/title.txt"

cat >"$tmp/inside.sh" <<INSIDE
set -u
export LC_ALL=C
median() { sort -g | awk '{ v[NR] = \$1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# ms from the start of a program to the first frame it says it presented
first_frame() {
  local t0 out
  t0=\$EPOCHREALTIME
  out=\$("\$@" --data-dir "$tmp/d.\$RANDOM" 2>/dev/null | sed -n 's/^first frame at //p')
  awk -v a="\$t0" -v b="\$out" 'BEGIN { printf "%.1f\n", (b / 1e6 - a) * 1000 }'
}
bare_first_frame() {
  local t0 out
  t0=\$EPOCHREALTIME
  out=\$("$build/bench/bench_bare_window" 2>/dev/null | sed -n 's/^first frame at //p')
  awk -v a="\$t0" -v b="\$out" 'BEGIN { printf "%.1f\n", (b / 1e6 - a) * 1000 }'
}
# ms from the script's last answer to the end of the process; its peak RSS to \$1
quit_wait() {
  local last end
  last=\$(/usr/bin/time -f "%M" -o "\$1" "$build/app/escape" --windowed --script "$tmp/title.txt" --data-dir "$tmp/q.\$RANDOM" 2>/dev/null |
         while IFS= read -r line; do echo "\$EPOCHREALTIME"; done | tail -1)
  end=\$EPOCHREALTIME
  awk -v a="\$last" -v b="\$end" 'BEGIN { printf "%.1f\n", (b - a) * 1000 }'
}
rss() {  # peak resident set in MB
  /usr/bin/time -f "%M" -o "$tmp/rss" "\$@" >/dev/null 2>&1 || true
  awk '{ printf "%.1f\n", \$1 / 1024 }' "$tmp/rss"
}
game=("$build/app/escape" --windowed --first-frame)
for i in \$(seq $runs); do
  SDL_AUDIODRIVER=dummy first_frame "\${game[@]}" >>"$tmp/ff_dummy"
  SDL_AUDIODRIVER=dummy bare_first_frame >>"$tmp/bare_dummy"
  SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH="$tmp/no.asoundrc" first_frame "\${game[@]}" >>"$tmp/ff_none"
  SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH="$tmp/no.asoundrc" bare_first_frame >>"$tmp/bare_none"
  SDL_AUDIODRIVER=dummy quit_wait "$tmp/rss" >>"$tmp/quit_dummy"
  awk '{ printf "%.1f\n", \$1 / 1024 }' "$tmp/rss" >>"$tmp/rss_game"
  SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH="$tmp/no.asoundrc" quit_wait "$tmp/rss" >>"$tmp/quit_none"
  SDL_AUDIODRIVER=dummy rss "$build/bench/bench_bare_window" >>"$tmp/rss_bare"
  SDL_AUDIODRIVER=dummy rss "$build/bench/bench_bare_window" --draw >>"$tmp/rss_bare_draw"
done
for k in ff_dummy bare_dummy ff_none bare_none quit_dummy quit_none rss_game rss_bare rss_bare_draw; do
  echo "\$k \$(median <"$tmp/\$k")"
done >"$tmp/medians"
INSIDE

xvfb-run -a -s "-screen 0 1920x1080x24" bash "$tmp/inside.sh"
declare -A m
while read -r k v; do m[$k]=$v; done <"$tmp/medians"

# The headless chain: wall time against the game time its waits let pass.
game_ms=$(awk '$1 == "wait" { s += $2 } END { print s }' "$src/tests/scripts/room2_chain.txt")
for i in $(seq "$runs"); do
  t0=$EPOCHREALTIME
  "$build/app/escape" --headless --seed 7 --script "$src/tests/scripts/room2_chain.txt" --data-dir "$tmp/h.$i" >/dev/null
  t1=$EPOCHREALTIME
  awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.2f\n", (b - a) * 1000 }'
done | sort -g >"$tmp/headless"
wall_ms=$(awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }' "$tmp/headless")

# The busiest frame: the renderer, the same frame when the picture below its
# panel is drawn again, and the SDL calls of the first replayed raw.
SDL_VIDEODRIVER=dummy "$build/bench/bench_frame" --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=true \
  2>/dev/null | awk '/_median/ { sub("_median", "", $1); printf "%s %s\n", $1, $2 }' >"$tmp/frame"
declare -A f
while read -r k v; do f[$k]=$v; done <"$tmp/frame"

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2fx", a / b }'; }
echo "Medians of $runs alternated runs ($build):"
printf '%-44s %10s %10s %8s\n' "" "game" "bare SDL" "ratio"
printf '%-44s %7s ms %7s ms %8s\n' "start to first frame, dummy audio" "${m[ff_dummy]}" "${m[bare_dummy]}" "$(ratio "${m[ff_dummy]}" "${m[bare_dummy]}")"
printf '%-44s %7s ms %7s ms %8s\n' "start to first frame, no audio device" "${m[ff_none]}" "${m[bare_none]}" "$(ratio "${m[ff_none]}" "${m[bare_none]}")"
printf '%-44s %7s ms\n' "quitting once the tune plays, dummy audio" "${m[quit_dummy]}"
printf '%-44s %7s ms\n' "quitting after the tune, no audio device" "${m[quit_none]}"
printf '%-44s %7s MB %7s MB %+7.1f MB\n' "peak RSS, windowed, title and tune" "${m[rss_game]}" "${m[rss_bare]}" "$(awk -v a="${m[rss_game]}" -v b="${m[rss_bare]}" 'BEGIN { print a - b }')"
printf '%-44s %7s MB %7s MB %+7.1f MB\n' "  the bare program drawing two triangles" "${m[rss_bare_draw]}" "${m[rss_bare]}" "$(awk -v a="${m[rss_bare_draw]}" -v b="${m[rss_bare]}" 'BEGIN { print a - b }')"
echo
printf '%-44s %7s ms wall for %s ms of game time: %sx real time\n' "headless room-2 chain (--seed 7)" "$wall_ms" "$game_ms" \
  "$(awk -v a="$game_ms" -v b="$wall_ms" 'BEGIN { printf "%.0f", a / b }')"
echo
printf '%-44s %10s %10s %8s\n' "" "renderer" "raw SDL" "ratio"
printf '%-44s %7s ms %7s ms %8s\n' "busiest room-2 frame (colour box open)" "${f[BM_BusiestFrame]}" "${f[BM_BusiestFrameRawSdl]}" \
  "$(ratio "${f[BM_BusiestFrame]}" "${f[BM_BusiestFrameRawSdl]}")"
[ -n "${f[BM_BusiestFrameRedrawnBelow]:-}" ] &&
  printf '%-44s %7s ms\n' "  the same, the room below drawn again" "${f[BM_BusiestFrameRedrawnBelow]}"
exit 0
