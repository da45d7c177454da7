#!/bin/bash
# Builds everything and runs every test: first the format check
# (tools/format.sh --check), then the release build with all tests
# (units, headless end-to-end cases, real-window tests under Xvfb), then a
# sanitizer build (AddressSanitizer + UBSan) with its unit and end-to-end tests,
# a short run of each fuzzer (tools/fuzz.sh --smoke), then the Windows build
# with its tests under Wine. Every build treats warnings as errors.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tools/packages.sh"
ensure_packages "${build_packages[@]}" "${test_packages[@]}" "${package_packages[@]}"
jobs=$(build_jobs)

echo "== format check"
"$root/tools/format.sh" --check

echo "== release build"
cmake -S "$root" -B "$root/build-test" -DCMAKE_BUILD_TYPE=Release -DTAMO_WERROR=ON >/dev/null
cmake --build "$root/build-test" -j"$jobs"
ctest --test-dir "$root/build-test" --output-on-failure -j"$jobs"

echo "== sanitizer build"
cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAMO_SANITIZE=ON -DTAMO_BENCH=OFF -DTAMO_WERROR=ON >/dev/null
cmake --build "$root/build-asan" -j"$jobs"
# The real-window tests would mostly report the X libraries' own leaks.
ctest --test-dir "$root/build-asan" --output-on-failure -j"$jobs" -LE xvfb

echo "== fuzz smoke (each harness over its seeds, then 20 s from a fixed seed)"
"$root/tools/fuzz.sh" --smoke

echo "== Windows build under Wine"
TAMO_WERROR=ON "$root/tests/wine/run.sh" "$root/build-test/tamo"
echo "all tests passed"
