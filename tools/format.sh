#!/bin/bash
# Formats the C++ sources after .clang-format, in place; with --check it
# changes nothing, lists the files that differ and exits 1. Without file
# names it takes every tracked source but the generated ones, which stay as
# their generators write them.
# usage: tools/format.sh [--check] [FILE...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tools/packages.sh"
ensure_packages "${format_packages[@]}"
cd "$root"

check=0
if [ "${1:-}" = --check ]; then
    check=1
    shift
fi
generated=(fonts/builtin_font_images.cpp editor/russian_letter_stats.cpp)
if [ $# -gt 0 ]; then
    files=("$@")
else
    mapfile -t files < <(git ls-files '*.cpp' '*.h' | grep -vxF -f <(printf '%s\n' "${generated[@]}"))
fi

if [ "$check" -eq 0 ]; then
    printf '%s\0' "${files[@]}" | xargs -0 -P"$(build_jobs)" -n16 clang-format --style=file -i
    exit 0
fi
# A file differs when its formatted text is not the text it has.
mapfile -t differ < <(printf '%s\0' "${files[@]}" |
    xargs -0 -P"$(build_jobs)" -I{} sh -c 'clang-format --style=file "$1" | cmp -s - "$1" || echo "$1"' _ {} |
    sort)
if [ ${#differ[@]} -gt 0 ]; then
    echo "not formatted after .clang-format ($(clang-format --version)):" >&2
    printf '  %s\n' "${differ[@]}" >&2
    echo "tools/format.sh formats them; clang-format --style=file FILE | diff FILE - shows how" >&2
    exit 1
fi
echo "${#files[@]} files formatted after .clang-format"
