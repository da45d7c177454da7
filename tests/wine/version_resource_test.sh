#!/bin/bash
# tamo.exe's version resource holds the version of CMake's project(), the
# product's name and the fonts' Hershey acknowledgement.
. "$(dirname "$0")/wine_lib.bash"
command -v wrestool >/dev/null || { echo "skip: wrestool is missing (tools/packages.sh)"; exit 77; }
version=$(sed -n 's/^#define TAMO_VERSION "\(.*\)"$/\1/p' "$build/generated/platform/version.h")
[ -n "$version" ] || fail "no version in $build/generated/platform/version.h"
wrestool -x --raw -t16 -n1 "$exe" | strings -el >"$out/strings"
for want in ProductVersion FileVersion; do
    grep -A1 -x "$want" "$out/strings" | tail -1 | grep -qx "$version" ||
        fail "$want is not $version: $(tr '\n' '|' <"$out/strings")"
done
grep -qx "Tamo editor" "$out/strings" || fail "no product name"
grep -q "Hershey" "$out/strings" || fail "no Hershey acknowledgement"
echo "version $version, product and acknowledgement in the resource"
