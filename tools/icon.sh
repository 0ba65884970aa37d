#!/usr/bin/env bash
# Makes the program's icon files from resources/relatorios.svg: relatorios.png (256 pixels: the window
# icon and the desktop entry's) and relatorios.ico (the Windows executable's, 16 to 256 pixels).
# Needs librsvg2-bin and imagemagick; run it again after changing the drawing, and commit the results.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../resources"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for size in 16 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" relatorios.svg -o "$work/$size.png"
done
cp "$work/256.png" relatorios.png
convert "$work"/{16,24,32,48,64,128,256}.png relatorios.ico
