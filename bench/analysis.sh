#!/usr/bin/env bash
# The analysis commands end to end against vextora-cli tally on the same files,
# timed in the same run (best of 3, seconds), history against reading and
# parsing its draws file, and the bytes the loaded code sets keep:
# bench/analysis.sh [BUILD]. KEPT_FILES (default 10000) sets how
# many 200 KB files the kept bytes are measured on; BENCH_TMP where the
# generated files go.
set -euo pipefail
build=${1:-build}
cli="$build/src/cli/vextora-cli"
work=$(mktemp -d -p "${BENCH_TMP:-/tmp}")
trap 'rm -rf "$work"' EXIT

. "$(dirname "$0")/best_of_three.sh"
ratio() { awk "BEGIN{printf \"%.2f\", $1 / $2}"; }

echo "backtest, 365 period folders x 50 files x 5 KB, against tally over the same 18250 files:"
periods=()
for p in $(seq 1 365); do
  name=$(printf 'p%03d' "$p")
  "$build/bench/write_corpus" "$work/periods/$name" 50 5120
  printf '%s %04d\n' "$name" $((p * 7919 % 10000)) >> "$work/draws.txt"
  periods+=("$work/periods/$name")
done
backtest=$(best "$cli" backtest --draws "$work/draws.txt" --format json "$work/periods")
tally=$(best "$cli" tally --from 0 --to 100000 "${periods[@]}")
echo "  backtest: $backtest  tally: $tally  ratio: $(ratio "$backtest" "$tally") x (goal <= 2)"
cat > "$work/filter.json" <<'JSON'
{"errors": [0, 1], "conditions": [{"sum": [10, 26]}, {"span": [3, 8]}, {"form": [24, 12]},
  {"kill": "9"}, {"files": [2, 50]}, {"group": {"errors": [0, 1], "conditions": [{"odd_count": [1, 3]}, {"big_count": [1, 3]}]}}]}
JSON
filtered=$(best "$cli" backtest --draws "$work/draws.txt" --format json --filter "$work/filter.json" "$work/periods")
echo "  with a filter of six conditions (one reading file counts): $filtered  ratio: $(ratio "$filtered" "$backtest") x (goal <= 1.2)"
best_rule=$(best "$cli" backtest --draws "$work/draws.txt" --format json --best 10 --window 30 "$work/periods")
weighted=$(best "$cli" backtest --draws "$work/draws.txt" --format json --weighted --window 30 "$work/periods")
echo "  --best 10 --window 30: $best_rule  ratio: $(ratio "$best_rule" "$backtest") x; --weighted --window 30: $weighted  ratio: $(ratio "$weighted" "$backtest") x (goal <= 1.5)"
echo "the evidence against chance within that backtest, per type:"
"$build/bench/evidence_share" "$work/periods" "$work/draws.txt"

echo "check, 10000 files x 20 KB, against tally over them:"
"$build/bench/write_corpus" "$work/check" 10000 20480
check=$(best "$cli" check --draw 0415 --format json "$work/check")
tally=$(best "$cli" tally --from 0 --to 100000 "$work/check")
echo "  check: $check  tally: $tally  ratio: $(ratio "$check" "$tally") x (goal <= 1.2)"
rm -rf "$work/periods" "$work/check"

echo "history, 1 million draws, against reading and parsing the draws file alone:"
awk 'BEGIN { srand(1); for (i = 1; i <= 1000000; i++) printf "%07d %04d\n", i, int(rand() * 10000) }' \
  > "$work/draws-million.txt"
"$build/bench/history_ratio" "$work/draws-million.txt"
echo "the same as an exported table (header, quoted digits with commas):"
awk 'BEGIN { srand(1); print "期号,开奖日期,开奖号码,销售额"
  for (i = 1; i <= 1000000; i++) { n = int(rand() * 10000)
    printf "%07d,2024-01-01,\"%d,%d,%d,%d\",\"1,234,567\"\n", i, int(n / 1000), int(n / 100) % 10, int(n / 10) % 10, n % 10 } }' \
  > "$work/draws-million.csv"
"$build/bench/history_ratio" "$work/draws-million.csv"
rm -f "$work"/draws-million.*

kept_files=${KEPT_FILES:-10000}
echo "kept code sets, $kept_files files x 200 KB (goal < 15 %):"
"$build/bench/write_corpus" "$work/kept" "$kept_files" 204800
"$build/bench/kept_code_bytes" "$work/kept"
