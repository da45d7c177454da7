#!/bin/bash
# Time from start to the first presented frame in headless mode: runs the
# editor with a script that ends at once (start, first paint and present,
# then the end of the run) and prints the best and the median of the runs,
# in milliseconds. usage: bench/startup.sh [TAMO] [RUNS]
set -euo pipefail
tamo=${1:-build/tamo}
runs=${2:-50}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
: >"$dir/empty.txt"
times=()
for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$tamo" --headless --script "$dir/empty.txt"
    end=$(date +%s%N)
    times+=($(((end - start) / 1000)))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
best=${sorted[0]} median=${sorted[$((runs / 2))]}
printf 'startup to first frame (headless, whole process), %d runs: best %d.%03d ms, median %d.%03d ms\n' \
    "$runs" $((best / 1000)) $((best % 1000)) $((median / 1000)) $((median % 1000))
