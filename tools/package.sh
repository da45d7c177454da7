#!/bin/bash
# Builds the packages to hand to users, into out/ (or OUT):
#   tamo_VERSION_ARCH.deb                  the Debian package
#   tamo-VERSION-win32.zip, -win64.zip     the Windows program
# each from a stripped release build of its own (build-package*/).
#
#   tools/package.sh [OUT]
#   tools/package.sh deb BUILD OUT   # the .deb of an existing Linux build
#   tools/package.sh zip BUILD OUT   # the zip of an existing MinGW build
#
# The version is CMake's project() version, read from the build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
umask 022

# The Debian package's own fields.
maintainer="Tamo editor developers <tamo-editor@example.org>"
summary="full-screen editor for Russian texts"
description=" A small full-screen text editor for Russian texts. It draws everything
 itself with stroke fonts and keeps a text in one of four 8-bit code pages
 (CP866, Windows-1251, KOI8-R, ISO 8859-5) or in UTF-8, guessing the page
 of a file from its Russian letters. It marks line and column blocks,
 exchanges text with the clipboard, prints to a printer or a PDF file,
 saves automatically and keeps several texts open at once."

cache_value() { sed -n "s/^$2:[A-Z]*=//p" "$1/CMakeCache.txt"; }

# The .deb of the Linux build $1, into $2.
make_deb() {
    local build=$1 out=$2 version arch work stage size depends date
    version=$(cache_value "$build" CMAKE_PROJECT_VERSION)
    arch=$(dpkg --print-architecture)
    work=$(mktemp -d)
    trap 'rm -rf "$work"; trap - RETURN' RETURN
    # dpkg-shlibdeps looks for the package's files where a Debian source
    # tree keeps them.
    stage=$work/debian/tamo
    DESTDIR=$stage cmake --install "$build" --prefix /usr --strip >/dev/null
    local doc=$stage/usr/share/doc/tamo
    gzip -9n "$stage/usr/share/man/man1/tamo.1"
    # A native package's changelog, dated as the commit it is built from.
    date=$(git -C "$root" log -1 --format=%cD 2>/dev/null || date -R)
    printf 'tamo (%s) unstable; urgency=medium\n\n  * Version %s.\n\n -- %s  %s\n' \
        "$version" "$version" "$maintainer" "$date" | gzip -9n >"$doc/changelog.gz"
    mkdir -p "$stage/DEBIAN"
    printf 'Source: tamo\n\nPackage: tamo\nArchitecture: any\n' >"$work/debian/control"
    # The program and its modules (the core they use is the program's, so
    # the symbols they leave to it are no fault).
    local binaries=(-e"$stage/usr/bin/tamo")
    while read -r module; do binaries+=(-e"$module"); done < <(find "$stage/usr/lib" -path "*/tamo/*.so")
    depends=$(cd "$work" && dpkg-shlibdeps --warnings=6 -O "${binaries[@]}" | sed -n 's/^shlibs:Depends=//p')
    [ -n "$depends" ] || { echo "package.sh: dpkg-shlibdeps found no libraries" >&2; return 1; }
    rm -rf "$work/debian/control"
    size=$(du -sk --exclude=DEBIAN "$stage" | cut -f1)
    cat >"$stage/DEBIAN/control" <<CONTROL
Package: tamo
Version: $version
Architecture: $arch
Maintainer: $maintainer
Installed-Size: $size
Depends: $depends
Section: editors
Priority: optional
Description: $summary
$description
CONTROL
    (cd "$stage" && find usr -type f | LC_ALL=C sort | xargs md5sum) >"$stage/DEBIAN/md5sums"
    mkdir -p "$out"
    dpkg-deb --root-owner-group -Zxz --build "$stage" "$out/tamo_${version}_${arch}.deb" >/dev/null
    echo "built $out/tamo_${version}_${arch}.deb"
}

# The zip of the MinGW build $1, into $2: one folder with the program, its
# README.txt and LICENSE.txt.
make_zip() {
    local build=$1 out=$2 version bits name work
    version=$(cache_value "$build" CMAKE_PROJECT_VERSION)
    # The cross tools are named after the target.
    case $(cache_value "$build" CMAKE_AR) in
    *x86_64-w64-mingw32*) bits=win64 ;;
    *) bits=win32 ;;
    esac
    name=tamo-$version-$bits
    work=$(mktemp -d)
    trap 'rm -rf "$work"; trap - RETURN' RETURN
    cmake --install "$build" --prefix "$work/$name" --strip >/dev/null
    mkdir -p "$out"
    out=$(cd "$out" && pwd)
    rm -f "$out/$name.zip"
    (cd "$work" && zip -qrX "$out/$name.zip" "$name")
    echo "built $out/$name.zip"
}

case ${1:-} in
deb) make_deb "$2" "$3" ;;
zip) make_zip "$2" "$3" ;;
*)
    out=${1:-$root/out}
    . "$root/tools/packages.sh"
    ensure_packages "${build_packages[@]}" "${package_packages[@]}"
    jobs=$(build_jobs)
    cmake -S "$root" -B "$root/build-package" -DCMAKE_BUILD_TYPE=Release -DTAMO_TESTS=OFF -DTAMO_BENCH=OFF >/dev/null
    cmake --build "$root/build-package" -j"$jobs"
    make_deb "$root/build-package" "$out"
    for arch in i686 x86-64; do
        TAMO_WIN_BUILD_DIR=$root/build-package-$arch "$root/tools/build-win32.sh" "$arch" \
            -DCMAKE_BUILD_TYPE=Release -DTAMO_TESTS=OFF >/dev/null
        make_zip "$root/build-package-$arch" "$out"
    done
    ;;
esac
