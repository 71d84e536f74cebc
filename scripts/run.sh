#!/usr/bin/env bash
# Starts the window when there is a display; otherwise shows what the program
# does on the bundled examples through the command-line tool.
set -euo pipefail
build=${1:-build}
gui="$build/src/app/vextora"
cli="$build/src/cli/vextora-cli"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x "$gui" ]; then
  exec "$gui"
fi

if [ ! -x "$cli" ]; then
  echo "Neither the window nor the command-line tool is built yet: nothing to run."
  exit 0
fi

echo "No display found: tallying the bundled examples/ with the command-line tool."
echo "  $cli tally --from 1 --headers examples | iconv -f GB18030 -t UTF-8"
echo
# The result is GBK text, as the window saves it; shown here in UTF-8.
"$cli" tally --from 1 --headers examples | iconv -f GB18030 -t UTF-8
echo
if [ -x "$gui" ]; then
  echo "To open the window, run 'make run' on a desktop, or: xvfb-run -a $gui"
fi
