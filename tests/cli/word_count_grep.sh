#!/bin/bash
# Alt+D over a larger UTF-8 text of Russian and English words, hyphens,
# apostrophes, guillemets, dashes and digits agrees with grep's count of
# the same words (a run of letters and digits, a hyphen or an apostrophe
# inside), and with wc's characters and lines.
set -u
tamo=$1
export LC_ALL=C.UTF-8
echo "x" | grep -qoP '\p{L}' 2>/dev/null || { echo "grep without -P"; exit 77; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
words=(кто-то северо-западный "don't" «Да» — - "'" 10 2027-й ёлка Ёж , … "л'" -- а- -б слово. Word,
       тест-- '"ой"' x-1 '(скобки)' ПРОПИСНЫЕ)
RANDOM=31
for ((line = 0; line < 3000; ++line)); do
    s=""
    for ((i = RANDOM % 30; i > 0; --i)); do
        ((RANDOM % 10)) && s+=" "
        s+=${words[RANDOM % ${#words[@]}]}
    done
    echo "$s"
done > "$dir/big.txt"
printf 'key alt+d\nmessage-dump count.txt\n' > "$dir/script.txt"
(cd "$dir" && "$tamo" --headless --script script.txt big.txt) || { echo "FAIL: the editor's status $?"; exit 1; }
lines=$(wc -l < "$dir/big.txt")
words=$(grep -oP '[\p{L}\p{N}]+(?:[-\x27][\p{L}\p{N}]+)*' "$dir/big.txt" | wc -l)
chars=$(($(wc -m < "$dir/big.txt") - lines))
got=$(sed -E 's/([0-9]) ([0-9])/\1\2/g; s/([0-9]) ([0-9])/\1\2/g' "$dir/count.txt")
want="$words words, $chars characters, $lines lines"
[ "$got" = "$want" ] || { echo "FAIL: the editor says '$got', grep and wc '$want'"; exit 1; }
echo "ok: $got"
