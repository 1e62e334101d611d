#!/usr/bin/env bash
# run_fuzzers.sh <binary folder> <source folder> <seconds> <target>...
# Runs each fuzz target for the given seconds, starting from its seed corpus. A crash input is kept
# in <source folder>/regressions/<target>/ and the run fails. FUZZ_RSS_MB (default 512) is the
# memory a target may use before its input counts as a crash.
set -uo pipefail

bin=$1
src=$2
seconds=$3
shift 3

status=0
for target in "$@"; do
  corpus="$bin/corpus/$target"
  keep="$src/regressions/$target"
  mkdir -p "$corpus" "$keep"
  seeds=()
  [ -d "$src/seeds/$target" ] && seeds=("$src/seeds/$target")
  echo "fuzz_$target: ${seconds}s"
  if ! "$bin/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb="${FUZZ_RSS_MB:-512}" \
      -print_final_stats=1 -artifact_prefix="$keep/" "$corpus" "${seeds[@]}" >"$bin/fuzz_$target.log" 2>&1; then
    echo "fuzz_$target FAILED; input kept in $keep (log: $bin/fuzz_$target.log)"
    tail -n 40 "$bin/fuzz_$target.log"
    status=1
  else
    grep -E "^#[0-9]+[[:space:]]+DONE" "$bin/fuzz_$target.log" | tail -n 1 | sed "s/^/fuzz_$target: /"
    grep -E "^stat::number_of_executed_units" "$bin/fuzz_$target.log" | sed "s/^/fuzz_$target: /"
  fi
done
exit $status
