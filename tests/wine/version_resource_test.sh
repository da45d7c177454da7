#!/bin/bash
# tamo.exe's version resource holds the version of CMake's project(), the
# product's name and the fonts' Hershey acknowledgement; its manifest
# declares per-monitor DPI awareness, long paths and the common controls 6.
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
wrestool -x --raw -t24 -n1 "$exe" >"$out/manifest" || fail "no manifest resource"
for want in '>PerMonitorV2, PerMonitor</dpiAwareness>' '>true/pm</dpiAware>' '>true</longPathAware>' \
    'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"'; do
    grep -qF "$want" "$out/manifest" || fail "the manifest lacks $want"
done
# Windows refuses to start a program whose manifest is malformed.
xmllint --noout "$out/manifest" || fail "the manifest is not well-formed XML"
echo "version $version, product and acknowledgement in the resource; the manifest declares DPI awareness"
