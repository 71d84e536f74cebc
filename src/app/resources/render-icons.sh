#!/usr/bin/env bash
# Renders the icon's PNG sizes from its SVG; run again after editing the SVG.
# Needs ImageMagick (convert), which no build or test does.
set -euo pipefail
cd "$(dirname "$0")/icons"
for size in 16 32 48 256; do
  convert -background none -density 384 vextora.svg -resize "${size}x${size}" "PNG32:$size.png"
done
