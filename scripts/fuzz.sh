#!/usr/bin/env bash
# Runs every fuzz target of a sanitizer build for a bounded time, two at a
# time. Each starts from its seed corpus in fuzz/corpus/ and keeps what it
# finds in <build>/fuzz-corpus/; a crash leaves its input in
# <build>/fuzz-crashes/ and fails the run. Add such an input to the seed corpus
# once it is fixed, so every test run replays it.
#   scripts/fuzz.sh <sanitize build folder> [seconds per target]
set -euo pipefail
build=${1:?usage: scripts/fuzz.sh <sanitize build folder> [seconds]}
seconds=${2:-60}
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
targets=(engine_fuzzer report_fuzzer path_fuzzer read_text_file_fuzzer)
mkdir -p "$build/fuzz-crashes"

run_target() {
  local target=$1 corpus="$build/fuzz-corpus/$1" log="$build/fuzz-crashes/$1.log"
  mkdir -p "$corpus"
  if "$build/fuzz/$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 \
      -print_final_stats=1 -artifact_prefix="$build/fuzz-crashes/$target-" \
      "$corpus" "$source_dir/fuzz/corpus/$target" >"$log" 2>&1; then
    echo "$target: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') runs, no failure"
  else
    echo "$target: FAILED, see $log" >&2
    tail -n 40 "$log" >&2
    return 1
  fi
}

status=0
for ((i = 0; i < ${#targets[@]}; i += 2)); do
  pids=()
  for target in "${targets[@]:i:2}"; do
    run_target "$target" & pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || status=1; done
done
exit $status
