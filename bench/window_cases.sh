#!/usr/bin/env bash
# The render bench's window case (200 pictures, 50 texts) three ways, in turns: as the game runs
# it, with glibc's trimming turned off from the environment, and with glibc's default trimming.
# Starts a virtual display when there is none (needs Xvfb); skipped without one.
set -uo pipefail
bench=${1:-build/bench/bench/render_bench}
xvfb_pid=""
if [ -z "${DISPLAY:-}" ]; then
  if ! command -v Xvfb >/dev/null; then
    echo "(window cases skipped: no display and no Xvfb)"
    exit 0
  fi
  export DISPLAY=:87
  Xvfb "$DISPLAY" -screen 0 1280x1024x24 >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill $xvfb_pid 2>/dev/null' EXIT
  sleep 1
fi
filter='^(engine|raw_sdl)/window/pictures:200/texts:50/changing:0'
for round in 1 2; do
  echo "-- round $round: as the game runs"
  "$bench" --window --benchmark_filter="$filter" --benchmark_repetitions=5 2>&1 | grep -E "_(mean|median) "
  echo "-- round $round: MALLOC_TRIM_THRESHOLD_=1073741824"
  MALLOC_TRIM_THRESHOLD_=1073741824 "$bench" --window --benchmark_filter="$filter" --benchmark_repetitions=5 2>&1 |
    grep -E "_(mean|median) "
  echo "-- round $round: glibc's default trimming (--default-heap)"
  "$bench" --window --default-heap --benchmark_filter="$filter" --benchmark_repetitions=5 2>&1 |
    grep -E "_(mean|median) "
done
