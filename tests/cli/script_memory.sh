#!/bin/bash
# A script line too large for the memory ends the run with status 2 and a
# message, not with an uncaught allocation failure or a script cut short.
set -u
tamo=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf 'quit\n' > "$dir/small.txt"
{ printf 'type '; head -c 30000000 /dev/zero | tr '\0' a; printf '\n'; } > "$dir/big.txt"
limit=150000  # KB of address space: the editor runs, the line does not fit
if ! (ulimit -v $limit; "$tamo" --headless --script "$dir/small.txt") >/dev/null 2>&1; then
    echo "SKIP: this build does not run in $limit KB, as under the address sanitizer"
    exit 77
fi
err=$( (ulimit -v $limit; "$tamo" --headless --script "$dir/big.txt") 2>&1 >/dev/null)
status=$?
[ "$status" = 2 ] || { echo "FAIL: status $status"; echo "$err" | cut -c1-200; exit 1; }
[ "$err" = "tamo: the script $dir/big.txt is too large for the memory" ] || { echo "FAIL: '$err'" | cut -c1-200; exit 1; }
echo ok
