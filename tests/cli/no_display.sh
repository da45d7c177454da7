#!/bin/bash
# Without a display the editor says so in one line that shows the headless
# run, and ends with status 1; a bad option ends with status 2 and the usage.
set -u
tamo=$1
err=$(env -u DISPLAY -u WAYLAND_DISPLAY "$tamo" a.txt 2>&1 >/dev/null)
status=$?
[ "$status" = 1 ] || { echo "FAIL: status $status without a display"; exit 1; }
[ "$(printf '%s\n' "$err" | wc -l)" = 1 ] || { echo "FAIL: more than one line:"; echo "$err"; exit 1; }
case "$err" in *"DISPLAY is not set"*"tamo --headless --script FILE"*) ;; *) echo "FAIL: '$err'"; exit 1 ;; esac

err=$("$tamo" --frobnicate 2>&1 >/dev/null)
status=$?
[ "$status" = 2 ] || { echo "FAIL: status $status for a bad option"; exit 1; }
case "$err" in "tamo: unknown option: --frobnicate"*"usage: tamo"*) ;; *) echo "FAIL: '$err'"; exit 1 ;; esac
echo ok
