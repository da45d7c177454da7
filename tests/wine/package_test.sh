#!/bin/bash
# The zip of this build, as a Windows user gets it (tools/package.sh zip):
# one folder with the stripped tamo.exe, README.txt (UTF-8 with its mark,
# CR LF) and LICENSE.txt; the program runs alone in an empty folder, needs
# no DLL that Windows lacks, and carries the icon tools/make_icon.sh made.
. "$(dirname "$0")/wine_lib.bash"
root=$(cd "$(dirname "$0")/../.." && pwd)
for tool in unzip wrestool zip; do
    command -v "$tool" >/dev/null || { echo "skip: $tool is missing (tools/packages.sh)"; exit 77; }
done
version=$(sed -n 's/^project(tamo VERSION \([^ ]*\) .*/\1/p' "$root/CMakeLists.txt")
case $(sed -n 's/^CMAKE_AR:[A-Z]*=//p' "$build/CMakeCache.txt") in
*x86_64-w64-mingw32*) bits=win64 triple=x86_64-w64-mingw32 system=system32 ;;
*) bits=win32 triple=i686-w64-mingw32 system=syswow64 ;;
esac
name=tamo-$version-$bits

"$root/tools/package.sh" zip "$build" "$out/zip" >/dev/null || fail "tools/package.sh zip ended with $?"
unzip -q "$out/zip/$name.zip" -d "$out/unzipped" || fail "$name.zip does not unpack"
dir=$out/unzipped/$name
[ "$(cd "$out/unzipped" && find . -type f | sort | tr '\n' ' ')" = \
    "./$name/LICENSE.txt ./$name/README.txt ./$name/tamo.exe " ] || fail "the zip holds $(unzip -l "$out/zip/$name.zip")"
[ "$(head -c 3 "$dir/README.txt" | od -An -tx1)" = " ef bb bf" ] || fail "README.txt starts without the UTF-8 mark"
grep -q 'Редактор\|редактор' "$dir/README.txt" || fail "README.txt has no Russian"
for f in README.txt LICENSE.txt; do
    [ "$(grep -c $'\r$' "$dir/$f")" = "$(wc -l <"$dir/$f")" ] || fail "$f has lines without CR LF"
done
grep -q 'Hershey' "$dir/LICENSE.txt" || fail "LICENSE.txt lacks the Hershey acknowledgement"
"$triple-objdump" -h "$dir/tamo.exe" | grep -q '\.debug_' && fail "tamo.exe is not stripped"

# Every DLL it imports is one of Windows' own (the prefix's system folder).
dlls=$("$triple-objdump" -p "$dir/tamo.exe" | sed -n 's/^\tDLL Name: //p')
[ -n "$dlls" ] || fail "objdump names no DLL"
for dll in $dlls; do
    [ -n "$(find "$WINEPREFIX/drive_c/windows/$system" -maxdepth 1 -iname "$dll" 2>/dev/null)" ] ||
        fail "tamo.exe needs $dll, which Windows does not have"
done

# The icon resource is the .ico the tool made (the resource adds padding).
wrestool -l "$dir/tamo.exe" | grep -q -- '--type=14 --name=1 ' || fail "no icon: $(wrestool -l "$dir/tamo.exe")"
wrestool -x -t14 -n1 "$dir/tamo.exe" >"$out/icon.ico"
cmp -n "$(stat -c %s "$root/package/icons/tamo.ico")" "$out/icon.ico" "$root/package/icons/tamo.ico" ||
    fail "the icon resource is not package/icons/tamo.ico"

# Alone in an empty folder, started from it.
mkdir "$out/empty" && cp "$dir/tamo.exe" "$out/empty/" || fail "cannot copy tamo.exe"
start_xvfb
got=$(cd "$out/empty" && wine tamo.exe --version 2>"$out/wine.log") || fail "--version ended with $?"
[ "$got" = "Tamo editor $version"$'\r' ] || fail "--version printed '$got'"
echo "$name.zip: $(stat -c %s "$dir/tamo.exe") bytes of tamo.exe, imports $(echo $dlls)"
