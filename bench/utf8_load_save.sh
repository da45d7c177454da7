#!/bin/bash
# Opening and saving a large UTF-8 Russian text, against iconv converting the
# same file to Windows-1251 in the same run. Makes a file of CHARS characters
# (default 100 M: about 190 MB of UTF-8, Russian prose lines with LF ends),
# then times: iconv -f utf-8 -t cp1251; the editor loading it (a script that
# ends at once); the editor loading and saving it (F2). Prints the times
# and the ratios to iconv. usage: bench/utf8_load_save.sh [TAMO] [CHARS]
set -euo pipefail
tamo=$(realpath "${1:-build/tamo}")
chars=${2:-100000000}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"

line='Мороз и солнце; день чудесный! Ещё ты дремлешь, друг прелестный — пора, красавица, проснись.'
python3 - "$chars" "$line" <<'PY'
import sys
n, line = int(sys.argv[1]), sys.argv[2] + "\n"
lines = -(-n // len(line))
with open("big.txt", "w", encoding="utf-8", newline="") as f:
    for _ in range(lines // 10000):
        f.write(line * 10000)
    f.write(line * (lines % 10000))
PY
bytes=$(stat -c %s big.txt)
: >end.txt
printf 'key F2\n' >save.txt
cp big.txt orig.txt  # F2 writes over big.txt; this also puts it in the page cache

secs() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo "$(((end - start) / 1000000))"
}
iconv_ms=$(secs iconv -f utf-8 -t cp1251 big.txt -o out.txt)
load_ms=$(secs "$tamo" --headless --script end.txt -- big.txt)
save_ms=$(secs "$tamo" --headless --script save.txt -- big.txt)
cmp -s big.txt orig.txt || { echo "the saved file differs from the one loaded"; exit 1; }
ratio() { python3 -c "print(f'{$1 / max($2, 1):.2f}')"; }
echo "UTF-8 file: $bytes bytes, $(python3 -c "print(len(open('orig.txt',encoding='utf-8').read()))") characters"
echo "iconv -f utf-8 -t cp1251: $iconv_ms ms"
echo "tamo load: $load_ms ms ($(ratio "$load_ms" "$iconv_ms") x iconv)"
echo "tamo load and save: $save_ms ms ($(ratio "$save_ms" "$iconv_ms") x iconv)"
