#!/bin/bash
# Builds the libFuzzer harnesses of fuzz/ with clang (AddressSanitizer and
# UBSan) in build-fuzz/ and runs them:
#   tools/fuzz.sh [SECONDS] [-j JOBS] [NAME...]
#       each harness (all, or the NAMEs: load, chr...) for SECONDS (60 by
#       default), JOBS at a time (1 by default), from its seed corpus in
#       fuzz/corpus/NAME; what it learns goes to build-fuzz/corpus/NAME
#   tools/fuzz.sh --smoke   each harness over its seeds and then 20 s from a
#       fixed seed, as many at a time as the build uses jobs
# Prints each harness's execution count; ends non-zero when any found a
# fault (the crashing input is left in build-fuzz/, named in the log).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tools/packages.sh"
usage() {
    echo "usage: tools/fuzz.sh [SECONDS | --smoke] [-j JOBS] [NAME...]" >&2
    exit 2
}
mode=time seconds=60 jobs=1 names=()
while [ $# -gt 0 ]; do
    case $1 in
    --smoke) mode=smoke jobs=$(build_jobs) ;;
    -j) [ $# -ge 2 ] || usage; jobs=$2; shift ;;
    *[!0-9]* | 0) [ -f "$root/fuzz/fuzz_$1.cpp" ] || usage; names+=("$1") ;;
    *) seconds=$1 ;;
    esac
    shift
done
case $jobs in *[!0-9]* | 0 | '') usage ;; esac
[ ${#names[@]} -gt 0 ] || mapfile -t names < <(cd "$root/fuzz" && ls fuzz_*.cpp | sed 's/^fuzz_//; s/\.cpp$//')
ensure_packages "${build_packages[@]}" "${fuzz_packages[@]}"
build=$root/build-fuzz
CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAMO_FUZZ=ON -DTAMO_TESTS=OFF \
    -DTAMO_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(build_jobs)" --target "${names[@]/#/fuzz_}" >/dev/null
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build"

# One harness; its output goes to build-fuzz/fuzz_NAME.log.
run_one() {
    local n=$1 args corpus
    # New inputs go to the first corpus folder: never the committed seeds.
    if [ $mode = smoke ]; then
        rm -rf "$build/smoke/$n"
        mkdir -p "$build/smoke/$n"
        args=(-seed=1 -max_total_time=20)
        corpus=("$build/smoke/$n" "$root/fuzz/corpus/$n")
    else
        mkdir -p "$build/corpus/$n"
        args=(-max_total_time="$seconds")
        corpus=("$build/corpus/$n" "$root/fuzz/corpus/$n")
    fi
    "./fuzz_$n" "${args[@]}" -rss_limit_mb=2048 -max_len=65536 -timeout=25 -print_final_stats=1 \
        -artifact_prefix="$build/crash-$n-" "${corpus[@]}" >"$build/fuzz_$n.log" 2>&1
}

declare -A pid_of
for n in "${names[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
    run_one "$n" &
    pid_of[$n]=$!
done
failed=0
for n in "${names[@]}"; do
    log=$build/fuzz_$n.log
    if ! wait "${pid_of[$n]}"; then
        tail -40 "$log"
        echo "FAIL: fuzz_$n found a fault (log $log)"
        failed=1
        continue
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    secs=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log")
    printf 'fuzz_%-10s clean: %s executions in %s s\n' "$n" "${runs:-?}" "${secs:-?}"
done
exit $failed
