#!/bin/bash
# Every key label of the 640 x 480 bottom bar, in every layer of Shift, Ctrl
# and Alt, reads back through tesseract as one of the labels the command
# table gives its key (or the bare "Fn-" of a key without one). Each
# button's inside is made black on white, enlarged 4 times on whole pixels
# and softened as print is, then read as one line of the labels' characters.
set -u
tamo=$(realpath "$1")
table=$(cd "$(dirname "$0")/../../app" && pwd)/command_table.cpp
# 77: skipped (the status CTest counts as a skip, never as a pass).
for tool in tesseract pngtopnm pnmcut ppmtopgm pgmtopbm pnmscale pnmpad pnmconvol pnmtopng; do
    command -v $tool >/dev/null || { echo "SKIP: no $tool (tesseract-ocr, netpbm)"; exit 77; }
done
# The glyphs were drawn against this reader and model: other versions may
# read otherwise, so the check is skipped there, as the dictionary cases are.
for need in "tesseract-ocr 5.3.0-2" "tesseract-ocr-eng 1:4.1.0-2"; do
    have=$(dpkg-query -W -f '${Version}' "${need% *}" 2>/dev/null)
    [ "$have" = "${need#* }" ] || { echo "SKIP: $need is needed, not '$have'"; exit 77; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The labels of key slot $1, blanks left out, one a line.
labels_of() {
    echo "F$1-"
    grep -o "labelled($1, [^\"]*\"[^\"]*\")" "$table" | sed 's/.*"\(.*\)")/\1/; s/ //g'
}
# Every character of the labels, for tesseract's whitelist.
chars=$(for slot in $(seq 1 12); do labels_of $slot; done | fold -w1 | sort -u | tr -d '\n')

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

# A Gaussian of 1.5 enlarged pixels.
blur='2,6,11,14,11,6,2;6,17,33,41,33,17,6;11,33,64,80,64,33,11;14,41,80,100,80,41,14;11,33,64,80,64,33,11;6,17,33,41,33,17,6;2,6,11,14,11,6,2'
# The buttons of the keys F1 ... F12 are the 4th to 15th of the bar's 15
# equal parts (the last reaching the right edge); the bar's buttons run
# from 14 to 2 pixels above the bottom. One layer a job, one OCR thread each.
read_layer() {
    local layer=$1 slot left width read_as
    for slot in $(seq 1 12); do
        left=$((42 * (slot + 2) + 2))
        width=39
        ((slot == 12)) && width=$((638 - left))
        pngtopnm layer$layer.png | pnmcut -left $left -top 466 -width $width -height 11 | ppmtopgm |
            pgmtopbm -threshold -value 0.3 | pnmscale 4 2>/dev/null |
            pnmpad -white -left 20 -right 20 -top 20 -bottom 20 |
            pnmconvol -normalize -matrix="$blur" 2>/dev/null | pnmtopng >label$layer.png
        read_as=$(OMP_THREAD_LIMIT=1 tesseract label$layer.png - --psm 7 -c tessedit_char_whitelist="$chars" 2>/dev/null | tr -d ' \n')
        if ! labels_of $slot | grep -qxF -- "$read_as"; then
            echo "layer $layer, F$slot: read as '$read_as', not one of: $(labels_of $slot | tr '\n' ' ')"
        fi
    done >bad$layer.txt
}
for layer in 0 1 2 3 4 5 6 7; do read_layer $layer & done
wait
cat bad?.txt
bad=$(cat bad?.txt | wc -l)
((bad == 0)) || fail "$bad of 96 labels do not read as their text"
echo "PASS: all 96 labels read as their text"
