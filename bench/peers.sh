#!/bin/bash
# The editor against vim on big texts, in one run, pair by pair: each pair
# runs tamo and then vim on the same input, and the figures are medians
# (processor times, and the ratio tamo / vim of each pair). Per-key and per-page
# figures are the difference between a script with the work and the same
# script without it, over the count. Builds nothing.
#
# usage: bench/peers.sh TAMO [RUNS]   (RUNS: pairs per figure, default 3)
# environment: PEERS_BIG=0 leaves out the 1 GB text (it needs about 3 GB of
# memory for tamo and as much for vim); PEERS_DIR keeps the generated texts
# in that directory between runs (default: a fresh temporary one);
# PEERS_PAGES=N prints about N pages instead of 1000; PEERS_ONLY=REGEX runs
# only the figures whose label matches.
set -euo pipefail
tamo=$(realpath "${1:?usage: bench/peers.sh TAMO [RUNS]}")
runs=${2:-3}
big=${PEERS_BIG:-1}
print_pages=${PEERS_PAGES:-1000}
only=${PEERS_ONLY:-}
vim=(vim -u NONE -N -es -i NONE -n)
command -v vim >/dev/null || { echo "vim is missing (apt-get install vim)"; exit 1; }
command -v python3 >/dev/null || { echo "python3 is missing"; exit 1; }
if [[ -n ${PEERS_DIR:-} ]]; then
    dir=$PEERS_DIR
    mkdir -p "$dir"
else
    dir=$(mktemp -d)
    trap 'rm -rf "$dir"' EXIT
fi
cd "$dir"

# Texts: CP866 random Russian words, lines of 20 to 100 characters, CR LF,
# from a fixed seed; the 1 GB text is ten copies of the 100 MB one.
gen() {  # kind file bytes
    python3 - "$@" <<'EOF'
import random, sys
kind, path, size = sys.argv[1], sys.argv[2], int(sys.argv[3])
r = random.Random(17)
letters = bytes(list(range(0xA0, 0xB0)) + list(range(0xE0, 0xF0)))
words = [bytes(r.choice(letters) for _ in range(r.randint(2, 10))) for _ in range(5000)]
def lines():
    while True:
        target = r.randint(20, 100)
        line = bytearray()
        while len(line) < target:
            if line: line += b' '
            line += r.choice(words)
        yield bytes(line[:target])
with open(path, 'wb') as f:
    total, out = 0, bytearray()
    if kind == 'empty':
        f.write(b'\r\n' * (size // 2))
        sys.exit()
    for line in lines():
        if kind == 'clip':  # the same words in UTF-8, for the clipboard
            line = line.decode('cp866').encode('utf-8')
        line += b'\r\n'
        out += line
        total += len(line)
        if len(out) > 1 << 22:
            f.write(out)
            out = bytearray()
        if total >= size: break
    f.write(out)
EOF
}
[[ -s t100.txt ]] || gen text t100.txt 100000000
[[ $big == 0 || -s t1g.txt ]] || for _ in $(seq 10); do cat t100.txt; done >t1g.txt
[[ -s empty10m.txt ]] || gen empty empty10m.txt 20000000
# About 4200 bytes a page in Normal at 300 dpi.
head -c $((print_pages * 4200)) t100.txt >print.txt
if [[ ! -s clip.scr ]]; then
    gen clip clip.txt 50000000
    python3 -c "
t = open('clip.txt', 'rb').read().replace(b'\\\\', b'\\\\\\\\').replace(b'\r', b'\\\\r').replace(b'\n', b'\\\\n')
open('clip.scr', 'wb').write(b'clipboard ' + t + b'\n')"
fi
: >none.scr
echo 'key F2' >save.scr
# Ctrl+End and 20 PgUp, fifty times over, so that the keys outweigh the
# noise of opening the text.
for _ in $(seq 50); do echo 'key ctrl+End'; for _ in $(seq 20); do echo 'key PgUp'; done; done >end.scr
for _ in $(seq 10000); do echo 'key Down'; done >down.scr
{ cat clip.scr; echo 'key F12'; } >paste.scr
# The print button, " Normal", " 300 dpi" (two clicks each: light, choose).
printf 'answer-print out.pdf\nclick 220 8\nclick 320 318\nclick 320 318\nclick 320 206\nclick 320 206\n' >print.scr
for _ in $(seq 20); do echo paint; done >paint.scr

# One timed run: "milliseconds peak_kib" of the command. The time is the
# processor time (user and system) of the command and its children, which a
# machine busy with other work disturbs far less than the wall clock.
run() {
    /usr/bin/time -f '%U %S %M' -o "$dir/rss" "$@" >/dev/null 2>>"$dir/errors" || true
    # The last line: a failing command's status comes first.
    awk 'END { printf "%d %d\n", ($1 + $2) * 1000 + 0.5, $3 }' "$dir/rss"
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# pair LABEL BYTES -- TAMO ARGS -- VIM ARGS: medians of both and of the ratio;
# BYTES (of the text, or 0) adds memory as a multiple of it.
wanted() { [[ -z $only || $1 =~ $only ]]; }

# split_commands A... -- B...: fills the caller's arrays a and b.
split_commands() {
    while [[ $1 != -- ]]; do a+=("$1"); shift; done
    shift
    b=("$@")
}

pair() {
    local label=$1 bytes=$2
    wanted "$label" || return 0
    shift 3
    local a=() b=()
    split_commands "$@"
    local ta=() tb=() ma=() mb=() ratio=()
    for _ in $(seq "$runs"); do
        read -r t m < <(run "${a[@]}"); ta+=("$t"); ma+=("$m")
        read -r u n < <(run "${b[@]}"); tb+=("$u"); mb+=("$n")
        ratio+=("$(awk -v x="$t" -v y="$u" 'BEGIN { print y ? x / y : 0 }')")
    done
    local mta mtb mma mmb mr
    mta=$(printf '%s\n' "${ta[@]}" | median); mtb=$(printf '%s\n' "${tb[@]}" | median)
    mma=$(printf '%s\n' "${ma[@]}" | median); mmb=$(printf '%s\n' "${mb[@]}" | median)
    mr=$(printf '%s\n' "${ratio[@]}" | median)
    awk -v l="$label" -v ta="$mta" -v tb="$mtb" -v ma="$mma" -v mb="$mmb" -v r="$mr" -v by="$bytes" 'BEGIN {
        mem = by > 0 ? sprintf("  memory %.2f x the file", ma * 1024 / by) : ""
        printf "%-34s tamo %8.3f s %7.0f MiB   vim %8.3f s %7.0f MiB   time ratio %.3f%s\n",
               l, ta / 1000, ma / 1024, tb / 1000, mb / 1024, r, mem }'
}

# per LABEL COUNT UNIT -- WITH ... -- WITHOUT ...: the median difference of
# the two runs of each pair over COUNT, in milliseconds a UNIT.
per() {
    local label=$1 count=$2 unit=$3
    wanted "$label" || return 0
    shift 4
    local a=() b=()
    split_commands "$@"
    local d=()
    for _ in $(seq "$runs"); do
        read -r t _ < <(run "${a[@]}")
        read -r u _ < <(run "${b[@]}")
        d+=("$((t - u))")
    done
    printf '%s\n' "${d[@]}" | median | awk -v l="$label" -v c="$count" -v u="$unit" \
        '{ printf "%-34s %.4f ms a %s\n", l, $1 / c, u }'
}

roundtrip() {  # original saved
    if cmp -s "$1" "$2"; then echo "  round trip of $1: byte for byte"; else echo "  round trip of $1: DIFFERS"; fi
}

echo "tamo: $tamo; vim: $(vim --version | head -1); $runs pairs a figure; $(nproc) processors"
headless=("$tamo" --headless --script)
pair "open and quit, 100 MB" 100000000 -- "${headless[@]}" none.scr t100.txt -- "${vim[@]}" -c q t100.txt
if wanted "load and save, 100 MB"; then
    cp t100.txt s100.txt
    pair "load and save, 100 MB" 100000000 -- "${headless[@]}" save.scr s100.txt -- "${vim[@]}" -c 'w! v100.txt' -c q t100.txt
    roundtrip t100.txt s100.txt
    roundtrip t100.txt v100.txt
fi
if [[ $big != 0 ]]; then
    pair "open and quit, 1 GB" 1000000000 -- "${headless[@]}" none.scr t1g.txt -- "${vim[@]}" -c q t1g.txt
    if wanted "load and save, 1 GB"; then
        cp t1g.txt s1g.txt
        pair "load and save, 1 GB" 1000000000 -- "${headless[@]}" save.scr s1g.txt -- "${vim[@]}" -c 'w! v1g.txt' -c q t1g.txt
        roundtrip t1g.txt s1g.txt
        rm -f s1g.txt v1g.txt
    fi
    per "Ctrl+End, 20 PgUp at the end, 1 GB" 1050 key -- "${headless[@]}" end.scr t1g.txt -- "${headless[@]}" none.scr t1g.txt
    per "  vim: G, 20 Ctrl+B, 1 GB" 1050 key -- "${vim[@]}" -c 'for i in range(50) | exe "normal G20\<C-B>" | endfor' -c q t1g.txt \
        -- "${vim[@]}" -c q t1g.txt
fi
pair "open and quit, 10 M empty lines" 0 -- "${headless[@]}" none.scr empty10m.txt -- "${vim[@]}" -c q empty10m.txt
if wanted "open and quit, 10 M empty lines"; then
    read -r _ kib < <(run "${headless[@]}" none.scr empty10m.txt)
    echo "  tamo: $((kib * 1024 / 10000000)) bytes a line"
fi
per "10 000 Down at 640 x 480, 100 MB" 10000 key -- "${headless[@]}" down.scr t100.txt -- "${headless[@]}" none.scr t100.txt
: >empty.txt
pair "paste 50 MB (tamo F12, vim :r)" 0 -- "${headless[@]}" paste.scr empty.txt -- "${vim[@]}" -c 'r clip.txt' -c 'q!' empty.txt
per "  tamo: the paste alone" 1 paste -- "${headless[@]}" paste.scr empty.txt -- "${headless[@]}" clip.scr empty.txt
if wanted "print"; then
    rm -f out.pdf vim.pdf
    pair "print $(wc -l <print.txt) lines (Normal, 300 dpi)" 0 -- "${headless[@]}" print.scr print.txt \
        -- sh -c "vim -u NONE -N -es -i NONE -n -c 'hardcopy > out.ps' -c q print.txt && ps2pdf out.ps vim.pdf"
    pages=$(pdfinfo out.pdf 2>/dev/null | awk '/^Pages:/ { print $2 }')
    vpages=$(pdfinfo vim.pdf 2>/dev/null | awk '/^Pages:/ { print $2 }')
    echo "  tamo: ${pages:-?} pages, $(($(stat -c %s out.pdf 2>/dev/null || echo 0) / 1024)) KiB;" \
        "vim: ${vpages:-?} pages, $(($(stat -c %s vim.pdf 2>/dev/null || echo 0) / 1024)) KiB"
fi
per "full repaint at 3840 x 2160" 20 paint -- "$tamo" --headless --size 3840x2160 --script paint.scr t100.txt \
    -- "$tamo" --headless --size 3840x2160 --script none.scr t100.txt
if [[ -s errors ]]; then
    echo "messages of the runs (first lines):"
    sort -u errors | head -5
fi
