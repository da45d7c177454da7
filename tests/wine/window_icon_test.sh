#!/bin/bash
# The window shows the program's own icon (package/icons/tamo.ico, in the
# exe's resources), not the system's: the window class's small (16 x 16)
# and large (32 x 32) icons as Wine hands them to X (_NET_WM_ICON) are the
# icon's own pixels.
. "$(dirname "$0")/wine_lib.bash"
ico=$(dirname "$0")/../../package/icons/tamo.ico
command -v icotool >/dev/null || { echo "skip: icotool is missing (tools/packages.sh)"; exit 77; }
start_xvfb
start_tamo
focus_tamo
# _NET_WM_ICON: for each icon its width, its height, then a pixel a number,
# alpha red green blue from the high byte down.
xprop -notype -id "$win" 32c _NET_WM_ICON | sed 's/^[^=]*=//; s/,/ /g' | tr -s ' ' '\n' | grep . >"$out/shown"
for size in 16 32; do
    icotool -x -w "$size" -o "$out/icon.png" "$ico" || fail "tamo.ico has no $size x $size icon"
    # The icon's pixels in the same numbers.
    { pngtopnm "$out/icon.png" | pnmtoplainpnm; pngtopnm -alpha "$out/icon.png" | pnmtoplainpnm; } |
        tr -s ' \n' '\n\n' | grep . | awk -v n=$((size * size)) '
            NR > 4 && NR <= 4 + 3 * n {rgb[NR - 5] = $1}
            NR > 8 + 3 * n {a = NR - 9 - 3 * n; printf "%.0f\n", $1 * 16777216 + rgb[3 * a] * 65536 + rgb[3 * a + 1] * 256 + rgb[3 * a + 2]}
        ' >"$out/want"
    awk -v s="$size" 'i == 0 {w = $1; h = 0; i = 1; next} i == 1 {h = $1; n = w * h; i = 2; next}
        {if (w == s) print; if (--n == 0) i = 0}' "$out/shown" >"$out/got"
    [ -s "$out/got" ] || fail "the window offers no $size x $size icon"
    cmp -s "$out/got" "$out/want" || fail "the window's $size x $size icon is not tamo.ico's"
done
echo "the window's 16 x 16 and 32 x 32 icons are tamo.ico's"
