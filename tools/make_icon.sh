#!/bin/sh
# Renders the editor's icon, package/tamo.svg, into the files every use
# takes (README.md, "Packages"): package/icons/tamo-SIZE.png for the hicolor
# theme and the SDL window, and package/icons/tamo.ico for the Windows
# program (256 pixels as PNG, the smaller sizes as bitmaps). With a folder
# given, writes there instead (the test that the committed files are current).
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/package/icons}
for tool in rsvg-convert icotool; do
    command -v "$tool" >/dev/null || { echo "make_icon.sh: $tool is missing (tools/packages.sh)" >&2; exit 77; }
done
mkdir -p "$out"
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert -w $size -h $size "$root/package/tamo.svg" -o "$out/tamo-$size.png"
done
icotool -c -o "$out/tamo.ico" "$out/tamo-16.png" "$out/tamo-24.png" "$out/tamo-32.png" \
    "$out/tamo-48.png" "$out/tamo-64.png" -r "$out/tamo-256.png"
