#!/bin/sh
# Builds tamo.exe for Windows with Debian's MinGW cross compiler, installing
# it when missing: build-win32/tamo.exe (32-bit, the default) or, with
# x86-64, build-win64/tamo.exe (or into $TAMO_WIN_BUILD_DIR). Further
# arguments go to cmake.
set -e
cd "$(dirname "$0")/.."
arch=${1:-i686}
[ $# -gt 0 ] && shift
case $arch in
i686) pkg=g++-mingw-w64-i686 dir=build-win32 triple=i686-w64-mingw32 ;;
x86-64) pkg=g++-mingw-w64-x86-64 dir=build-win64 triple=x86_64-w64-mingw32 ;;
*) echo "usage: tools/build-win32.sh [i686|x86-64] [cmake options]" >&2; exit 2 ;;
esac
# The packages' release builds go elsewhere (tools/package.sh).
dir=${TAMO_WIN_BUILD_DIR:-$dir}
# libgtest-dev brings the GoogleTest sources the unit tests are built from.
missing=
for p in $pkg cmake ccache libgtest-dev; do
    dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
if [ -n "$missing" ]; then
    apt-get update && apt-get -o DPkg::Lock::Timeout=120 install -y $missing
fi
cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE="cmake/mingw-$arch.cmake" -DTAMO_BENCH=OFF "$@"
cmake --build "$dir" -j6
# The editor itself reads and writes no PNG: the PNG library must stay out.
if "$triple-nm" "$dir/tamo.exe" | grep -q 'stbi'; then
    echo "$dir/tamo.exe links PNG code" >&2
    exit 1
fi
echo "built $dir/tamo.exe"
