#!/bin/sh
# Runs every fuzz target of a fuzz build tree at once for a number of seconds, each from
# its committed seeds and the corpus it grew before, at low priority. A finding is kept
# as <tree>/findings/<target>/crash-* (timeout-* for an input of more than 120 s) and
# makes the script fail.
# Usage: scripts/fuzz.sh [tree] [seconds]
set -u
tree=${1:-build-fuzz}
seconds=${2:-60}
src=$(cd "$(dirname "$0")/.." && pwd)

pids=""
for exe in "$tree"/bin/fuzz_*; do
  [ -x "$exe" ] || continue
  name=${exe##*/fuzz_}
  mkdir -p "$tree/corpus/$name" "$tree/findings/$name"
  QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 nice \
    "$exe" -max_total_time="$seconds" -timeout=120 -print_final_stats=1 \
    -artifact_prefix="$tree/findings/$name/" \
    "$tree/corpus/$name" "$src/fuzz/corpus/$name" > "$tree/findings/$name.log" 2>&1 &
  pids="$pids $!:$name"
done

status=0
for entry in $pids; do
  pid=${entry%%:*}
  name=${entry#*:}
  if wait "$pid"; then result=ok; else result=FAILED; status=1; fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$tree/findings/$name.log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$tree/findings/$name.log")
  echo "$name: $result, ${runs:-?} inputs, ${rate:-?} per second ($tree/findings/$name.log)"
done
exit $status
