#!/bin/sh
# Runs a test program on a virtual X server of its own; where none can be
# started, the test is skipped (exit 77) rather than failed.
for tool in xvfb-run xauth; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool not found (scripts/install-deps.sh installs it): skipped" >&2
    exit 77
  fi
done
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
