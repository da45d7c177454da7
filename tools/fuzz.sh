#!/bin/bash
# Builds the libFuzzer harnesses of fuzz/ with clang (AddressSanitizer and
# UBSan) in build-fuzz/ and runs each in turn:
#   tools/fuzz.sh [SECONDS]   each harness for SECONDS (60 by default), from
#                             its seed corpus in fuzz/corpus/NAME; what it
#                             learns goes to build-fuzz/corpus/NAME
#   tools/fuzz.sh --smoke     each harness over its seeds and then a fixed
#                             number of runs from a fixed seed (a few seconds)
# Prints each harness's execution count; ends non-zero at the first finding
# (the crashing input is left in build-fuzz/).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tools/packages.sh"
ensure_packages "${build_packages[@]}" "${fuzz_packages[@]}"
mode=time seconds=60
case ${1:-} in
--smoke) mode=smoke ;;
'') ;;
*[!0-9]* | 0) echo "usage: tools/fuzz.sh [SECONDS | --smoke]" >&2; exit 2 ;;
*) seconds=$1 ;;
esac
build=$root/build-fuzz
CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAMO_FUZZ=ON -DTAMO_TESTS=OFF \
    -DTAMO_BENCH=OFF >/dev/null
names=$(cd "$root/fuzz" && ls fuzz_*.cpp | sed 's/^fuzz_//; s/\.cpp$//')
targets=$(for n in $names; do printf 'fuzz_%s ' "$n"; done)
# shellcheck disable=SC2086
cmake --build "$build" -j"$(build_jobs)" --target $targets >/dev/null
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build"
for n in $names; do
    log=$build/fuzz_$n.log
    # New inputs go to the first corpus folder: never the committed seeds.
    if [ $mode = smoke ]; then
        rm -rf "$build/smoke/$n"
        mkdir -p "$build/smoke/$n"
        args=(-seed=1 -runs=1000)
        corpus=("$build/smoke/$n" "$root/fuzz/corpus/$n")
    else
        mkdir -p "$build/corpus/$n"
        args=(-max_total_time="$seconds")
        corpus=("$build/corpus/$n" "$root/fuzz/corpus/$n")
    fi
    if ! "./fuzz_$n" "${args[@]}" -rss_limit_mb=2048 -max_len=65536 -timeout=25 -print_final_stats=1 \
        "${corpus[@]}" >"$log" 2>&1; then
        tail -40 "$log"
        echo "FAIL: fuzz_$n found a fault (log $log)"
        exit 1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    secs=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log")
    printf 'fuzz_%-7s clean: %s executions in %s s\n' "$n" "${runs:-?}" "${secs:-?}"
done
