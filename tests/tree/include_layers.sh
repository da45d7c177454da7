#!/bin/bash
# Fails when a source file includes a folder of a higher layer, or one of
# its own rank that is not itself (editor and hosts stand side by side).
# Usage: include_layers.sh [SOURCE ROOT]
root=${1:-$(dirname "$0")/../..}
cd "$root" || exit 2
rank() {
    case $1 in
        platform) echo 0 ;; graphics) echo 1 ;; fonts) echo 2 ;; widgets) echo 3 ;;
        editor | hosts) echo 4 ;; app) echo 5 ;; *) echo -1 ;;
    esac
}
bad=0
for dir in platform graphics fonts widgets editor hosts app; do
    own=$(rank "$dir")
    while IFS=: read -r file line text; do
        target=$(sed -n 's/^#include "\([a-z_0-9]*\)\/.*/\1/p' <<<"$text")
        [ -n "$target" ] || continue
        theirs=$(rank "$target")
        [ "$theirs" -lt 0 ] && continue
        if [ "$theirs" -gt "$own" ] || { [ "$theirs" -eq "$own" ] && [ "$target" != "$dir" ]; }; then
            echo "$file:$line: $dir/ includes $target/ (a layer above or beside it)"
            bad=1
        fi
    done < <(grep -rn '^#include "' "$dir" --include='*.h' --include='*.cpp')
done
[ "$bad" -eq 0 ] && echo "no include climbs a layer"
exit "$bad"
