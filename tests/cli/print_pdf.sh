#!/bin/bash
# Printing through the menus into PDF files: the pages a text of 100 lines
# needs at each font and resolution, on A4.
set -u
tamo=$1
case_dir=$(dirname "$0")/../e2e/print-pdf
# 77: skipped (the status CTest counts as a skip, never as a pass).
command -v pdfinfo >/dev/null || { echo "SKIP: pdfinfo (poppler-utils) is missing"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cp "$case_dir/t.txt" "$tmp/"
(cd "$tmp" && "$tamo" --headless --script "$(cd "$case_dir" && pwd)/script.txt" -- t.txt) || fail "the run failed"
check() {  # file pages
    info=$(pdfinfo "$tmp/$1") || fail "$1 is no PDF"
    [[ "$info" == *"Pages:           $2"* ]] || fail "$1: pages: $info"
    [[ "$info" == *"Page size:       595.276 x 841.89 pts (A4)"* ]] || fail "$1: size: $info"
    [[ "$info" == *"Title:           Tamo_print"* ]] || fail "$1: title: $info"
}
check display-600.pdf 1
check normal-75.pdf 2
echo "PASS"
