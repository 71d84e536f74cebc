#!/usr/bin/env bash
# The benchmarks: the counting engine against memory bandwidth, the folder-pair
# batch, vextora-cli tally end to end against grep and an in-memory Hyperscan
# scan of the same files, and the reading and writing around the counting
# (bench/io.sh).
set -euo pipefail
build=${1:-build}

# Repetitions in random order, so that a busy moment of a shared machine does
# not fall on one kernel alone; the summary takes the medians.
"$build/bench/tally_bench" --benchmark_repetitions=3 --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true
"$build/bench/pairs_bench"

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
"$build/bench/write_corpus" "$corpus/files" 1000 204800
for n in $(seq 0 9999); do printf '%04d\n' "$n"; done > "$corpus/patterns.txt"

. "$(dirname "$0")/../bench/best_of_three.sh"
echo "End to end on 1000 files x 200 KB (seconds, best of 3):"
ours=$(best "$build/src/cli/vextora-cli" tally --from 0 --to 1000 "$corpus/files")
theirs=$(best grep -F -o -f "$corpus/patterns.txt" -r "$corpus/files")
# How one run's time splits between counting and the kernel's reading.
split=$( { TIMEFORMAT='%3U s user, %3S s system'; time "$build/src/cli/vextora-cli" tally \
  --from 0 --to 1000 "$corpus/files" >/dev/null 2>&1; } 2>&1 )
echo "  vextora-cli tally:          $ours  (one run: $split)"
echo "  grep -F -o -f (10000 pats): $theirs"
goal() {
  awk -v what="$1" -v ratio="$(awk "BEGIN{print $2}")" -v goal="$3" \
    'BEGIN{printf "  %-48s %6.1f x  (goal >= %s: %s)\n", what, ratio, goal, (ratio >= goal ? "met" : "MISSED")}'
}
goal "tally over grep -F -o -f" "$theirs / $ours" 150
# The kernel's copies are half of a tally's time: would mapping the files do better?
read -r by_read by_map by_fault < <("$build/bench/read_or_map" "$corpus/files")
echo "  reading the files on one thread: read $by_read s, mmap+MAP_POPULATE $by_map s," \
  "mmap faulting $by_fault s"
if [ -x "$build/bench/hyperscan_scan" ]; then
  hyperscan=$("$build/bench/hyperscan_scan" "$corpus/files" 2 2>/dev/null)
  echo "  Hyperscan, the texts in memory, 2 threads: $hyperscan"
  goal "tally (end to end) over Hyperscan (in memory)" "$hyperscan / $ours" 20
else
  echo "  (no Hyperscan in this build: its yardstick is left out)"
fi
# The same files as numbers of three and of five digits, each against four.
at_most() {
  awk -v what="$1" -v ratio="$(awk "BEGIN{print $2}")" -v goal="$3" \
    'BEGIN{printf "  %-48s %6.2f x  (goal <= %s: %s)\n", what, ratio, goal, (ratio <= goal ? "met" : "MISSED")}'
}
for digits in 3 5; do
  other=$(best "$build/src/cli/vextora-cli" tally --digits "$digits" --from 0 --to 1000 "$corpus/files")
  four=$(best "$build/src/cli/vextora-cli" tally --from 0 --to 1000 "$corpus/files")
  echo "  vextora-cli tally --digits $digits:  $other (four digits: $four)"
  at_most "tally of $digits digits over four digits" "$other / $four" 1.25
done

"$(dirname "$0")/../bench/analysis.sh" "$build"
"$(dirname "$0")/../bench/io.sh" "$build"
if [ -x "$build/bench/window_load" ]; then "$(dirname "$0")/../bench/window_load.sh" "$build"; fi
