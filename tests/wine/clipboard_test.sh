#!/bin/bash
# The clipboard exchanges Cyrillic with another X program (xclip): F11 puts
# the CP866 text there as Unicode, F12 takes Unicode text from there into it.
. "$(dirname "$0")/wine_lib.bash"
printf '\x8f\xe0\xa8\xa2\xa5\xe2\r\n' >"$work/ru.txt"  # "Привет"
start_xvfb
start_tamo ru.txt
focus_tamo
# Wine hands the clipboard to X programs only once its desktop process is
# up, some seconds after the window: copy again until xclip sees the text.
copied=
copy_seen() {
    keys F11
    copied=$(xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null | tr -d '\r') || true
    [ "$copied" = "Привет" ]
}
poll 0.5 copy_seen || fail "the clipboard holds '$copied'"
# xclip serves the selection in the foreground until it is ended.
printf 'Мир' | xclip -quiet -selection clipboard >/dev/null 2>&1 &
xclip_pid=$!
serving() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "Мир" ]; }
poll 0.1 serving || fail "xclip does not hold the clipboard"
printf '\x8c\xa8\xe0\r\n\x8f\xe0\xa8\xa2\xa5\xe2\r\n' >"$out/expected"  # "Мир" above "Привет"
# Wine hears of the clipboard's new owner a little after xclip takes it, and
# nothing on the X side shows when: F12 and F2, and while the old text came
# back, Ctrl+Z and F2 and again. Each F2 is seen by the file's time moving.
written_since() { [ "$(stat -c %.9Y "$work/ru.txt")" != "$1" ]; }
save_with() {
    local t
    t=$(stat -c %.9Y "$work/ru.txt")
    "$@"
    keys F2
    poll 0.1 written_since "$t" || fail "F2 wrote nothing"
}
pasted() {
    save_with keys F12
    cmp -s "$work/ru.txt" "$out/expected" && return 0
    save_with chord ctrl z
    return 1
}
poll 0.5 pasted
kill "$xclip_pid" 2>/dev/null
wait_file "$work/ru.txt" "$out/expected"
echo "copied and pasted Cyrillic"
