#!/bin/bash
# An unnamed text's recovery journal goes to %LOCALAPPDATA%\Tamo, which is
# a folder of this test's own: typed into, the text's journal appears
# there; the editor killed, it stays for the next start to offer.
. "$(dirname "$0")/wine_lib.bash"
start_xvfb
start_tamo
focus_tamo
keys x y z
journal_holds() {
    local j
    for j in "$state"/Noname-*-1.tamo-recover; do
        grep -qs xyz "$j" && return 0
    done
    return 1
}
poll 0.1 journal_holds || fail "no journal holding the text in the test's own state directory: $(ls -A "$state")"
wineserver -k 2>/dev/null
wait_tamo_exit
journal_holds || fail "the journal did not outlive the kill"
echo "the unnamed text's journal is in the test's own state directory and outlives a kill"
