#!/bin/bash
# Fails when a source file includes a folder of a higher layer, or one of
# its own rank that is not itself (editor and hosts stand side by side).
# Every spelling counts: blanks around the '#', <...> as "...", and a path
# through "..": each include is resolved as the compiler finds it (beside
# the file first, then from the source root).
# And the OS seam: a file of the core that includes a system header or
# tests _WIN32 must be one that docs/architecture.md's OS seam table names.
# Usage: include_layers.sh [SOURCE ROOT]
root=$(cd "${1:-$(dirname "$0")/../..}" && pwd) || exit 2
cd "$root" || exit 2
rank() {
    case $1 in
        platform) echo 0 ;; graphics) echo 1 ;; fonts) echo 2 ;; widgets) echo 3 ;;
        editor | hosts) echo 4 ;; app) echo 5 ;; *) echo -1 ;;
    esac
}
include='^[[:space:]]*#[[:space:]]*include[[:space:]]*(["<])([^">]*)[">]'
bad=0
for dir in platform graphics fonts widgets editor hosts app; do
    own=$(rank "$dir")
    while IFS=: read -r file line text; do
        [[ $text =~ $include ]] || continue
        path=${BASH_REMATCH[2]}
        here=${file%/*}
        where=$path
        [ "${BASH_REMATCH[1]}" = '"' ] && [ -e "$here/$path" ] && where=$here/$path
        [[ $where == *./* ]] && where=$(realpath -m --relative-to="$root" "$root/$where")
        target=${where%%/*}
        [ "$target" != "$where" ] || continue
        theirs=$(rank "$target")
        [ "$theirs" -lt 0 ] && continue
        if [ "$theirs" -gt "$own" ] || { [ "$theirs" -eq "$own" ] && [ "$target" != "$dir" ]; }; then
            echo "$file:$line: $dir/ includes $target/ (a layer above or beside it)"
            bad=1
        fi
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include' "$dir" --include='*.h' --include='*.cpp' --include='*.inc')
done
seam=$(awk -F'`' '/^\| OS seam \|/ { on = 1; next } on && !/^\|/ { exit } on && NF > 2 { print $2 }' docs/architecture.md)
os_header='^[[:space:]]*#[[:space:]]*(include[[:space:]]*<(unistd|fcntl|signal|pwd|dirent|direct|io|process|malloc|windows|shlobj|sys/[a-z_]+)\.h>|if.*_WIN32)'
while IFS=: read -r file line _; do
    case $file in hosts/* | platform/png/* | fonts/font_sheet.cpp | app/main*.cpp) continue ;; esac
    grep -qxF "$file" <<<"$seam" && continue
    echo "$file:$line: calls the system, but docs/architecture.md's OS seam does not name it"
    bad=1
done < <(grep -rnE "$os_header" platform graphics fonts widgets editor hosts app --include='*.h' --include='*.cpp' | sort -t: -k1,1 -u)
[ "$bad" -eq 0 ] && echo "no include climbs a layer; the OS seam is the documented one"
exit "$bad"
