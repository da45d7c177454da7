#!/bin/bash
# The editor against its fastest peers (vim, mcedit, iconv) on big texts, in
# one run: each figure runs tamo, the main build before the change (when
# PEERS_BASE names it) and every peer on the same input in turn, RUNS times
# over, and prints medians, the ratio to each peer (the median of the ratios
# of the runs), each peer's command line, and PASS or FAIL against the goal
# of the row. Why each peer's flags are as they are: docs/benchmarks.md.
# Per-key figures are the difference between a script with the work and the
# same script without it, over the count. Builds nothing; slow, so no test
# runs it.
#
# usage: bench/peers.sh TAMO [RUNS]   (RUNS: runs a figure, default 3)
# environment: PEERS_BASE=TAMO of main before the change (adds "main" ratios);
# PEERS_BIG=1 adds the 1 GB rows (about 3 GB of memory for each program) and
# PEERS_HUGE=1 the 4 GB text under an 8 GiB address-space cap (4 GB of disk,
# about 10 GB of memory): both are run by hand, not in CI; PEERS_DIR keeps
# the generated texts in that directory between runs (default: a fresh
# temporary one); PEERS_ONLY=REGEX runs only the figures whose label matches.
set -euo pipefail
here=$(dirname "$(realpath "$0")")
tamo=$(realpath "${1:?usage: bench/peers.sh TAMO [RUNS]}")
runs=${2:-3}
base=${PEERS_BASE:+$(realpath "$PEERS_BASE")}
big=${PEERS_BIG:-0}
huge=${PEERS_HUGE:-0}
only=${PEERS_ONLY:-}
for tool in vim mcedit iconv python3; do
    command -v $tool >/dev/null || { echo "$tool is missing (tools/packages.sh lists it)"; exit 1; }
done
if [[ -n ${PEERS_DIR:-} ]]; then
    dir=$(realpath "$PEERS_DIR")
    mkdir -p "$dir"
else
    dir=$(mktemp -d)
    trap 'rm -rf "$dir"' EXIT
fi
cd "$dir"
# The editor's state folder (journals of unnamed texts, emergency saves
# that cannot go beside their file) is the scratch folder's, not the user's.
export XDG_STATE_HOME=$dir/state

# The peers, each where it does the work we do: an 8-bit text is kept byte
# for byte under LC_ALL=C (in a UTF-8 locale vim reads it twice and converts
# every byte); a UTF-8 text is read as UTF-8 under C.UTF-8.
vim_flags=(vim -u NONE -N -es -i NONE -n)
vim8=(env LC_ALL=C "${vim_flags[@]}")
vimu=(env LC_ALL=C.UTF-8 "${vim_flags[@]}")
# mcedit in a pseudo-terminal of our own, quit (F10) at its first screen;
# its own settings, without the question before texts of over 64 MB.
mkdir -p mc/mc
printf '[Midnight-Commander]\neditor_filesize_threshold=64G\n' >mc/mc/ini
mc8=(pty env LC_ALL=C XDG_CONFIG_HOME="$dir/mc" mcedit)
mcu=(pty env LC_ALL=C.UTF-8 XDG_CONFIG_HOME="$dir/mc" mcedit)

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
    if kind == 'replace':  # 40 times "мир" and a word a line, for replace-all
        while total < size:
            line = b' '.join('мир'.encode('cp866') + b' ' + r.choice(words) for _ in range(40)) + b'\r\n'
            f.write(line)
            total += len(line)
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
[[ -s u185.txt ]] || iconv -f cp866 -t utf-8 t100.txt >u185.txt
[[ $big == 0 || -s t1g.txt ]] || for _ in $(seq 10); do cat t100.txt; done >t1g.txt
[[ $huge == 0 || -s t4g.txt ]] || for _ in $(seq 40); do cat t100.txt; done >t4g.txt
[[ -s empty10m.txt ]] || gen empty empty10m.txt 20000000
[[ -s replace.txt ]] || gen replace replace.txt 1600000
head -c 4200000 t100.txt >small.txt
if [[ ! -s clip.scr ]]; then
    gen clip clip.txt 50000000
    python3 -c "
t = open('clip.txt', 'rb').read().replace(b'\\\\', b'\\\\\\\\').replace(b'\r', b'\\\\r').replace(b'\n', b'\\\\n')
open('clip.scr', 'wb').write(b'clipboard ' + t + b'\n')"
fi
: >none.scr
: >empty.txt
echo 'key F2' >save.scr
echo 'key F11' >copy.scr
for _ in $(seq 2000); do echo 'key Down'; done >down.scr
# Lines of 48 letters, so that the view never moves sideways.
for _ in $(seq 40); do echo 'type the quick brown fox jumps over the lazy dog'; echo 'key Enter'; done >type.scr
{ cat clip.scr; echo 'key F12'; } >paste.scr
# An edit, then a jump to the far end of the text, fifty times each way;
# the same edits without the jumps are the baseline.
for _ in $(seq 50); do printf 'type x\nkey ctrl+End\ntype x\nkey ctrl+Home\n'; done >jump.scr
for _ in $(seq 50); do printf 'type x\ntype x\n'; done >nojump.scr
echo 'sleep 3000' >hold.scr
# Replace-all (Ctrl+H, the pattern, the replacement, A at the first match)
# of мир by миры, and the same for vim, the bytes in CP866.
printf 'key ctrl+h\ntext мир\nkey Enter\ntext миры\nkey Enter\nkey a\n' >replace.scr
replace_from=$(printf 'мир' | iconv -f utf-8 -t cp866) replace_to=$(printf 'миры' | iconv -f utf-8 -t cp866)

# One timed run: "milliseconds peak_kib" of the command. The time is the
# processor time (user and system) of the command and its children, which a
# machine busy with other work disturbs far less than the wall clock. A
# command that starts with "pty" runs in the pseudo-terminal driver, which
# reports the editor's own figures.
run() {
    # A run that ends with its changes unsaved leaves a recovery journal,
    # and the next run on that file would answer its question instead of
    # doing the work: every run starts without one.
    rm -f -- "$dir"/*.tamo-recover
    if [[ $1 == pty ]]; then
        shift
        python3 "$here/first_screen.py" "$dir/rss" '\x1b[21~' "$@" >/dev/null 2>>"$dir/errors" || true
    else
        python3 "$here/cpu_time.py" "$dir/rss" "$@" >/dev/null 2>>"$dir/errors" || true
    fi
    # The last line: a failing command's status comes first.
    awk 'END { printf "%d %d\n", ($1 + $2) * 1000 + 0.5, $3 }' "$dir/rss"
}
declare -A peer_kib=()  # each peer's median peak memory in the last compare
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
wanted() { [[ -z $only || $1 =~ $only ]]; }
verdict() { awk -v v="$1" -v g="$2" 'BEGIN { print (v <= g) ? "PASS" : "FAIL" }'; }
# main's command of a tamo command: the same with the base build.
main_ratio() {  # TAMO_MS BASE_MS
    [[ -n $base ]] && awk -v t="$1" -v b="$2" 'BEGIN { printf "   main %.3f s, tamo/main %.2f", b / 1000, b ? t / b : 0 }'
    return 0
}

# compare LABEL BYTES GOAL PEER -- tamo ARGS... -- NAME PEER ARGS... [-- NAME ...]:
# GOAL is the most tamo / PEER may be, PEER a peer's NAME or "fastest"
# ("-" for no goal of time); BYTES (of the text, or 0) adds memory as a
# multiple of it. Leaves tamo's medians in t_ms and t_kib.
compare() {
    local label=$1 bytes=$2 goal=$3 goal_peer=$4
    shift 4
    wanted "$label" || return 0
    local flat=() starts=() lens=() n=-1 w
    for w in "$@"; do
        if [[ $w == -- ]]; then n=$((n + 1)); starts[n]=${#flat[@]}; lens[n]=0; continue; fi
        flat+=("$w"); lens[n]=$((lens[n] + 1))
    done
    local tamo_cmd=("${flat[@]:${starts[0]}:${lens[0]}}")
    local ta=() ma=() tb=() i r t m u
    local -A times=() mems=() ratios=()
    for r in $(seq "$runs"); do
        read -r t m < <(run "${tamo_cmd[@]}"); ta+=("$t"); ma+=("$m")
        if [[ -n $base ]]; then read -r u _ < <(run "$base" "${tamo_cmd[@]:1}"); tb+=("$u"); fi
        for i in $(seq "$n"); do
            read -r u w < <(run "${flat[@]:$((starts[i] + 1)):$((lens[i] - 1))}")
            times[$i]+="$u "; mems[$i]+="$w "
            ratios[$i]+="$(awk -v x="$t" -v y="$u" 'BEGIN { print y ? x / y : 0 }') "
        done
    done
    t_ms=$(printf '%s\n' "${ta[@]}" | median); t_kib=$(printf '%s\n' "${ma[@]}" | median)
    local mem=""
    [[ $bytes -gt 0 ]] && mem=$(awk -v m="$t_kib" -v b="$bytes" 'BEGIN { printf " (%.2f x the file)", m * 1024 / b }')
    printf '%-36s tamo %7.3f s %6d MiB%s%s\n' "$label" "$(awk -v t="$t_ms" 'BEGIN { print t / 1000 }')" \
        $((${t_kib%.*} / 1024)) "$mem" "$([[ -n $base ]] && main_ratio "$t_ms" "$(printf '%s\n' "${tb[@]}" | median)")"
    local best="" best_ratio="" best_ms=""
    for i in $(seq "$n"); do
        local name=${flat[${starts[i]}]} pt pm pr
        pt=$(printf '%s\n' ${times[$i]} | median); pm=$(printf '%s\n' ${mems[$i]} | median)
        pr=$(printf '%s\n' ${ratios[$i]} | median)
        peer_kib[$name]=$pm
        printf '    %-8s %7.3f s %6d MiB   tamo/%s %.2f   $ %s\n' "$name" "$(awk -v t="$pt" 'BEGIN { print t / 1000 }')" \
            $((${pm%.*} / 1024)) "$name" "$pr" "${flat[*]:$((starts[i] + 1)):$((lens[i] - 1))}"
        if [[ $goal_peer == "$name" ]] || { [[ $goal_peer == fastest ]] &&
            { [[ -z $best_ms ]] || awk -v a="$pt" -v b="$best_ms" 'BEGIN { exit !(a < b) }'; }; }; then
            best=$name best_ratio=$pr best_ms=$pt
        fi
    done
    if [[ $goal != - ]]; then
        printf '    goal: tamo/%s <= %s: %.2f %s\n' "$best" "$goal" "$best_ratio" "$(verdict "$best_ratio" "$goal")"
    fi
}

# per LABEL COUNT UNIT GOAL_MS -- WITH ... -- WITHOUT ...: the median
# difference of the two runs of each pair over COUNT, in milliseconds a
# UNIT, against GOAL_MS ("-" for none); main's figure too when the commands
# are tamo's. Leaves the figure in per_ms.
per() {
    local label=$1 count=$2 unit=$3 goal=$4
    shift 5
    # A peer's line (indented) belongs to the row above, which PEERS_ONLY chose.
    [[ $label == " "* ]] || wanted "$label" || return 0
    local a=() b=()
    while [[ $1 != -- ]]; do a+=("$1"); shift; done
    shift
    b=("$@")
    local d=() e=() t u
    for _ in $(seq "$runs"); do
        read -r t _ < <(run "${a[@]}"); read -r u _ < <(run "${b[@]}"); d+=("$((t - u))")
        if [[ -n $base && ${a[0]} == "$tamo" ]]; then
            read -r t _ < <(run "$base" "${a[@]:1}"); read -r u _ < <(run "$base" "${b[@]:1}"); e+=("$((t - u))")
        fi
    done
    per_ms=$(printf '%s\n' "${d[@]}" | median | awk -v c="$count" '{ print $1 / c }')
    local line
    line=$(printf '%-36s %.4f ms a %s' "$label" "$per_ms" "$unit")
    if [[ ${#e[@]} -gt 0 ]]; then
        line+=$(printf '%s\n' "${e[@]}" | median | awk -v c="$count" -v t="$per_ms" \
            '{ m = $1 / c; printf "   main %.4f ms, tamo/main %.2f", m, m ? t / m : 0 }')
    fi
    [[ $goal != - ]] && line+="   goal <= $goal ms: $(verdict "$per_ms" "$goal")"
    echo "$line"
}

# Wall-clock median in milliseconds of RUNS * 10 runs of a short command.
wall_ms() {
    local times=() s e
    for _ in $(seq $((runs * 10))); do
        s=$(date +%s%N); "$@" >/dev/null 2>&1 || true; e=$(date +%s%N)
        times+=($(((e - s) / 1000)))
    done
    printf '%s\n' "${times[@]}" | median | awk '{ print $1 / 1000 }'
}

# The peak address space and resident memory of a tamo run that holds the
# text open (hold.scr sleeps), under an optional address-space cap in KiB.
address_space() {  # CAP_KIB FILE
    local pid peak=0 hwm=0 status
    bash -c 'ulimit -v "$1"; shift; exec "$@"' _ "$1" "$tamo" --headless --script hold.scr "$2" >/dev/null 2>&1 &
    pid=$!
    while kill -0 "$pid" 2>/dev/null; do
        read -r p h < <(awk '/^VmPeak/ { p = $2 } /^VmHWM/ { h = $2 } END { print p + 0, h + 0 }' \
            "/proc/$pid/status" 2>/dev/null || echo "0 0")
        [[ $p -gt 0 ]] && peak=$p hwm=$h
        sleep 0.2
    done
    wait "$pid" && status=0 || status=$?
    echo "$status $peak $hwm"
}
address_row() {  # LABEL CAP_KIB FILE
    wanted "$1" || return 0
    local status peak hwm
    read -r status peak hwm < <(address_space "$2" "$3")
    awk -v l="$1" -v s="$status" -v p="$peak" -v h="$hwm" 'BEGIN {
        r = h ? p / h : 0
        printf "%-36s %s   address space %d MiB, resident %d MiB: %.2f x   goal <= 1.2 x: %s\n",
               l, s == 0 ? "opened" : "FAILED to open", p / 1024, h / 1024, r, (s == 0 && r <= 1.2) ? "PASS" : "FAIL" }'
}

echo "tamo: $tamo${base:+; main before the change: $base}; $runs runs a figure; $(nproc) processors;" \
    "load:$(uptime | sed 's/.*load average://')"
echo "vim: $(vim --version | head -1); mcedit: $(mcedit --version | head -1)"
headless=("$tamo" --headless --script)
compare "open and quit, 100 MB CP866" 100000000 0.8 fastest -- "${headless[@]}" none.scr t100.txt \
    -- vim "${vim8[@]}" -c q t100.txt -- mcedit "${mc8[@]}" t100.txt
open_kib=${t_kib:-0}
address_row "address space, 100 MB" unlimited t100.txt
if wanted "load and save, 100 MB"; then
    cp t100.txt s100.txt
    compare "load and save, 100 MB" 100000000 - fastest -- "${headless[@]}" save.scr s100.txt \
        -- vim "${vim8[@]}" -c 'w! v100.txt' -c q t100.txt
    cmp -s t100.txt s100.txt && echo "    round trip: byte for byte" || echo "    round trip: DIFFERS"
fi
if [[ $big != 0 ]]; then
    compare "open and quit, 1 GB" 1000000000 0.8 fastest -- "${headless[@]}" none.scr t1g.txt \
        -- vim "${vim8[@]}" -c q t1g.txt -- mcedit "${mc8[@]}" t1g.txt
    wanted "open and quit, 1 GB" && echo "    goal: memory <= 1.5 x the file:" \
        "$(verdict "$(awk -v m="$t_kib" 'BEGIN { print m * 1024 / 1e9 }')" 1.5)"
    per "an edit then a far jump, 1 GB" 100 jump 5 -- "${headless[@]}" jump.scr t1g.txt \
        -- "${headless[@]}" nojump.scr t1g.txt
fi
[[ $huge != 0 ]] && address_row "4 GB under an 8 GiB address-space cap" 8388608 t4g.txt
per "Down that scrolls at 3840 x 2160" 2000 key 0.3 -- "$tamo" --headless --size 3840x2160 --script down.scr small.txt \
    -- "$tamo" --headless --size 3840x2160 --script none.scr small.txt
compare "open 10 M empty lines" 0 - fastest -- "${headless[@]}" none.scr empty10m.txt \
    -- vim "${vim8[@]}" -c q empty10m.txt -- mcedit "${mc8[@]}" empty10m.txt
if wanted "open 10 M empty lines"; then
    awk -v t="$t_ms" -v m="$t_kib" 'BEGIN { b = m * 1024 / 1e7
        printf "    goal: <= 0.15 s: %s; <= 24 bytes a line: %.0f %s\n", t <= 150 ? "PASS" : "FAIL", b, b <= 24 ? "PASS" : "FAIL" }'
fi
if wanted "start to first frame"; then
    s_tamo=$(wall_ms "$tamo" --headless --script none.scr empty.txt)
    s_vim=$(wall_ms "${vim8[@]}" -c q empty.txt)
    s_main=${base:+$(wall_ms "$base" --headless --script none.scr empty.txt)}
    awk -v t="$s_tamo" -v v="$s_vim" -v m="$s_main" 'BEGIN {
        printf "%-36s tamo %.1f ms (wall clock)%s\n", "start to first frame, empty file", t,
               m ? sprintf("   main %.1f ms, tamo/main %.2f", m, t / m) : ""
        printf "    vim      %.1f ms   tamo/vim %.2f\n", v, t / v }'
    echo "    \$ ${vim8[*]} -c q empty.txt"
    echo "    goal: tamo/vim <= 1.5: $(verdict "$(awk -v t="$s_tamo" -v v="$s_vim" 'BEGIN { print t / v }')" 1.5)"
fi
compare "open 185 MB UTF-8 Russian" "$(stat -c %s u185.txt)" 1.2 iconv -- "${headless[@]}" none.scr u185.txt \
    -- iconv iconv -f utf-8 -t cp1251 u185.txt -- vim "${vimu[@]}" -c q u185.txt -- mcedit "${mcu[@]}" u185.txt
compare "F11 copy of 100 MB" 100000000 1.5 vim -- "${headless[@]}" copy.scr t100.txt \
    -- vim "${vim8[@]}" -c '%y' -c q t100.txt
if wanted "F11 copy of 100 MB"; then
    utf8_bytes=$(iconv -f cp866 -t utf-8 t100.txt | wc -c)
    awk -v c="$t_kib" -v o="$open_kib" -v u="$utf8_bytes" 'BEGIN { x = (c - o) * 1024 / u
        printf "    goal: extra memory <= 1.5 x the copy (%d MiB of UTF-8): %.2f x %s\n", u / 1048576, x,
               (o > 0 && x <= 1.5) ? "PASS" : "FAIL" }'
fi
if wanted "F12 paste of 50 MB"; then
    per "F12 paste of 50 MB" 1 paste - -- "${headless[@]}" paste.scr empty.txt -- "${headless[@]}" clip.scr empty.txt
    p_tamo=$per_ms
    per "    vim :0r" 1 paste - -- "${vimu[@]}" -c '0r clip.txt' -c 'q!' empty.txt -- "${vimu[@]}" -c 'q!' empty.txt
    echo "    \$ ${vimu[*]} -c '0r clip.txt' -c 'q!' empty.txt (less the same without :0r)"
    echo "    goal: tamo/vim <= 1.5: $(awk -v t="$p_tamo" -v v="$per_ms" 'BEGIN { printf "%.2f", v ? t / v : 0 }')" \
        "$(verdict "$(awk -v t="$p_tamo" -v v="$per_ms" 'BEGIN { print v ? t / v : 99 }')" 1.5)"
fi
per "typing at 3840 x 2160" 1960 key 0.05 -- "$tamo" --headless --size 3840x2160 --script type.scr small.txt \
    -- "$tamo" --headless --size 3840x2160 --script none.scr small.txt
if wanted replace; then
    label="replace-all, 40 matches a line, 1.6 MB"
    vim_replace=("${vim8[@]}" -c "%s/$replace_from/$replace_to/g" -c 'q!' replace.txt)
    compare "$label" 0 - vim -- "${headless[@]}" replace.scr replace.txt -- vim "${vim_replace[@]}"
    echo "    (vim's command in CP866 bytes: %s/мир/миры/g)"
    r_kib=$t_kib
    per "    the replace alone, tamo" 1 run - -- "${headless[@]}" replace.scr replace.txt -- "${headless[@]}" none.scr replace.txt
    r_tamo=$per_ms
    per "    the replace alone, vim" 1 run - -- "${vim_replace[@]}" -- "${vim8[@]}" -c 'q!' replace.txt
    echo "    (each less the same run without the replace: opening the text has its own row)"
    awk -v t="$r_tamo" -v v="$per_ms" -v m="$r_kib" -v p="${peer_kib[vim]:-0}" 'BEGIN {
        r = v > 0 ? t / v : 99; q = p > 0 ? m / p : 99
        printf "    goal: the replace alone tamo/vim <= 1: %.2f %s; peak memory tamo/vim <= 2: %.2f %s\n",
               r, r <= 1 ? "PASS" : "FAIL", q, q <= 2 ? "PASS" : "FAIL" }'
fi
if [[ -s errors ]]; then
    echo "messages of the runs (first lines):"
    sort -u errors | head -5
fi
