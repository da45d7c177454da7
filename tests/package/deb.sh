#!/bin/bash
# The Debian package of this build, unpacked into a scratch root (never
# installed): the program runs from there, the files are root's with their
# checksums, the binary is stripped and depends on its libraries, and the
# Debian tools find no fault in the package, its desktop entry or its manual
# page.
set -u
build=$1 root=$2
for tool in dpkg-deb dpkg-shlibdeps lintian desktop-file-validate groff readelf; do
    command -v "$tool" >/dev/null || { echo "skip: $tool is missing (tools/packages.sh)"; exit 77; }
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
version=$(sed -n 's/^project(tamo VERSION \([^ ]*\) .*/\1/p' "$root/CMakeLists.txt")
deb=$out/tamo_${version}_$(dpkg --print-architecture).deb

"$root/tools/package.sh" deb "$build" "$out" >/dev/null || fail "tools/package.sh deb ended with $?"
[ -f "$deb" ] || fail "no $(basename "$deb")"
dpkg-deb -x "$deb" "$out/root" && dpkg-deb -e "$deb" "$out/control" || fail "the package does not unpack"
cd "$out/root" || exit 1

got=$(usr/bin/tamo --version) || fail "tamo --version ended with $?"
[ "$got" = "Tamo editor $version" ] || fail "tamo --version printed '$got'"
readelf -S usr/bin/tamo | grep -qE '\.symtab|\.debug_' && fail "usr/bin/tamo is not stripped"
# The modules come with the program and open from where it was unpacked:
# the window's without a display says why there is none, the PDF one
# prints, and the spelling one says which dictionary is missing.
got=$(env -u DISPLAY -u WAYLAND_DISPLAY usr/bin/tamo 2>&1)
[[ $got == *"(DISPLAY is not set)"* ]] || fail "tamo without a display printed '$got'"
printf 'answer-print %s/p.pdf\nclick 220 8\nclick 320 318\nclick 320 318\nclick 320 139\nkey F8\nmessage-dump %s/m.txt\n' \
    "$out" "$out" >"$out/modules.scr"
echo 'a line to print' >"$out/t.txt"
usr/bin/tamo --headless --script "$out/modules.scr" --dictionaries "$out/none" -- "$out/t.txt" ||
    fail "the modules' run ended with $?"
[ "$(head -c 4 "$out/p.pdf" 2>/dev/null)" = %PDF ] || fail "no PDF printed through the PDF module"
grep -q '^No Russian dictionary' "$out/m.txt" || fail "the spelling module said: $(cat "$out/m.txt")"
owners=$(dpkg-deb -c "$deb" | awk '{print $2}' | sort -u)
[ "$owners" = root/root ] || fail "files owned by $owners"
md5sum -c --quiet "$out/control/md5sums" || fail "md5sums do not match"
[ "$(wc -l <"$out/control/md5sums")" = "$(find usr -type f | wc -l)" ] || fail "md5sums miss files"
depends=$(sed -n 's/^Depends: //p' "$out/control/control")
[[ "$depends" == *libc6* && "$depends" == *libsdl2* && "$depends" == *libcairo2* ]] || fail "Depends: $depends"
[ -s usr/share/doc/tamo/copyright ] || fail "no copyright file"
zcat usr/share/doc/tamo/changelog.gz | head -1 | grep -q "^tamo ($version) " || fail "changelog.gz names no $version"

# The icon in every size the theme takes, each PNG as large as its folder says.
for size in 16 22 24 32 48 64 128 256; do
    png=usr/share/icons/hicolor/${size}x$size/apps/tamo.png
    [ "$(od -An -tu4 --endian=big -j16 -N8 "$png" 2>/dev/null | tr -s ' ')" = " $size $size" ] ||
        fail "$png is not a $size-pixel PNG"
done
[ -s usr/share/icons/hicolor/scalable/apps/tamo.svg ] || fail "no scalable icon"
entry=usr/share/applications/tamo.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate: $entry"
grep -qx 'Exec=tamo %F' "$entry" && grep -qx 'Icon=tamo' "$entry" || fail "$entry does not start tamo with its icon"

man=$(zcat usr/share/man/man1/tamo.1.gz | groff -man -ww -z 2>&1) || fail "groff ended with $?"
[ -z "$man" ] || fail "groff on tamo.1: $man"
zcat usr/share/man/man1/tamo.1.gz | grep -q 'Alt+Q' || fail "the manual page lists no keys"

lintian --fail-on error --tag-display-limit 0 "$deb" >"$out/lintian.txt" 2>&1
status=$?
report=$(grep -v 'root privileges' "$out/lintian.txt")
[ "$status" = 0 ] || fail "lintian ended with $status: $report"
echo "ok: $(basename "$deb") ($depends)${report:+; lintian: $report}"
