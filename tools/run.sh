#!/bin/bash
# Builds the editor and starts it on FILE: tools/run.sh [--zoom N] [FILE]
# Other options of the editor pass through (see README.md).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tools/packages.sh"
ensure_packages "${build_packages[@]}"
cmake -S "$root" -B "$root/build-run" -DCMAKE_BUILD_TYPE=Release -DTAMO_TESTS=OFF -DTAMO_BENCH=OFF >/dev/null
cmake --build "$root/build-run" --target tamo -j"$(build_jobs)" >/dev/null
exec "$root/build-run/tamo" "$@"
