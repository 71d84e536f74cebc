#!/usr/bin/env bash
# The window's loading against vextora-cli tally on the same files, timed in
# the same run (best of 3, seconds), and the window's peak memory with large
# files loaded: bench/window_load.sh [BUILD]. LOAD_FILES (default 10000) sets
# the number of files of both runs; BENCH_TMP where the generated files go.
set -euo pipefail
build=${1:-build}
cli="$build/src/cli/vextora-cli"
load="$build/bench/window_load"
files=${LOAD_FILES:-10000}
work=$(mktemp -d -p "${BENCH_TMP:-/tmp}")
trap 'rm -rf "$work"' EXIT

. "$(dirname "$0")/best_of_three.sh"
ratio() { awk "BEGIN{printf \"%.2f\", $1 / $2}"; }

echo "window load, $files files x 20 KB, against tally over them:"
"$build/bench/write_corpus" "$work/small" "$files" 20480
# The load as the window times it, without the start of Qt, best of 3.
window=$(for _ in 1 2 3; do "$load" "$work/small" 2>/dev/null | cut -d' ' -f1; done | sort -g | head -1)
tally=$(best "$cli" tally --from 0 --to 100000 "$work/small")
echo "  window: $window  tally: $tally  ratio: $(ratio "$window" "$tally") x (goal <= 1.5)"
rm -rf "$work/small"

echo "window memory, $files files x 200 KB loaded (goal < 300 MB):"
"$build/bench/write_corpus" "$work/large" "$files" 204800
read -r seconds peak loaded < <("$load" "$work/large")
awk "BEGIN{printf \"  %d files in %.2f s, peak resident %.0f MB\n\", $loaded, $seconds, $peak / 1024}"
