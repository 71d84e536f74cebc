#!/usr/bin/env bash
# The benchmarks: the counting engine against memory bandwidth, the folder-pair
# batch, vextora-cli tally end to end against grep on the same files, and the
# reading and writing around the counting (bench/io.sh).
set -euo pipefail
build=${1:-build}

"$build/bench/tally_bench"
"$build/bench/pairs_bench"

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
"$build/bench/write_corpus" "$corpus/files" 1000 204800
for n in $(seq 0 9999); do printf '%04d\n' "$n"; done > "$corpus/patterns.txt"

. "$(dirname "$0")/../bench/best_of_three.sh"
echo "End to end on 1000 files x 200 KB (seconds, best of 3):"
ours=$(best "$build/src/cli/vextora-cli" tally --from 0 --to 1000 "$corpus/files")
theirs=$(best grep -F -o -f "$corpus/patterns.txt" -r "$corpus/files")
echo "  vextora-cli tally:          $ours"
echo "  grep -F -o -f (10000 pats): $theirs"
awk "BEGIN{printf \"  ratio: %.0f x\n\", $theirs / $ours}"

"$(dirname "$0")/../bench/analysis.sh" "$build"
"$(dirname "$0")/../bench/io.sh" "$build"
if [ -x "$build/bench/window_load" ]; then "$(dirname "$0")/../bench/window_load.sh" "$build"; fi
