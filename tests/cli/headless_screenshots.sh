#!/bin/bash
# Headless screenshots take the client size: 640 x 480 at start, --size at
# start, and the new size after a resize.
set -u
tamo=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $3 * 256 + $4 "x" $7 * 256 + $8}'; }

cd "$tmp"
printf 'screenshot a.png\nresize 800 600\nscreenshot b.png\n' >s.txt
"$tamo" --headless --script s.txt || fail "status $?"
[ "$(png_size a.png)" = 640x480 ] || fail "a.png is $(png_size a.png)"
[ "$(png_size b.png)" = 800x600 ] || fail "b.png is $(png_size b.png)"
"$tamo" --headless --script s.txt --size 300x200 || fail "status $?"
[ "$(png_size a.png)" = 300x200 ] || fail "with --size a.png is $(png_size a.png)"
echo ok
