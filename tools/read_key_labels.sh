#!/bin/bash
# Reads every key label of the 640 x 480 bottom bar, in every layer of
# Shift, Ctrl and Alt, back through tesseract and lists those that do not
# read as one of the labels the command table gives their key (or the bare
# "Fn-" of a key without one): tools/read_key_labels.sh build/tamo.
# Each button's inside is made black on white and enlarged, smoothed.
set -u
tamo=$(realpath "$1")
table=$(cd "$(dirname "$0")/../app" && pwd)/command_table.cpp
for tool in tesseract pngtopnm pnmcut ppmtopgm pgmtopbm pnmscale pamscale pnmpad pnmtopng; do
    command -v $tool >/dev/null || { echo "skip: no $tool"; exit 77; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The labels of key slot $1, blanks left out, one a line.
labels_of() {
    echo "F$1-"
    grep -o "labelled($1, [^\"]*\"[^\"]*\")" "$table" | sed 's/.*"\(.*\)")/\1/; s/ //g'
}

cd "$tmp"
# A click on the bar's Shift, Cntrl or Alt button holds it until the next;
# the labels follow at the timer's tick.
{
    for layer in 0 1 2 3 4 5 6 7; do
        for i in 0 1 2; do (((layer >> i) & 1)) && echo "click $((42 * i + 20)) 470"; done
        echo tick
        echo "screenshot layer$layer.png"
        for i in 0 1 2; do (((layer >> i) & 1)) && echo "click $((42 * i + 20)) 470"; done
    done
} >s.txt
"$tamo" --headless --script s.txt || fail "status $?"

# The buttons of the keys F1 ... F12 are the 4th to 15th of the bar's 15
# equal parts (the last reaching the right edge); the bar's buttons run
# from 14 to 2 pixels above the bottom.
bad=0 total=0
for layer in 0 1 2 3 4 5 6 7; do
    for slot in $(seq 1 12); do
        left=$((42 * (slot + 2) + 2))
        width=39
        ((slot == 12)) && width=$((638 - left))
        pngtopnm layer$layer.png | pnmcut -left $left -top 466 -width $width -height 11 | ppmtopgm |
            pgmtopbm -threshold -value 0.3 | pnmscale 2 2>/dev/null | pamscale -filter=gauss 3 |
            pnmpad -white -left 20 -right 20 -top 20 -bottom 20 | pnmtopng >label.png
        total=$((total + 1))
        read_as=$(tesseract label.png - --psm 7 2>/dev/null | tr -d ' \n')
        if ! labels_of $slot | grep -qxF -- "$read_as"; then
            echo "layer $layer, F$slot: read as '$read_as', not one of: $(labels_of $slot | tr '\n' ' ')"
            bad=$((bad + 1))
        fi
    done
done
((bad == 0)) || fail "$bad of $total labels do not read as their text"
echo "all $total labels read as their text"
