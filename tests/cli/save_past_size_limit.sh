#!/bin/bash
# A save past the file-size limit (prlimit --fsize) fails with the save's
# message and leaves the file as it was and no temporary beside it; the
# editor goes on (SIGXFSZ would have killed it).
set -u
tamo=$1
command -v prlimit >/dev/null || { echo "SKIP: no prlimit"; exit 77; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
head -c 3000 /dev/zero | tr '\0' a >big.txt
printf '\r\n' >>big.txt
cp big.txt was.txt
printf 'key Home\ntype x\nkey F2\nkey End\ntype y\nkey F2\n' >script.txt
err=$(prlimit --fsize=2048 "$tamo" --headless --script script.txt -- big.txt 2>&1 >/dev/null)
status=$?
[ "$status" = 0 ] || { echo "FAIL: status $status"; echo "$err"; exit 1; }
[ "$(printf '%s\n' "$err" | grep -c '^Warning: .*big.txt')" = 2 ] || { echo "FAIL: two save warnings expected: '$err'"; exit 1; }
cmp -s big.txt was.txt || { echo "FAIL: the file changed"; exit 1; }
left=$(ls -A | grep -v -x -e big.txt -e was.txt -e script.txt)
[ -z "$left" ] || { echo "FAIL: left beside the file: $left"; exit 1; }
echo ok
