#!/bin/bash
# Cyrillic file names under a Russian (ANSI 1251) and a Western (ANSI 1252)
# Windows: a file in a Cyrillic folder of the user's profile opens from the
# command line, its title names it (with * after a change), F2 writes it
# back byte for byte, and Shift+F2 to a Cyrillic name typed into the save
# dialog creates that file and leaves nothing else beside them.
. "$(dirname "$0")/wine_lib.bash"
user=$(id -un)
folder=$WINEPREFIX/drive_c/users/$user/"Мои тексты"
trap 'rm -rf "$folder"; cleanup' EXIT
# "Привет" in Windows-1251.
printf '\xcf\xf0\xe8\xe2\xe5\xf2\r\n' >"$out/letter"
printf 'x\xcf\xf0\xe8\xe2\xe5\xf2\r\n' >"$out/answer"
# Whether file $1 was written since its time was set to 0.
written_since() { [ "$(stat -c %Y "$1")" != 0 ]; }
start_xvfb
for locale in ru_RU.UTF-8 en_US.UTF-8; do
    export LC_ALL=$locale
    rm -rf "$folder"
    mkdir -p "$folder"
    cp "$out/letter" "$folder/Письмо.txt"
    start_tamo "C:\\users\\$user\\Мои тексты\\Письмо.txt"
    focus_tamo
    wait_title "Письмо.txt - Tamo editor  ver 1.02"
    touch -d @0 "$folder/Письмо.txt"
    keys F2
    poll 0.1 written_since "$folder/Письмо.txt"
    wait_file "$folder/Письмо.txt" "$out/letter"
    keys Down x
    wait_title "*Письмо.txt - Tamo editor  ver 1.02"
    chord shift F2
    focus_entry "@(Save As|Сохранить как)"  # Wine speaks the locale's language
    xdotool type --delay 250 "Ответ другу.txt"
    keys Return
    wait_file "$folder/Ответ другу.txt" "$out/answer"
    click_tamo 12 76
    wait_title "Ответ другу.txt - Tamo editor  ver 1.02"
    [ "$(ls "$folder" | tr '\n' '/')" = "Ответ другу.txt/Письмо.txt/" ] ||
        fail "under $locale the folder holds: $(ls "$folder")"
    cmp -s "$folder/Письмо.txt" "$out/letter" || fail "under $locale Письмо.txt changed"
    chord alt q
    wait_tamo_exit
    wineserver -k 2>/dev/null
    wineserver -w
done
echo "opened, titled, saved and saved as under 1251 and 1252"
