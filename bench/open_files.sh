#!/bin/bash
# 100 files of 1000 lines named on the command line: the headless editor,
# opening each as a text of its own and ending at once, against
# LC_ALL=C vim -u NONE -N -es with the same 100 arguments, pair by pair in
# one run. Prints the median processor times and their ratio; fails
# (status 1) past a ratio of 1.5. usage: bench/open_files.sh TAMO [RUNS]
set -euo pipefail
tamo=$(realpath "${1:?usage: bench/open_files.sh TAMO [RUNS]}")
runs=${2:-11}
command -v vim >/dev/null || { echo "vim is missing (apt-get install vim)"; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
for i in $(seq -w 1 100); do
    awk -v f="$i" 'BEGIN { for (j = 1; j <= 1000; j++) printf "file %s line %d the quick brown fox\r\n", f, j }' >"f$i.txt"
done
: >empty.txt
files=(f*.txt)

# Processor time (user + system) of one run, in microseconds.
cpu_us() {
    local t TIMEFORMAT='%3U %3S'
    t=$( { time "$@" >/dev/null 2>&1 </dev/null; } 2>&1)
    awk -v t="$t" 'BEGIN { split(t, a, " "); printf "%d", (a[1] + a[2]) * 1e6 }'
}
median() { sort -n | sed -n "$((runs / 2 + 1))p"; }

tamo_t=() vim_t=()
for _ in $(seq "$runs"); do
    tamo_t+=("$(cpu_us "$tamo" --headless --script empty.txt -- "${files[@]}")")
    vim_t+=("$(cpu_us env LC_ALL=C vim -u NONE -N -es "${files[@]}")")
done
t=$(printf '%s\n' "${tamo_t[@]}" | median)
v=$(printf '%s\n' "${vim_t[@]}" | median)
ratio=$(awk -v t="$t" -v v="$v" 'BEGIN { printf "%.2f", v ? t / v : 0 }')
echo "100 files opened: tamo $((t / 1000)) ms, vim $((v / 1000)) ms of processor time, ratio $ratio (median of $runs)"
awk -v r="$ratio" 'BEGIN { exit !(r <= 1.5) }' || { echo "FAIL: the bound is a ratio of at most 1.5"; exit 1; }
