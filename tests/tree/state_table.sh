#!/bin/bash
# docs/architecture.md's global-state table against the objects: every
# writable data symbol that a source file of the program defines (file
# scope, static in a class or a function) must be named in the row of its
# module, and every module the table names must exist. Constants are not
# listed: a symbol defined with const (one built at start, as a colour is)
# counts as one. Compiler-made data (guard variables, DW.ref) and the
# bundled stb code of platform/png/ are left out.
# Usage: state_table.sh BUILD_DIR [SOURCE_ROOT] [OBJECT...]   (extra objects: a self-test's,
# named SOURCE.o beside their source)
build=${1:?usage: state_table.sh BUILD_DIR [SOURCE_ROOT] [OBJECT...]}
root=$(cd "${2:-$(dirname "$0")/../..}" && pwd) || exit 2
shift 2 2>/dev/null || shift
command -v objdump >/dev/null && command -v c++filt >/dev/null || { echo "objdump missing"; exit 77; }
doc=$root/docs/architecture.md
mapfile -t objects < <(find "$build/CMakeFiles" -name '*.o' -path '*.dir/*' |
    grep -E '\.dir/(platform|graphics|fonts|widgets|editor|hosts|app)/' | grep -v '/platform/png/' | sort)
[ ${#objects[@]} -gt 0 ] || { echo "no objects under $build"; exit 2; }
bad=0
# module<TAB>names (one per line per module, ranges as PREFIX*SUFFIX).
table=$(awk -F'|' '/^## State/ { on = 1; next } /^## / { on = 0 } on && /^\| `/ {
    mod = $2; gsub(/[` ]/, "", mod)
    cell = $3; names = ""; prev = ""; range = 0
    while (match(cell, /`[^`]*`|\.\.\./)) {
        tok = substr(cell, RSTART, RLENGTH); cell = substr(cell, RSTART + RLENGTH)
        if (tok == "...") { range = 1; continue }
        gsub(/`/, "", tok); n = split(tok, parts, /[^A-Za-z_0-9]+/)
        id = ""; for (i = n; i >= 1 && id == ""; --i) id = parts[i]
        if (range && prev != "") {  # prev ... id: the common prefix and suffix
            p = 0; while (p < length(prev) && substr(prev, 1, p + 1) == substr(id, 1, p + 1)) ++p
            s = 0; while (s < length(prev) - p && substr(prev, length(prev) - s) == substr(id, length(id) - s)) ++s
            id = substr(prev, 1, p) "*" substr(prev, length(prev) - s + 1)
        }
        names = names " " id; prev = id; range = 0
    }
    print mod "\t" names
}' "$doc")
while IFS=$'\t' read -r mod _; do
    [ -e "$root/$mod" ] || { echo "docs/architecture.md: the state table names $mod, which is gone"; bad=1; }
done <<<"$table"
listed() {  # MODULE NAME: the table names NAME in MODULE's rows, or in a header's
    local mod=$1 name=$2 m names n
    while IFS=$'\t' read -r m names; do
        [ "$m" = "$mod" ] || [[ $m == *.h ]] || continue
        for n in $names; do
            # shellcheck disable=SC2053
            [[ $name == $n ]] && return 0
        done
    done <<<"$table"
    return 1
}
constant() {  # SOURCE NAME: defined with const in its source
    grep -qE "^[[:space:]]*(static |inline )*const(expr)? [^;=]*[ ,*]$2[[:space:]]*[({=;[,]" "$root/$1" 2>/dev/null
}
# The sanitizer build adds an __odr_asan.NAME marker beside each global: not state of its own.
while read -r src name; do
    listed "$src" "$name" && continue
    constant "$src" "$name" && continue
    echo "$src: $name is global state that docs/architecture.md's state table does not name"
    bad=1
done < <(for o in "${objects[@]}" "$@"; do
    src=${o#*.dir/}
    [ "$src" = "$o" ] && src=${o#"$root"/}
    objdump -t "$o" | awk -v src="${src%.o}" '/ O / && $4 ~ /^\.(bss|data|tbss|tdata)/ && $4 !~ /^\.data\.rel\.ro/ {
        print src, $NF }'
done | c++filt | grep -v ' DW\.ref\.\| guard variable\| __odr_asan\.' | sed -E 's/\[abi:[a-z0-9]+\]//g; s/\([^()]*\)//g; s/ .*::/ /' | sort -u)
[ "$bad" -eq 0 ] && echo "the state table names every global of the objects"
exit "$bad"
