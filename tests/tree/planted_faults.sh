#!/bin/bash
# The tree checks can fail: in a scratch copy of the sources, each spelling
# of a climbing include, an object using a symbol of a higher layer, and an
# undocumented global are planted one at a time, and the check that guards
# each must go red naming it (and stay green without it).
# Usage: planted_faults.sh SOURCE_ROOT BUILD_DIR CXX
root=$(cd "$1" && pwd) && build=$(cd "$2" && pwd) || exit 2
cxx=${3:-c++}
here=$root/tests/tree
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$root"/{platform,graphics,fonts,widgets,editor,hosts,app,docs} "$work"/
failed=0
expect() {  # WHAT EXPECTED_TEXT COMMAND...: the command fails and says the text
    local what=$1 text=$2 out
    shift 2
    out=$("$@" 2>&1)
    if [ $? -ne 0 ] && grep -qF -- "$text" <<<"$out"; then
        echo "red as it should be: $what"
    else
        echo "NOT CAUGHT: $what"
        echo "$out" | sed 's/^/    /'
        failed=1
    fi
}
bash "$here/include_layers.sh" "$work" >/dev/null || { echo "the scratch copy is not clean"; exit 1; }
for spelling in '#include "app/entry.h"' '#  include "app/entry.h"' '  #include "app/entry.h"' \
    '# include <app/entry.h>' '#include "../app/entry.h"' '#include "../graphics/../app/entry.h"'; do
    printf '%s\n' "$spelling" >"$work/graphics/planted.h"
    expect "graphics/ including app/ as: $spelling" "graphics/planted.h:1: graphics/ includes app/" \
        bash "$here/include_layers.sh" "$work"
done
# Beside its own file a quoted name is the file's neighbour, not a climb.
printf '#include "planted.h"\n' >"$work/graphics/planted_too.h"
printf '\n' >"$work/graphics/planted.h"
bash "$here/include_layers.sh" "$work" >/dev/null || { echo "NOT CLEAN: an include of a neighbour"; failed=1; }
rm -f "$work"/graphics/planted*.h
for spelling in '#include <unistd.h>' '#ifdef _WIN32'; do
    printf '%s\n' "$spelling" >"$work/editor/planted.cpp"
    expect "a system call outside the OS seam: $spelling" "editor/planted.cpp:1: calls the system" \
        bash "$here/include_layers.sh" "$work"
done
rm -f "$work/editor/planted.cpp"

mkdir -p "$work/objects/app" "$work/objects/graphics"
echo 'int planted_up() { return 1; }' >"$work/objects/app/up.cpp"
echo 'int planted_up(); int planted_use() { return planted_up(); }' >"$work/objects/graphics/use.cpp"
"$cxx" -c "$work/objects/app/up.cpp" -o "$work/objects/app/up.o" &&
    "$cxx" -c "$work/objects/graphics/use.cpp" -o "$work/objects/graphics/use.o" || exit 2
expect "graphics/ calling a function that only app/ defines" "graphics/ uses _Z10planted_upv" \
    bash "$here/link_layers.sh" "$build" "$work/objects/app/up.o" "$work/objects/graphics/use.o"

echo 'int planted_count; int planted_bump() { return ++planted_count; }' >"$work/editor/planted_state.cpp"
echo 'extern const int planted_limit; const int planted_limit = 3; int planted_get() { return planted_limit; }' \
    >"$work/editor/planted_const.cpp"
"$cxx" -c "$work/editor/planted_state.cpp" -o "$work/editor/planted_state.cpp.o" &&
    "$cxx" -c "$work/editor/planted_const.cpp" -o "$work/editor/planted_const.cpp.o" || exit 2
bash "$here/state_table.sh" "$build" "$work" "$work/editor/planted_const.cpp.o" >/dev/null ||
    { echo "NOT CLEAN: a constant counted as state"; failed=1; }
expect "an undocumented global in editor/" "editor/planted_state.cpp: planted_count is global state" \
    bash "$here/state_table.sh" "$build" "$work" "$work/editor/planted_state.cpp.o"
sed -i 's/| `platform\/memory.cpp` |/| `platform\/memory_gone.cpp` |/' "$work/docs/architecture.md"
expect "a state-table row of a module that is gone" "names platform/memory_gone.cpp, which is gone" \
    bash "$here/state_table.sh" "$build" "$work"
exit "$failed"
