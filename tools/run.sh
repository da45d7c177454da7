#!/bin/bash
# Builds the editor and starts it on FILE: tools/run.sh [--zoom N] [FILE]
# Other options of the editor pass through (see README.md).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tools/packages.sh"
ensure_packages "${build_packages[@]}"
build=$root/build-run
mkdir -p "$build"
# The build speaks only when it fails.
if ! { cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTAMO_TESTS=OFF -DTAMO_BENCH=OFF &&
    cmake --build "$build" --target tamo -j"$(build_jobs)"; } >"$build/build.log" 2>&1; then
    tail -40 "$build/build.log"
    echo "the build failed; the whole log is $build/build.log" >&2
    exit 1
fi
exec "$build/tamo" "$@"
