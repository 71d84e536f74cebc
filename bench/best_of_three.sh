# Sourced by the bench scripts: best COMMAND... prints the best wall-clock
# seconds of three runs of COMMAND, so a busy moment of a shared machine does
# not count. Its output goes to a real file, as a user's would, not /dev/null.
best() {
  local TIMEFORMAT=%R best= out
  out=$(mktemp)
  for _ in 1 2 3; do
    local t
    t=$({ time "$@" > "$out" 2>/dev/null; } 2>&1)
    if [ -z "$best" ] || awk "BEGIN{exit !($t < $best)}"; then best=$t; fi
  done
  rm -f "$out"
  echo "$best"
}
