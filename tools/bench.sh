#!/bin/bash
# Builds the release tree and runs every benchmark once, printing its
# figures: each Google Benchmark binary of bench/*.cpp, then each timed
# script bench/*.sh with the built editor. Not part of the tests: the
# figures are for reading and comparing, they pass or fail nothing.
# usage: tools/bench.sh [BUILD DIR] [extra Google Benchmark options]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
[ $# -gt 0 ] && shift
. "$root/tools/packages.sh"
ensure_packages "${build_packages[@]}" "${bench_packages[@]}" libbenchmark-dev

benches=()
for src in "$root"/bench/*.cpp; do benches+=("$(basename "$src" .cpp)"); done
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTAMO_BENCH=ON >/dev/null
cmake --build "$build" -j"$(build_jobs)" --target tamo "${benches[@]}"

status=0
for name in "${benches[@]}"; do
    echo "== $name"
    "$build/$name" --benchmark_min_time=0.05 "$@" || { echo "$name failed"; status=1; }
done
for script in "$root"/bench/*.sh; do
    echo "== $(basename "$script")"
    bash "$script" "$build/tamo" || { echo "$(basename "$script") failed"; status=1; }
done
exit "$status"
