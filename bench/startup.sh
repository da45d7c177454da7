#!/bin/bash
# Time from start to the first presented frame in headless mode. Runs the
# editor with a script that ends at once (start, first paint and present,
# end of the run), and with a bad option (which ends right after the
# process has started: libraries loaded, global objects built), and prints
# the medians in milliseconds. usage: bench/startup.sh [TAMO] [RUNS]
set -euo pipefail
tamo=${1:-build/tamo}
runs=${2:-50}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
: >"$dir/empty.txt"

# Median wall time of runs of the given command, in microseconds.
median_us() {
    local times=() start end
    for _ in $(seq "$runs"); do
        start=$(date +%s%N)
        "$@" 2>/dev/null || true
        end=$(date +%s%N)
        times+=($(((end - start) / 1000)))
    done
    printf '%s\n' "${times[@]}" | sort -n | sed -n "$((runs / 2 + 1))p"
}
ms() { printf '%d.%03d' $(($1 / 1000)) $(($1 % 1000)); }

full=$(median_us "$tamo" --headless --script "$dir/empty.txt")
start=$(median_us "$tamo" --no-such-option)
window=$((full > start ? full - start : 0))
echo "headless start to first frame, median of $runs runs: $(ms "$full") ms" \
    "(process start $(ms "$start") ms, window and first frame $(ms "$window") ms)"
