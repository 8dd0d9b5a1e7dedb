#!/usr/bin/env bash
# One fuzz target: replays the inputs of crashes found before, then fuzzes for
# SECONDS from the seed corpus, keeping what it learns in WORK (outside the
# source tree). A crash leaves its input in WORK/crash-* and fails the run.
#   run_fuzz.sh FUZZER SECONDS SEEDS REGRESSIONS WORK [more libFuzzer flags]
set -u
fuzzer=$1 seconds=$2 seeds=$3 regressions=$4 work=$5
shift 5
mkdir -p "$work/corpus"
if compgen -G "$regressions/*" >/dev/null; then
  "$fuzzer" -runs=1 "$regressions"/* >"$work/regressions.log" 2>&1 ||
    { cat "$work/regressions.log"; echo "FAILED: an input that once crashed $(basename "$fuzzer") crashes it again"; exit 1; }
fi
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
  -artifact_prefix="$work/" "$@" "$work/corpus" "$seeds" >"$work/fuzz.log" 2>&1
rc=$?
grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|^#[0-9]+ *DONE" "$work/fuzz.log"
if [ $rc -ne 0 ]; then
  tail -60 "$work/fuzz.log"
  echo "FAILED: $(basename "$fuzzer") found a crash; its input is in $work"
  exit 1
fi
