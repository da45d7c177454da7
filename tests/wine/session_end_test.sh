#!/bin/bash
# The session ends (wineboot -e, as a log-off or shutdown) while the text
# has unsaved changes: the editor lets it end and leaves the text in
# "NAME.save" beside the file, under a Russian and a Western code page.
. "$(dirname "$0")/wine_lib.bash"
printf 'abc\r\n' >"$out/letter"
printf 'nabc\r\n' >"$out/rescued"
start_xvfb
for locale in ru_RU.UTF-8 en_US.UTF-8; do
    export LC_ALL=$locale
    rm -f "$work"/*
    cp "$out/letter" "$work/Письмо.txt"
    start_tamo Письмо.txt
    focus_tamo
    keys Down n
    wait_title "*Письмо.txt - Tamo editor  ver 1.02"
    wineboot -e >/dev/null 2>&1
    wait_tamo_exit
    wait_file "$work/Письмо.txt.save" "$out/rescued"
    cmp -s "$work/Письмо.txt" "$out/letter" || fail "under $locale the file itself changed"
    wineserver -k 2>/dev/null
    wineserver -w
done
echo "the session's end left the text in Письмо.txt.save under 1251 and 1252"
