#!/bin/bash
# At 192 DPI (the prefix's LogPixels) on a screen with room for it the
# editor, aware of the monitor's DPI through its manifest, starts at zoom 2:
# a 1280 x 960 client showing the headless host's 640 x 480 picture, each
# pixel doubled, under a Russian and a Western locale; Ctrl+- gives
# 640 x 480 and Ctrl+= the doubled window back; --zoom 1 wins over the DPI.
. "$(dirname "$0")/wine_lib.bash"
[ -n "$native_tamo" ] || { echo "skipped: the comparison needs the native build"; exit 77; }
desktop='HKCU\Control Panel\Desktop'
trap 'wine reg delete "$desktop" /v LogPixels /f >/dev/null 2>&1; cleanup' EXIT
printf 'one\r\ntwo\r\n' >"$work/t.txt"
start_xvfb 1600x1200
wine reg add "$desktop" /v LogPixels /t REG_DWORD /d 192 /f >/dev/null 2>&1 || fail "LogPixels cannot be set"
wineserver -k  # the DPI is read as the prefix's processes start
wineserver -w
doubled() {
    snap "$win" "$out/zoom2.ppm"
    pamcut -top 62 "$out/zoom2.ppm" | pamdepth 255 >"$out/got.ppm"
    cmp -s "$out/got.ppm" "$out/want.ppm"
}
for locale in ru_RU.UTF-8 en_US.UTF-8; do
    export LC_ALL=$locale
    start_tamo t.txt
    focus_tamo
    wait_size 1280x960 "at 192 DPI under $locale"
    if [ ! -s "$out/want.ppm" ]; then
        headless_picture t.txt
        pamcut -top 31 "$out/headless.ppm" | pamscale 2 | pamdepth 255 >"$out/want.ppm"
    fi
    poll 0.2 doubled || {
        pnmtopng "$out/zoom2.ppm" >"$build/wine-192dpi.png"
        fail "the picture is not the headless one doubled under $locale (see $build/wine-192dpi.png)"
    }
    chord ctrl minus
    wait_size 640x480 "after Ctrl+- under $locale"
    chord ctrl equal
    wait_size 1280x960 "after Ctrl+= under $locale"
    xdotool key alt+z
    wait_tamo_exit
done
pnmtopng "$out/zoom2.ppm" >"$build/wine-192dpi.png"
start_tamo --zoom 1 t.txt
focus_tamo
wait_size 640x480 "with --zoom 1 at 192 DPI"
echo "1280x960 at 192 DPI under both locales, the headless picture doubled ($build/wine-192dpi.png); Ctrl+- and Ctrl+= follow; --zoom 1 wins"
