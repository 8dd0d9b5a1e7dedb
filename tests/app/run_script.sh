#!/usr/bin/env bash
# Runs one script through the game headless, in a fresh temporary folder (the
# working directory and the save store), and checks the exit code and, for a
# failing script, that every line of its .expect file appears in the output.
#   run_script.sh ESCAPE SCRIPT EXIT_CODE EXPECT_FILE|"" [more escape options]
set -u
escape=$1 script=$2 want=$3 expect=$4
shift 4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# A script may ask for escape options of its own on a line "# options: ..."
# (e.g. --seed 7 for repeatable shuffles).
read -r -a own <<<"$(sed -n 's/^# options: //p' "$script" | head -n 1)"
out=$(cd "$tmp" && "$escape" --headless --script "$script" --data-dir "$tmp/store" "$@" ${own[@]+"${own[@]}"} 2>&1)
rc=$?
printf '%s\n' "$out"
if [ "$rc" -ne "$want" ]; then
  echo "FAILED: exit code $rc, expected $want"
  exit 1
fi
if [ -n "$expect" ]; then
  while IFS= read -r line; do
    [ -z "$line" ] && continue
    if ! grep -qF -- "$line" <<<"$out"; then
      echo "FAILED: the output lacks: $line"
      exit 1
    fi
  done <"$expect"
fi
exit 0
