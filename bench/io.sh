#!/usr/bin/env bash
# The reading and writing around the counting, each against a yardstick timed
# in the same run (best of 3 each, so a busy moment of a shared machine does
# not count):
#   - the pair batch on 200 sub-folders (19900 pair files and all_code.txt)
#     against writing the same 19901 files with cp, then one sync;
#   - tally on 100000 files of 40 bytes against `rg -c -F 1234`;
#   - the peak memory of tally on 10000 and on 100000 of those files and on
#     1000 files of 200 KB: it grows with the list of paths only.
# Usage: bench/io.sh BUILD_FOLDER. Needs ripgrep and /usr/bin/time.
set -euo pipefail
export LC_ALL=C
build=${1:-build}
cli=$build/src/cli/vextora-cli
for tool in rg /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "io bench: $tool is missing" >&2; exit 2; }
done

scratch=$(mktemp -d "${TMPDIR:-/tmp}/vextora-io-XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# seconds COMMAND...: the wall-clock seconds of one run, its output to a file.
seconds() {
  local start=$EPOCHREALTIME
  "$@" >"$scratch/out" 2>/dev/null
  awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.3f", b - a }'
}
lower() { awk -v a="$1" -v b="$2" 'BEGIN { print (b == "" || a < b) ? a : b }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# The yardstick of the pair batch: the same files written anew, one sync.
copy_and_sync() {
  cp "$1"/*.txt "$2"/
  sync
}

echo "Pair batch on 200 sub-folders (19900 pairs), seconds, best of 3:"
"$build/bench/write_stress_files" pairs "$scratch/pairs" 200
ours= theirs=
for _ in 1 2 3; do
  # Every run writes its files anew, as the yardstick does.
  find "$scratch/pairs" -maxdepth 1 -type f -delete && sync
  ours=$(lower "$(seconds "$cli" pairs "$scratch/pairs")" "$ours")
  rm -rf "$scratch/copy" && mkdir "$scratch/copy" && sync
  theirs=$(lower "$(seconds copy_and_sync "$scratch/pairs" "$scratch/copy")" "$theirs")
done
echo "  vextora-cli pairs:       $ours"
echo "  cp of its files + sync:  $theirs"
echo "  ratio: $(ratio "$ours" "$theirs") x the yardstick (goal: at most 2)"
rm -rf "$scratch/pairs" "$scratch/copy"

echo "Tally on 100000 files of 40 bytes, seconds, best of 3:"
"$build/bench/write_corpus" "$scratch/tiny" 100000 40
ours= theirs=
for _ in 1 2 3; do
  ours=$(lower "$(seconds "$cli" tally "$scratch/tiny")" "$ours")
  theirs=$(lower "$(seconds rg -c -F 1234 "$scratch/tiny")" "$theirs")
done
echo "  vextora-cli tally:  $ours"
echo "  rg -c -F 1234:      $theirs"
echo "  ratio: $(ratio "$ours" "$theirs") x the yardstick (goal: at most 1)"

# peak_mb FOLDER: the peak resident memory of tally on FOLDER, in MB.
peak_mb() {
  /usr/bin/time -f %M -o "$scratch/rss" "$cli" tally "$1" >"$scratch/out" 2>/dev/null
  awk '{ printf "%.1f", $1 / 1024 }' "$scratch/rss"
}
echo "Peak memory of tally (MB):"
mkdir "$scratch/tenth"
find "$scratch/tiny" -name 'f?0*.txt' -exec mv -t "$scratch/tenth" {} +
echo "  $(find "$scratch/tenth" -type f | wc -l) files of 40 bytes:   $(peak_mb "$scratch/tenth")"
mv "$scratch/tenth"/* "$scratch/tiny"/
echo "  100000 files of 40 bytes:  $(peak_mb "$scratch/tiny")"
rm -rf "$scratch/tiny" "$scratch/tenth"
"$build/bench/write_corpus" "$scratch/large" 1000 204800
echo "  1000 files of 200 KB:      $(peak_mb "$scratch/large")"
