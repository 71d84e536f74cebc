#!/usr/bin/env bash
# The reading and writing around the counting, each against a yardstick timed
# in the same run (best of 3 each, so a busy moment of a shared machine does
# not count):
#   - the pair batch on 200 sub-folders (19900 pair files and all_code.txt)
#     against writing the same 19901 files with cp, then one sync: into a
#     folder without them, and again over the files the previous run left;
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

# The yardstick of the pair batch: the same files written by cp into a
# folder, then one sync. Into an empty folder it matches the batch's first
# run; over the files of the previous copy it matches a rerun, which replaces
# every pair file: freeing the old files' blocks is part of both costs.
copy_and_sync() {
  cp "$1"/*.txt "$2"/
  sync
}

# put_aside FOLDER...: moves the files FOLDER holds into the bin, where they
# no longer count; emptying the bin is left for after the timed runs.
put_aside() {
  local folder
  for folder in "$@"; do
    find "$folder" -maxdepth 1 -type f -exec mv -t "$(mktemp -d "$scratch/bin/XXXXXX")" {} +
  done
  sync
}
empty_bin() {
  find "$scratch/bin" -type f -print0 | xargs -0 -r -n 256 -P 16 rm -f
  sync
}

echo "Pair batch on 200 sub-folders (19900 pairs), seconds, best of 3:"
"$build/bench/write_stress_files" pairs "$scratch/pairs" 200
mkdir "$scratch/copy" "$scratch/bin"
ours= theirs= ours_again= theirs_again=
for _ in 1 2 3; do
  # Each case side by side with its yardstick: the first run into folders
  # without results, then the rerun over them.
  put_aside "$scratch/pairs" "$scratch/copy"
  ours=$(lower "$(seconds "$cli" pairs "$scratch/pairs")" "$ours")
  theirs=$(lower "$(seconds copy_and_sync "$scratch/pairs" "$scratch/copy")" "$theirs")
  ours_again=$(lower "$(seconds "$cli" pairs "$scratch/pairs")" "$ours_again")
  theirs_again=$(lower "$(seconds copy_and_sync "$scratch/pairs" "$scratch/copy")" "$theirs_again")
  empty_bin
done
echo "  first run:  vextora-cli pairs $ours, cp of its files + sync $theirs:" \
  "$(ratio "$ours" "$theirs") x (goal: at most 2)"
echo "  rerun:      vextora-cli pairs $ours_again, cp over the old files + sync $theirs_again:" \
  "$(ratio "$ours_again" "$theirs_again") x (goal: at most 2)"
rm -rf "$scratch/pairs" "$scratch/copy" "$scratch/bin"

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
