#!/bin/bash
# tamo.exe's command line: --version and --help write to the standard output
# they are given, or show a box without one; an unknown option ends with the
# usage and status 2; a name after "--" may start with "-"; the arguments
# joined by blanks name one file when it exists.
. "$(dirname "$0")/wine_lib.bash"
version=$(sed -n 's/^project(tamo VERSION \([^ ]*\) .*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")
cd "$work" || fail "no scratch directory"
# Before the first Wine process: the server and its desktop keep the display.
start_xvfb

got=$(wine "$exe" --version 2>"$out/wine.log") || fail "--version ended with $?"
[ "$got" = "Tamo editor $version"$'\r' ] || fail "--version printed '$got'"
got=$(wine "$exe" --help 2>"$out/wine.log") || fail "--help ended with $?"
[[ "$got" == "usage: tamo [--zoom N] [--code-page PAGE] [--] [FILE...]"* && "$got" == *"Alt+Q"* ]] || fail "--help printed '$got'"
[[ "$got" == *--headless* ]] && fail "--help offers --headless, which tamo.exe has not"
err=$(wine "$exe" -z 2>&1 >/dev/null)
status=$?
[ "$status" = 2 ] || fail "status $status for -z"
[[ "$err" == "tamo: unknown option: -z"$'\r\n'"usage: tamo "* ]] || fail "-z said '$err'"

# Started through "start", the program has no standard output and no console.
(exec wine start /wait /unix "$exe" --version) >"$out/wine.log" 2>&1 &
tamo_pid=$!
wait_named "Tamo editor"
# The box's window may be named before its text is traced.
traced() { grep -qF "L\"Tamo editor $version\\r\\n\"" "$out/wine.log"; }
poll 0.1 traced || fail "the box does not show the version"
dismiss "Tamo editor" Return
wait_tamo_exit
[ "$status" = 0 ] || fail "--version in a box ended with $status"

printf 'abc\r\n' >"$work/-z"
printf 'xabc\r\n' >"$out/expected-z"
start_tamo -- -z
focus_tamo
keys Down x F2
wait_file "$work/-z" "$out/expected-z"
chord alt z
wait_tamo_exit

printf 'abc\r\n' >"$work/my notes.txt"
start_tamo my notes.txt
focus_tamo
keys Down x F2
wait_file "$work/my notes.txt" "$out/expected-z"
echo "version, help, refusal, box, '-z' and 'my notes.txt' as expected"
