#!/bin/bash
# Runs one headless case folder and checks its results (docs/testing.md).
# usage: run_case.sh TAMO PNG_COMPARE CASE_DIR OUT_DIR
# TAMO_UPDATE_GOLDEN=1 rewrites the case's expected files from this run.
set -u
absolute() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
tamo=$(absolute "$1") compare=$(absolute "$2") case_dir=$(cd "$3" && pwd) out=$4
work=$out/work
for tool in "$tamo" "$compare"; do
    [ -x "$tool" ] || { echo "FAIL: $tool is not built"; exit 1; }
done

# A case whose pictures were made with a package's data (a dictionary)
# names it and its version in needs, a line each: another version may draw
# otherwise, so the case is skipped (77).
if [ -f "$case_dir/needs" ]; then
    while read -r package version; do
        [ -n "$package" ] || continue
        have=$(dpkg-query -W -f '${Version}' "$package" 2>/dev/null)
        [ "$have" = "$version" ] || { echo "SKIP: $package $version is needed, not '${have}'"; exit 77; }
    done <"$case_dir/needs"
fi

rm -rf "$out"
mkdir -p "$work"
is_control_file() {
    case "$1" in script.txt | args | needs | inputs.sh | expected | expected-status | expected-stderr) return 0 ;; esac
    return 1
}
shopt -s nullglob dotglob
for f in "$case_dir"/*; do
    is_control_file "$(basename "$f")" || cp -a "$f" "$work/"
done
cp "$case_dir/script.txt" "$out/script.txt"
# Inputs too large to keep in the repository are made for the run.
if [ -f "$case_dir/inputs.sh" ]; then
    (cd "$work" && bash "$case_dir/inputs.sh") || { echo "FAIL: inputs.sh failed"; exit 1; }
fi

args=()
[ -f "$case_dir/args" ] && mapfile -t args <"$case_dir/args"
(cd "$work" && exec "$tamo" --headless --script ../script.txt "${args[@]}") >"$out/stdout" 2>"$out/stderr"
status=$?

if [ "${TAMO_UPDATE_GOLDEN:-}" = 1 ]; then
    # A new case expects every file the run made or changed; a recorded one
    # keeps its list and gains only new screenshots. A picture whose pixels
    # did not change keeps its bytes, so an update touches only what moved.
    recorded=0
    [ -d "$case_dir/expected" ] && recorded=1
    (cd "$case_dir/expected" 2>/dev/null && find . -type f ! -name '*.diff.png') | while read -r rel; do
        [ -f "$work/$rel" ] || echo "not made by this run: $rel"
    done
    (cd "$work" && find . -type f ! -name '*.diff.png') | while read -r rel; do
        expected=$case_dir/expected/$rel
        # An expected file follows the run even where the run left its
        # input as it was (a save that gives back the input's bytes).
        if [ -f "$expected" ]; then
            cmp -s "$work/$rel" "$expected" && continue
            [[ "$rel" == *.png ]] && "$compare" "$work/$rel" "$expected" /dev/null >/dev/null && continue
        elif cmp -s "$work/$rel" "$case_dir/$rel" 2>/dev/null; then
            continue
        elif [ "$recorded" = 1 ] && [[ "$rel" != *.png ]]; then
            continue
        fi
        mkdir -p "$(dirname "$expected")"
        cp "$work/$rel" "$expected"
    done
    if [ "$status" != 0 ]; then echo "$status" >"$case_dir/expected-status"; else rm -f "$case_dir/expected-status"; fi
    if [ -s "$out/stderr" ]; then cp "$out/stderr" "$case_dir/expected-stderr"; else rm -f "$case_dir/expected-stderr"; fi
    echo "updated the expected files of $(basename "$case_dir")"
    exit 0
fi

failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

want_status=0
[ -f "$case_dir/expected-status" ] && want_status=$(tr -d ' \n' <"$case_dir/expected-status")
[ "$status" = "$want_status" ] || fail "exit status $status, expected $want_status"

if [ -f "$case_dir/expected-stderr" ]; then
    cmp -s "$out/stderr" "$case_dir/expected-stderr" ||
        { fail "standard error differs:"; diff "$case_dir/expected-stderr" "$out/stderr" | head -20; }
elif [ -s "$out/stderr" ]; then
    fail "unexpected standard error:"
    head -20 "$out/stderr"
fi

if [ -d "$case_dir/expected" ]; then
    while read -r rel; do
        actual=$work/${rel#./} expected=$case_dir/expected/${rel#./}
        if [ ! -f "$actual" ]; then
            fail "${rel#./} was not made"
        elif [[ "$rel" == *.png ]]; then
            report=$("$compare" "$actual" "$expected" "${actual%.png}.diff.png") ||
                fail "${rel#./}: $report (see ${actual%.png}.diff.png)"
        elif ! cmp -s "$actual" "$expected"; then
            fail "${rel#./} differs:"
            diff "$expected" "$actual" | head -20
        fi
    done < <(cd "$case_dir/expected" && find . -type f -o -type l)
fi

if [ "$failed" = 1 ]; then
    echo "the run is kept in $out (work/ holds the actual files)"
    exit 1
fi
exit 0
