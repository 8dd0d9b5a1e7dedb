#!/usr/bin/env bash
# The gradient and shadow test art shot by a headless run of the game (the
# `shot` scripted command) holds the same pixels as the renderer's own test.
#   fills_shot_test.sh ESCAPE FILLS_SHOT_CHECK SOURCE_DIR
set -u
escape=$1 check=$2 src=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
printf 'shot fills.png\n' >"$tmp/shot.txt"
(cd "$tmp" && "$escape" --headless --script "$tmp/shot.txt" --data-dir "$tmp/store" --assets "$src/tests/assets" \
  --symbols "$src/tests/assets/fills_test.json" --root fills_root) || { echo "FAILED: the headless run"; exit 1; }
"$check" "$tmp/fills.png" "$src/tests/assets/fills"
