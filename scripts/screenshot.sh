#!/usr/bin/env bash
# Takes docs/screenshot.png and docs/screenshot-en.png: the real window on a
# virtual X server, in Chinese and in English, with the bundled examples/
# loaded and tallied with count headers; then the analysis window's table with
# a draw checked, its chart, and the backtest of examples/backtest, in both
# languages too (docs/analysis-*.png, docs/analysis-*-en.png).
set -euo pipefail
build=${1:-build}
here=$(cd "$(dirname "$0")/.." && pwd)
tool="$(cd "$build" && pwd)/src/app/vextora-screenshot"

cmake --build "$build" --target vextora-screenshot
if ! fc-list :lang=zh | grep -q .; then
  echo "No Chinese font installed (fonts-wqy-microhei): the picture would show boxes." >&2
  exit 1
fi
mkdir -p "$here/docs"
cd "$here"
# 96 dpi, so that 9 pt is the 12 px of an ordinary desktop. The folder is
# given relative, so the picture shows no path of this machine.
# The language follows the locale, as for a user.
shoot() {
  local locale=$1
  shift
  LANG=$locale LC_ALL=$locale LANGUAGE= QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" "$tool" examples "$@"
}
shoot zh_CN.UTF-8 docs/screenshot.png \
  docs/analysis-table.png docs/analysis-chart.png docs/analysis-backtest.png examples/backtest
shoot en_US.UTF-8 docs/screenshot-en.png \
  docs/analysis-table-en.png docs/analysis-chart-en.png docs/analysis-backtest-en.png \
  examples/backtest
echo "Wrote $here/docs/screenshot{,-en}.png and analysis-{table,chart,backtest}{,-en}.png"
