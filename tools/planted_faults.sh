#!/bin/bash
# Plants each fault of tests/planted/*.patch in a scratch copy of the tree,
# rebuilds, runs the tests that guard it and expects at least one of them
# red; the copy goes back to the tree's own code after each. A fault no
# guard sees is a hole in the suite: the script ends non-zero and says so.
# Nothing in the tree itself is touched.
#
# A patch's first lines name its guards and say what it breaks:
#   Guards: CTEST_REGEX
#   Fault: one line on what a user would get
#
# usage: tools/planted_faults.sh [NAME...]   (NAME: a patch's name without .patch)
# Builds in build-planted/ (kept for the next run: a rerun rebuilds little).
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
scratch=$root/build-planted
src=$scratch/src build=$scratch/build
jobs=${TAMO_JOBS:-6}

patches=()
if [ $# -gt 0 ]; then
    for n in "$@"; do patches+=("$root/tests/planted/$n.patch"); done
else
    patches=("$root"/tests/planted/*.patch)
fi

# The tree as it stands (tracked and new files, uncommitted edits too),
# copied over the last run's copy file by file where it differs, so that
# make sees what changed (a file back from a fault has a new time too).
rm -rf "$scratch/stage"
mkdir -p "$src" "$scratch/stage"
(cd "$root" && git ls-files -z --cached --others --exclude-standard) |
    (cd "$root" && tar --null -T - -cf -) | tar -xf - -C "$scratch/stage" || exit 2
same() {
    if [ -L "$1" ] || [ -L "$2" ]; then
        [ -L "$1" ] && [ -L "$2" ] && [ "$(readlink "$1")" = "$(readlink "$2")" ]
    else
        cmp -s "$1" "$2"
    fi
}
(cd "$scratch/stage" && find . -type f -o -type l) | while read -r f; do
    same "$scratch/stage/$f" "$src/$f" ||
        { mkdir -p "$(dirname "$src/$f")" && rm -f "$src/$f" && cp -P "$scratch/stage/$f" "$src/$f"; }
done
(cd "$src" && find . -type f -o -type l) | while read -r f; do
    [ -e "$scratch/stage/$f" ] || [ -L "$scratch/stage/$f" ] || rm -f "$src/$f"
done
cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTAMO_BENCH=OFF -DTAMO_WERROR=ON >/dev/null || exit 2
echo "== building the tree as it is"
cmake --build "$build" -j"$jobs" >"$scratch/build.log" 2>&1 || { tail -30 "$scratch/build.log"; exit 2; }

guards_of() { sed -n 's/^Guards: //p' "$1" | head -1; }
fault_of() { sed -n 's/^Fault: //p' "$1" | head -1; }

# Every guard green without the faults, or a red one would prove nothing.
all_guards=$(for p in "${patches[@]}"; do guards_of "$p"; done | paste -sd'|')
echo "== the guards without any fault"
if ! ctest --test-dir "$build" -j"$jobs" -R "$all_guards" >"$scratch/clean.log" 2>&1; then
    grep -E 'Failed|\*\*\*' "$scratch/clean.log" | head -20
    echo "the guards fail without any fault planted"
    exit 2
fi

survived=0
printf '%-28s %-9s %s\n' FAULT RESULT "WHAT IT BREAKS (red tests)"
for p in "${patches[@]}"; do
    name=$(basename "$p" .patch)
    guards=$(guards_of "$p")
    if ! patch -d "$src" -p1 --quiet --forward <"$p" >"$scratch/$name.patch.log" 2>&1; then
        printf '%-28s %-9s %s\n' "$name" "NO-APPLY" "$(head -1 "$scratch/$name.patch.log")"
        survived=1
        continue
    fi
    if ! cmake --build "$build" -j"$jobs" >"$scratch/$name.build.log" 2>&1; then
        result="red" red="(does not build)"
    elif ctest --test-dir "$build" -j"$jobs" -R "$guards" >"$scratch/$name.ctest.log" 2>&1; then
        result="SURVIVED" red="(none of: $guards)"
        survived=1
    else
        result="red"
        red=$(sed -n 's/^[[:space:]]*[0-9]* - \([^ ]*\) (Failed).*/\1/p; s/^[[:space:]]*[0-9]* - \([^ ]*\) (SEGFAULT).*/\1/p' \
            "$scratch/$name.ctest.log" | head -4 | paste -sd' ')
        red="($red)"
    fi
    printf '%-28s %-9s %s %s\n' "$name" "$result" "$(fault_of "$p")" "$red"
    patch -d "$src" -p1 --quiet --reverse <"$p" || { echo "cannot take $name back out"; exit 2; }
done
# The copy's code is the tree's again: rebuilt, so that the next run starts clean.
cmake --build "$build" -j"$jobs" >"$scratch/build.log" 2>&1
if [ "$survived" = 0 ]; then
    echo "every planted fault was seen"
else
    echo "some planted faults were not seen"
fi
exit "$survived"
