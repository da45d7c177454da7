#!/bin/bash
# --help and --version print and end with status 0; an unknown option before
# "--" ends with the usage and status 2; help that cannot be written, with 1.
set -u
tamo=$1
fail() { echo "FAIL: $*"; exit 1; }

out=$("$tamo" --help 2>&1) || fail "--help ended with $?"
case "$out" in "usage: tamo "*) ;; *) fail "--help does not start with the usage: '$out'" ;; esac
for want in "--code-page PAGE" "--font-sheet OUT.png" "Save button" "Alt+Q"; do
    [[ "$out" == *"$want"* ]] || fail "--help does not name '$want'"
done

# The version is project()'s, the one place it is written.
version=$(sed -n 's/^project(tamo VERSION \([^ ]*\) .*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")
[ -n "$version" ] || fail "no version in CMakeLists.txt"
out=$("$tamo" --version 2>&1) || fail "--version ended with $?"
[ "$out" = "Tamo editor $version" ] || fail "--version printed '$out'"

for bad in -z "--zoom 2 -z" "--zoom"; do
    # shellcheck disable=SC2086
    err=$("$tamo" $bad 2>&1 >/dev/null)
    status=$?
    [ "$status" = 2 ] || fail "status $status for '$bad'"
    case "$err" in "tamo: "*$'\n'"usage: tamo "*) ;; *) fail "'$bad' said '$err'" ;; esac
done

if [ -w /dev/full ]; then
    err=$("$tamo" --help 2>&1 >/dev/full)
    status=$?
    [ "$status" = 1 ] || fail "status $status for a help that could not be written"
    [ "$err" = "tamo: cannot write to standard output" ] || fail "a help that could not be written said '$err'"
fi
echo ok
