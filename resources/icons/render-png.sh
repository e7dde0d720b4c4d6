#!/usr/bin/env bash
# Renders the PNG sizes of every icon from its SVG source (the Qt build here has no SVG module,
# so the program loads the PNGs). Run after changing an SVG; needs ImageMagick.
set -euo pipefail
cd "$(dirname "$0")"
render() { # svg size out
    convert -background none -density "$(( 96 * $2 / $3 ))" "$1" -resize "$2x$2" "PNG32:$4"
}
for svg in toolbar/*.svg; do
    for size in 16 32; do render "$svg" "$size" 16 "${svg%.svg}-$size.png"; done
done
for svg in pictures/*.svg; do
    for size in 32 64; do render "$svg" "$size" 16 "${svg%.svg}-$size.png"; done
done
for size in 16 24 32 48 64 128 256; do render velmora.svg "$size" 48 "velmora-$size.png"; done
