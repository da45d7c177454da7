#!/bin/bash
# Builds tamo.exe with MinGW (32-bit and 64-bit), runs the unit tests of
# both under Wine and the real-window tests of tests/wine/*_test.sh with
# both under Wine on Xvfb. An optional native tamo (the Linux build) lets a
# test compare the Wine window with the headless host; a test that needs it
# reports a skip (status 77) without it.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
native_tamo=${1:-}
. "$root/tools/packages.sh"
sudo=
[ "$(id -u)" -eq 0 ] || sudo=sudo
# wine32 comes from the i386 architecture.
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $sudo dpkg --add-architecture i386
    $sudo apt-get -o DPkg::Lock::Timeout=120 update -qq
fi
ensure_packages cmake "${test_packages[@]}" "${win32_test_packages[@]}" "${package_packages[@]}"
# Wine's ANSI code page follows the Unix locale: the unit tests run under a
# Russian (1251) and a Western (1252) one, as do the tests of names.
ensure_locales ru_RU.UTF-8 en_US.UTF-8

for arch in i686 x86-64; do
    echo "== MinGW $arch build"
    "$root/tools/build-win32.sh" "$arch" -DTAMO_WERROR="${TAMO_WERROR:-OFF}" >/dev/null
done
# A private prefix, made once (about 20 s); no first-run prompts.
export WINEPREFIX=$root/build-win32/wine-prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
[ -d "$WINEPREFIX" ] || { echo "== making the Wine prefix"; wineboot -i >/dev/null 2>&1; }
# One server for all the unit tests: a test starting while the server of the
# one before shuts down loses its connection ("recvmsg: Connection reset by
# peer"), as the first run of a fresh clone showed. Its services start here,
# so that no test's output stays open in them.
# The host's own tests make its window: they get a display of their own,
# on a number Xvfb picks, with room for a window at zoom 2.
wineserver -w
rm -f "$root/build-win32/unit-display"
Xvfb -displayfd 4 -noreset -screen 0 1600x1200x24 -nolisten tcp 4>"$root/build-win32/unit-display" 2>/dev/null &
unit_xvfb=$!
trap 'wineserver -k 2>/dev/null || true; kill "$unit_xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
    [ -s "$root/build-win32/unit-display" ] && break
    sleep 0.05
done
export DISPLAY=:$(cat "$root/build-win32/unit-display")
wineserver -p
wineboot >/dev/null 2>&1
for dir in build-win32 build-win64; do
    for locale in ru_RU.UTF-8 en_US.UTF-8; do
        echo "== unit tests of $dir under Wine, $locale"
        LC_ALL=$locale ctest --test-dir "$root/$dir" --output-on-failure
    done
done
wineserver -k
wineserver -w
kill "$unit_xvfb"
unset DISPLAY

failed=0
for dir in build-win32 build-win64; do
    echo "== $dir/tamo.exe under Wine on Xvfb"
    for t in "$root"/tests/wine/*_test.sh; do
        name=$(basename "$t" .sh)
        # Status 77 is a test that cannot run here: a skip, said as one.
        status=0
        bash "$t" "$root/$dir" "$native_tamo" >"$root/$dir/$name.log" 2>&1 || status=$?
        if [ "$status" = 0 ]; then
            echo "ok   $name: $(tail -1 "$root/$dir/$name.log")"
        elif [ "$status" = 77 ]; then
            echo "SKIP $name: $(tail -1 "$root/$dir/$name.log")"
        else
            echo "FAIL $name"; cat "$root/$dir/$name.log"
            failed=1
        fi
    done
done
[ "$failed" = 0 ] && echo "all Wine tests passed"
exit "$failed"
