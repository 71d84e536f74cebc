#!/usr/bin/env bash
# Stress runs of vextora-cli on large inputs, by hand (a few minutes on 2 cores):
#
#   bench/stress.sh BUILD_FOLDER          e.g. bench/stress.sh build
#
# 1. tally on 10000, 30000 and 100000 tiny files: near-linear scaling, and the
#    window's LoadNumberFiles on the same folders (bench/time_load_files);
# 2. tally beside a file of exactly the 64 MiB read limit and one a byte larger;
# 3. tally on 10000 files of 200 KB (fewer when the disk is short): memory stays
#    far below the data, which is streamed;
# 4. pairs on 50 and 200 sub-folders (1225 and 19900 pairs): every pair file
#    and all_code.txt checked against an independent count; memory bounded.
#
# Needs /usr/bin/time (package "time"), timeout and python3. Works in a scratch
# folder under ${TMPDIR:-/tmp}, removed at the end. Prints a table of figures;
# exits 1 when a check failed, 2 when it cannot run at all.
set -uo pipefail
export LC_ALL=C

build=${1:?usage: bench/stress.sh BUILD_FOLDER}
cli=$build/src/cli/vextora-cli
make_files=$build/bench/write_stress_files
make_corpus=$build/bench/write_corpus
time_load=$build/bench/time_load_files
for tool in "$cli" "$make_files" "$make_corpus" "$time_load" /usr/bin/time; do
  [ -x "$tool" ] || { echo "stress: $tool is missing (build first; /usr/bin/time: apt-get install time)" >&2; exit 2; }
done
for tool in python3 timeout df; do
  command -v "$tool" >/dev/null || { echo "stress: $tool is missing" >&2; exit 2; }
done

scratch=$(mktemp -d "${TMPDIR:-/tmp}/vextora-stress-XXXXXX") || exit 2
trap 'rm -rf "$scratch"' EXIT
trap 'echo "stress: interrupted" >&2; exit 130' INT TERM

# Every run gets this long (seconds); past it the run counts as hung and is ended.
run_limit=${STRESS_RUN_LIMIT:-300}
failures=()
figures=()

ok() { echo "  ok: $*"; }
fail() {
  echo "  FAIL: $*"
  failures+=("$*")
}
section() { printf '\n== %s\n' "$*"; }
# figure CASE RUN SECONDS PER_FILE RSS_MB
figure() { figures+=("$(printf '%-4s %-44s %9s %12s %9s' "$1" "$2" "$3" "$4" "$5")"); }

# measure OUT ERR COMMAND...: runs COMMAND under /usr/bin/time -v with the run
# limit; sets status, secs (wall clock) and rss_mb (peak resident set).
measure() {
  local out=$1 err=$2
  shift 2
  local start=$EPOCHREALTIME
  /usr/bin/time -v -o "$scratch/time.txt" timeout "$run_limit" "$@" >"$out" 2>"$err"
  status=$?
  secs=$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.3f", b - a }')
  rss_mb=$(awk -F': ' '/Maximum resident set size/ { printf "%.1f", $2 / 1024 }' "$scratch/time.txt")
}

# Whether the last measured run ended by itself with the expected status;
# a hang or a crash is said as such, other failures with the end of $err_file.
ended_with() {
  local expected=$1 what=$2
  if [ "$status" -eq "$expected" ]; then
    ok "$what ended with status $status"
    return 0
  fi
  case $status in
    124) fail "$what hung: no end within $run_limit s" ;;
    12[5-7]) fail "$what could not be started (status $status)" ;;
    1[3-9][0-9]) fail "$what crashed (signal $((status - 128)))" ;;
    *) fail "$what ended with status $status, not $expected: $(tail -c 300 "$err_file")" ;;
  esac
  return 1
}

per_file_us() { awk -v s="$1" -v n="$2" 'BEGIN { printf "%.1f µs", s * 1e6 / n }'; }

# The independent side of the checks: reads the generated files itself.
cat >"$scratch/check.py" <<'PYTHON'
import os, re, sys
from collections import Counter

RUN = re.compile(rb"[0-9*]+")
CANDIDATES = ["%04d" % i for i in range(10000)]
CANDIDATE_SET = set(CANDIDATES)
HEADER = re.compile("出现 (\\d+) 次的号码有:\r\n")

def file_codes(path):
    """The direct candidates in an ASCII file: every four-digit window of its digit runs."""
    data = open(path, "rb").read().split(b"\0", 1)[0]
    codes = set()
    for run in RUN.findall(data):
        codes.update(run[i:i + 4].decode() for i in range(len(run) - 3))
    return codes & CANDIDATE_SET

def folder_counts(folder):
    names = sorted(n for n in os.listdir(folder)
                   if n.lower().endswith(".txt") and os.path.isfile(os.path.join(folder, n)))
    counts = Counter()
    for name in names:
        counts.update(file_codes(os.path.join(folder, name)))
    return len(names), counts

def listing(counts, lower, upper):
    """The candidates counted lower..upper times: highest count first, list order within one."""
    chosen = {c: counts.get(c, 0) for c in CANDIDATES if lower <= counts.get(c, 0) <= upper} \
        if lower <= 0 else {c: n for c, n in counts.items() if lower <= n <= upper}
    return sorted(chosen, key=lambda c: (-chosen[c], c))

def check_tally(folder, out, err, lower, upper):
    files, counts = folder_counts(folder)
    expected = listing(counts, int(lower), int(upper))
    got = open(out, "rb").read()
    want = "".join(c + " " for c in expected).encode()
    if got != want:
        at = next((i for i, (a, b) in enumerate(zip(got, want)) if a != b), min(len(got), len(want)))
        print("output differs from an independent count at byte %d: got %r, want %r"
              % (at, got[max(0, at - 20):at + 20], want[max(0, at - 20):at + 20]))
        return 1
    code_count = "码数: %d" % len(expected)
    if code_count not in open(err, encoding="utf-8").read().splitlines():
        print("stderr lacks %r" % code_count)
        return 1
    print("the %d codes of %d files, order and code count as an independent count" % (len(expected), files))
    return 0

def report_counts(out, codes):
    """Reads a --headers report: prints the top count (the file count) and each code's count."""
    parts = HEADER.split(open(out, "rb").read().decode("gbk"))
    if parts[0].strip():
        print("text before the first header")
        return 1
    count_of = {}
    for count, body in zip(parts[1::2], parts[2::2]):
        for code in body.split():
            count_of[code] = int(count)
    print("files", parts[1] if len(parts) > 1 else "none")
    for code in codes:
        print(code, count_of.get(code, "absent"))
    return 0

def check_pairs(folder, out, lower, upper):
    lower, upper = int(lower), int(upper)
    subs = sorted(n for n in os.listdir(folder) if "." not in n
                  and os.path.isdir(os.path.join(folder, n)) and not os.path.islink(os.path.join(folder, n)))
    counts = {s: folder_counts(os.path.join(folder, s))[1] for s in subs}
    pairs = [(a, b) for i, a in enumerate(subs) for b in subs[i + 1:]]
    printed = open(out, "rb").read().decode().splitlines()
    if printed != ["%s/%s_%s.txt" % (folder, a, b) for a, b in pairs]:
        print("the printed paths are not the %d pair files in order (%d lines)" % (len(pairs), len(printed)))
        return 1
    listed = set()
    for (a, b), path in zip(pairs, printed):
        expected = listing(counts[a] + counts[b], lower, upper)
        listed.update(expected)
        if open(path, "rb").read() != " ".join(expected).encode():
            print("%s differs from an independent count" % path)
            return 1
    never = [c for c in CANDIDATES if c not in listed]
    if open(os.path.join(folder, "all_code.txt"), "rb").read() != "".join(c + " " for c in never).encode():
        print("all_code.txt is not the %d candidates no pair listed" % len(never))
        return 1
    print("%d pair files and all_code.txt (%d candidates never listed) as an independent count"
          % (len(pairs), len(never)))
    return 0

mode, args = sys.argv[1], sys.argv[2:]
sys.exit({"tally": lambda: check_tally(*args),
          "counts": lambda: report_counts(args[0], args[1:]),
          "pairs": lambda: check_pairs(*args)}[mode]())
PYTHON
check() { python3 "$scratch/check.py" "$@"; }

# ---------------------------------------------------------------------------
section "1. Tiny files: tally on 10000, 30000, 100000 files (best of 3)"
declare -A tiny_us
for n in 10000 30000 100000; do
  folder=$scratch/tiny$n
  "$make_files" tiny "$folder" "$n" || { fail "could not write $n tiny files"; continue; }
  out_file=$scratch/tiny.out err_file=$scratch/tiny.err
  best='' best_rss=''
  for _ in 1 2 3; do
    measure "$out_file" "$err_file" "$cli" tally --from 1 --to 1000000 "$folder"
    [ "$status" -eq 0 ] || break
    if [ -z "$best" ] || awk -v a="$secs" -v b="$best" 'BEGIN { exit !(a < b) }'; then
      best=$secs best_rss=$rss_mb
    fi
  done
  ended_with 0 "tally of $n tiny files" || continue
  if result=$(check tally "$folder" "$out_file" "$err_file" 1 1000000); then ok "$result"; else fail "tally of $n tiny files: $result"; fi
  tiny_us[$n]=$(awk -v s="$best" -v n="$n" 'BEGIN { printf "%.3f", s * 1e6 / n }')
  figure 1 "tally $n tiny files" "$best" "$(per_file_us "$best" "$n")" "$best_rss"
done
if [ -n "${tiny_us[10000]:-}" ] && [ -n "${tiny_us[100000]:-}" ]; then
  ratio=$(awk -v a="${tiny_us[100000]}" -v b="${tiny_us[10000]}" 'BEGIN { printf "%.2f", a / b }')
  if awk -v r="$ratio" 'BEGIN { exit !(r <= 1.5) }'; then
    ok "per-file cost at 100000 files is $ratio x that at 10000: within 1.5x, near-linear"
  elif awk -v r="$ratio" 'BEGIN { exit !(r <= 3) }'; then
    echo "  note: per-file cost at 100000 files is $ratio x that at 10000: NOT within 1.5x (a busy machine?)"
  else
    fail "per-file cost at 100000 files is $ratio x that at 10000: worse than linear"
  fi
fi

err_file=$scratch/load.err
if load=$(timeout "$run_limit" "$time_load" "$scratch/tiny10000" "$scratch/tiny30000" "$scratch/tiny100000" 2>"$err_file"); then
  while read -r files _ seconds; do
    figure 1 "LoadNumberFiles $files tiny files (window)" "$(printf %.3f "$seconds")" \
      "$(per_file_us "$seconds" "$files")" "-"
  done <<<"$load"
  ok "LoadNumberFiles read the three folders without a message"
else
  fail "time_load_files ended with status $?: $(tail -c 300 "$err_file")"
fi
rm -rf "$scratch"/tiny*

# ---------------------------------------------------------------------------
section "2. A file of exactly the read limit and one a byte larger"
limit=$((64 * 1024 * 1024)) # kMaxTextFileBytes
folder=$scratch/limit
mkdir -p "$folder"
# All blanks but a code at the very end, so only a whole read finds it.
{ head -c $((limit - 4)) /dev/zero | tr '\0' ' '; printf 7391; } >"$folder/exact.txt"
{ head -c $((limit - 3)) /dev/zero | tr '\0' ' '; printf 8462; } >"$folder/over.txt"
printf '1234 5678\n' >"$folder/a.txt"
printf '1234\r\n' >"$folder/b.txt"
printf 'x 0042 y\n' >"$folder/c.txt"
if [ "$(stat -c %s "$folder/exact.txt") $(stat -c %s "$folder/over.txt")" != "$limit $((limit + 1))" ]; then
  fail "could not write the limit files"
else
  out_file=$scratch/limit.out err_file=$scratch/limit.err
  measure "$out_file" "$err_file" "$cli" tally --headers --from 0 --to 100 "$folder"
  # The file too large is a file that could not be read: status 1.
  if ended_with 1 "tally beside the limit files"; then
    figure 2 "tally 64 MiB file, 64 MiB+1 file, 3 small" "$secs" "-" "$rss_mb"
    too_large="$folder/over.txt太大（超过64MB），未读取！"
    if [ "$(grep -c '太大' "$err_file")" = 1 ] && grep -qxF "$too_large" "$err_file"; then
      ok "one message, for over.txt: $too_large"
    else
      fail "stderr is not the one size message for over.txt: $(head -c 300 "$err_file")"
    fi
    # 7391 only at the end of exact.txt, 8462 only at the end of over.txt
    # (not read, so found nowhere), 1234 in a.txt and b.txt; five files in all.
    expected=$'files 5\n7391 1\n8462 0\n1234 2\n0042 1'
    got=$(check counts "$out_file" 7391 8462 1234 0042)
    if [ "$got" = "$expected" ]; then
      ok "the exact-size file is counted to its last byte, the larger one as empty (5 files)"
    else
      fail "counts beside the limit files: got ${got//$'\n'/, }; want ${expected//$'\n'/, }"
    fi
  fi
fi
rm -rf "$folder"

# ---------------------------------------------------------------------------
section "3. 10000 files of 200 KB: memory far below the data"
file_bytes=204800
files=10000
free_kb=$(df -Pk "$scratch" | awk 'NR == 2 { print $4 }')
fit=$(((free_kb - 1024 * 1024) * 1024 / (file_bytes + 4096)))
if [ "$fit" -lt "$files" ]; then
  files=$((fit > 0 ? fit : 0))
  echo "  note: only $((free_kb / 1024)) MB free, less a 1 GB margin: scaled down to $files files"
fi
folder=$scratch/corpus
if [ "$files" -lt 100 ]; then
  echo "  SKIPPED: too little free space for this case"
elif ! "$make_corpus" "$folder" "$files" "$file_bytes"; then
  fail "could not write $files corpus files"
else
  out_file=$scratch/corpus.out err_file=$scratch/corpus.err
  data_mb=$((files * file_bytes / 1024 / 1024))
  measure "$out_file" "$err_file" "$cli" tally --headers --from 0 --to 1000000 "$folder"
  if ended_with 0 "tally of $files x 200 KB"; then
    figure 3 "tally $files x 200 KB ($data_mb MB, warm cache)" "$secs" "$(per_file_us "$secs" "$files")" "$rss_mb"
    if awk -v r="$rss_mb" 'BEGIN { exit !(r < 128) }'; then
      ok "peak RSS $rss_mb MB for $data_mb MB of files"
    else
      fail "peak RSS $rss_mb MB for $data_mb MB of files: not tens of MB"
    fi
    # grep -l counts the files holding a digit string, which for digit-only
    # text is the files holding the code.
    codes=(0000 4711 9999)
    expected="files $files"
    for code in "${codes[@]}"; do
      expected+=$'\n'"$code $(grep -rlF "$code" "$folder" | wc -l)"
    done
    got=$(check counts "$out_file" "${codes[@]}")
    if [ "$got" = "$expected" ]; then
      ok "counts of ${codes[*]} as grep -l finds them"
    else
      fail "counts: got ${got//$'\n'/, }; want ${expected//$'\n'/, }"
    fi
  fi
fi
rm -rf "$folder"

# ---------------------------------------------------------------------------
section "4. Folder pairs on 50 and 200 sub-folders"
declare -A pairs_rss
for n in 50 200; do
  folder=$scratch/pairs$n
  pairs=$((n * (n - 1) / 2))
  "$make_files" pairs "$folder" "$n" || { fail "could not write $n sub-folders"; continue; }
  out_file=$scratch/pairs.out err_file=$scratch/pairs.err
  measure "$out_file" "$err_file" "$cli" pairs --from 2 --to 100 "$folder"
  ended_with 0 "pairs on $n sub-folders" || continue
  figure 4 "pairs $n sub-folders ($pairs pairs)" "$secs" "$(awk -v s="$secs" -v n="$pairs" 'BEGIN { printf "%.2f ms/pair", s * 1e3 / n }')" "$rss_mb"
  pairs_rss[$n]=$rss_mb
  written=$(find "$folder" -maxdepth 1 -type f -name '*.txt' | wc -l)
  leftovers=$(find "$folder" -maxdepth 1 -name '.vextora-*' | wc -l)
  if [ "$(wc -l <"$out_file")" = "$pairs" ] && [ "$written" = $((pairs + 1)) ] && [ "$leftovers" = 0 ] &&
    [ "$(tail -n 1 "$err_file")" = "统计完毕！！" ]; then
    ok "to the end: $pairs paths printed, $written files written, no temporary left, 统计完毕！！"
  else
    fail "pairs on $n: $(wc -l <"$out_file") paths, $written files, $leftovers temporaries, last message $(tail -n 1 "$err_file")"
  fi
  if result=$(check pairs "$folder" "$out_file" 2 100); then ok "$result"; else fail "pairs on $n: $result"; fi
  rm -rf "$folder"
done
if [ -n "${pairs_rss[50]:-}" ] && [ -n "${pairs_rss[200]:-}" ]; then
  # What grows with the sub-folders: their candidate counts (40 KB each) and the
  # pair file names; 64 MB is far above that.
  growth=$(awk -v a="${pairs_rss[200]}" -v b="${pairs_rss[50]}" 'BEGIN { printf "%.1f", a - b }')
  if awk -v g="$growth" 'BEGIN { exit !(g < 64) }'; then
    ok "peak RSS grows by $growth MB from 1225 to 19900 pairs: bounded"
  else
    fail "peak RSS grows by $growth MB from 1225 to 19900 pairs"
  fi
fi

# ---------------------------------------------------------------------------
section "Figures (wall clock seconds; peak resident set from /usr/bin/time -v)"
printf '%-4s %-44s %9s %12s %9s\n' case run seconds "per item" "RSS MB"
printf '%s\n' "${figures[@]}"
echo
if [ ${#failures[@]} -eq 0 ]; then
  echo "All checks passed."
  exit 0
fi
echo "${#failures[@]} check(s) FAILED:"
printf '  %s\n' "${failures[@]}"
exit 1
