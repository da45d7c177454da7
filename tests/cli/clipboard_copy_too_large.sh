#!/bin/bash
# F11 of a column block 4471 columns wide over the 962 000 empty lines of a
# 1.9 MB file: its (width + 2) x lines passes 4 GB, which a 32-bit size
# wraps to 8 MB, and the copy would run far past its area. It is refused
# with a warning and the clipboard stays as it was (the sanitizer build runs
# this too, and sees any write past an allocation).
set -u
tamo=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
head -c 962000 /dev/zero | tr '\0' '\n' > "$dir/empty.txt"
{
    echo 'clipboard before'
    echo "key Down"
    echo "key shift+F7"
    echo 'key ctrl+End'
    for ((i = 0; i < 4470; ++i)); do echo 'key Right'; done
    echo 'key F7'
    echo 'key F11'
    echo 'clipboard-dump clip.txt'
} > "$dir/script.txt"
err=$(cd "$dir" && "$tamo" --headless --script script.txt empty.txt 2>&1 >/dev/null)
status=$?
[ "$status" = 0 ] || { echo "FAIL: status $status"; echo "$err" | head -20; exit 1; }
want='Warning: bool T_win::copy_to_clipboard(void)\Too large for the clipboard (2 GB at most)\\\\ Point=0 Str=0'
[ "$err" = "$want" ] || { echo "FAIL: standard error:"; echo "$err" | head -20; exit 1; }
[ "$(cat "$dir/clip.txt")" = before ] || { echo "FAIL: the clipboard changed"; exit 1; }
echo ok
