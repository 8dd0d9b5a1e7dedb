#!/usr/bin/env bash
# Plays a room's chain script in two builds of the game, taking a screenshot
# after every command, and names the steps whose pictures differ (for changes
# that must not change what a player sees: the renderer, the asset files).
#   tools/compare_shots.sh ESCAPE_A ESCAPE_B [SCRIPT] [OUT_DIR]
# SCRIPT defaults to tests/scripts/room2_chain.txt; its "# options:" line
# (--seed N) is passed on. Both builds read the assets they find themselves.
set -euo pipefail
a=$1 b=$2
src=$(cd "$(dirname "$0")/.." && pwd)
script=${3:-$src/tests/scripts/room2_chain.txt}
out=${4:-$(mktemp -d)}
mkdir -p "$out/a" "$out/b"
options=$(sed -n 's/^# options: //p' "$script" | head -1)
for side in a b; do
  # A shot after every command; expectations stay, so a build that plays
  # differently stops at once.
  awk -v dir="$out/$side" '
    /^[ \t]*(#|$)/ { print; next }
    { print; n++; printf "shot %s/%04d.png\n", dir, n }' "$script" >"$out/$side.txt"
done
# shellcheck disable=SC2086
"$a" --headless $options --script "$out/a.txt" --data-dir "$out/a.data" >/dev/null
# shellcheck disable=SC2086
"$b" --headless $options --script "$out/b.txt" --data-dir "$out/b.data" >/dev/null
same=0 differ=0
for f in "$out"/a/*.png; do
  n=$(basename "$f")
  if cmp -s "$f" "$out/b/$n"; then same=$((same + 1)); else differ=$((differ + 1)); echo "differs: step ${n%.png} ($out/a/$n, $out/b/$n)"; fi
done
echo "$same pictures the same, $differ different ($(basename "$script"))"
[ "$differ" -eq 0 ]
