#!/bin/bash
# Builds tamo.exe with MinGW (32-bit, and 64-bit for the unit tests), runs
# the core's unit tests under Wine and the real-window tests of
# tests/wine/*_test.sh under Wine on Xvfb. An optional native tamo (the
# Linux build) lets a test compare the Wine window with the headless host.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
native_tamo=${1:-}
. "$root/tools/packages.sh"
# wine32 comes from the i386 architecture.
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    [ "$(id -u)" -eq 0 ] && dpkg --add-architecture i386 || sudo dpkg --add-architecture i386
    missing_arch=1
fi
wine_packages=(wine wine32 wine64 xvfb xdotool x11-utils x11-apps netpbm xclip)
if [ -n "${missing_arch:-}" ]; then
    sudo=; [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get -o DPkg::Lock::Timeout=120 update -qq
fi
ensure_packages "${wine_packages[@]}"

for arch in i686 x86-64; do
    echo "== MinGW $arch build"
    "$root/tools/build-win32.sh" "$arch" >/dev/null
done
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
for dir in build-win32 build-win64; do
    export WINEPREFIX=$root/build-win32/wine-prefix
    [ -d "$WINEPREFIX" ] || { echo "== making the Wine prefix"; wineboot -i >/dev/null 2>&1; }
    echo "== unit tests of $dir under Wine"
    ctest --test-dir "$root/$dir" --output-on-failure
done
wineserver -w

failed=0
for t in "$root"/tests/wine/*_test.sh; do
    name=$(basename "$t" .sh)
    if bash "$t" "$root/build-win32" "$native_tamo" >"$root/build-win32/$name.log" 2>&1; then
        echo "ok   $name: $(tail -1 "$root/build-win32/$name.log")"
    else
        echo "FAIL $name"; cat "$root/build-win32/$name.log"
        failed=1
    fi
done
[ "$failed" = 0 ] && echo "all Wine tests passed"
exit "$failed"
