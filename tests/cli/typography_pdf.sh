#!/bin/bash
# The typography case's printed PDF keeps the real characters in its text
# layer: pdftotext gives the Windows-1251 text back as UTF-8 (blanks
# compared as single ones).
set -u
tamo=$1
case_dir=$(cd "$(dirname "$0")/../e2e/typography" && pwd)
# 77: skipped (the status CTest counts as a skip, never as a pass).
command -v pdftotext >/dev/null || { echo "SKIP: pdftotext (poppler-utils) is missing"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cp "$case_dir"/*.txt "$tmp/"
(cd "$tmp" && "$tamo" --headless --script "$case_dir/script.txt" --code-page 1251 -- w.txt) || fail "the run failed"
squeeze() { tr -s ' \n\f' ' ' | sed 's/^ //; s/ $//'; }
got=$(pdftotext "$tmp/win1251.pdf" - | squeeze) || fail "win1251.pdf is no PDF"
want=$(squeeze <"$case_dir/u.txt")
[ "$got" = "$want" ] || fail "the PDF's text differs: $(diff <(echo "$want") <(echo "$got"))"
echo "PASS"
