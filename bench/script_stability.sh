#!/usr/bin/env bash
# Scripted play under load: runs one script through the headless game RUNS
# times while BUSY processes spin on the CPU, JOBS runs at a time, and prints
# how many runs failed (and the first failure's output). A download's result
# reaches a script only inside a `wait`, so a busy machine changes nothing.
#   bench/script_stability.sh [ESCAPE] [RUNS] [SCRIPT]
#   BUSY=6 JOBS=4 by default.
set -u
src=$(cd "$(dirname "$0")/.." && pwd)
escape=$(realpath "${1:-$src/build/release/app/escape}")
runs=${2:-200}
script=${3:-$src/tests/scripts/level6_module.txt}
busy=${BUSY:-6}
jobs=${JOBS:-4}
tmp=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

for ((i = 0; i < busy; i++)); do
  (while :; do :; done) &
  pids+=($!)
done

one() {
  local n=$1 dir="$tmp/run$1"
  mkdir -p "$dir"
  if (cd "$dir" && "$escape" --headless --script "$script" --data-dir "$dir/store" >"$dir/out" 2>&1); then
    rm -rf "$dir"
  else
    echo "$n" >"$dir/failed"
  fi
}

start=$(date +%s)
for ((n = 1; n <= runs; n++)); do
  one "$n" &
  while [ "$(jobs -rp | wc -l)" -ge $((busy + jobs)) ]; do sleep 0.02; done
done
# Only the runs are waited for, not the spinning processes.
while [ "$(jobs -rp | wc -l)" -gt "$busy" ]; do sleep 0.05; done
failed=$(ls "$tmp"/run*/failed 2>/dev/null | wc -l)
echo "script $(basename "$script"): $runs runs beside $busy busy processes, $jobs at a time: $failed failed ($(($(date +%s) - start)) s)"
if [ "$failed" -gt 0 ]; then
  first=$(ls -d "$tmp"/run*/ | while read -r d; do [ -f "$d/failed" ] && echo "$d" && break; done)
  echo "first failure:"
  cat "$first/out"
fi
[ "$failed" -eq 0 ]
