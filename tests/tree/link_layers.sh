#!/bin/bash
# The layers at link level: fails when an object of a layer uses a symbol
# that only a higher layer (or one beside it) defines, whatever its source
# includes or declares for itself. The named exceptions are the program's
# global objects that the lower layers draw with: the three fonts (declared
# in fonts/) and the mouse arrow (graphics/), built in app/globals.cpp in
# their construction order.
# Usage: link_layers.sh BUILD_DIR [OBJECT...]   (extra objects: a self-test's)
build=${1:?usage: link_layers.sh BUILD_DIR [OBJECT...]}
shift
command -v nm >/dev/null || { echo "nm missing"; exit 77; }
mapfile -t objects < <(find "$build/CMakeFiles" -name '*.o' -path '*.dir/*' |
    grep -E '\.dir/(platform|graphics|fonts|widgets|editor|hosts|app)/' | sort)
[ ${#objects[@]} -gt 0 ] || { echo "no objects under $build"; exit 2; }
nm -A "${objects[@]}" "$@" 2>/dev/null | awk -v exceptions="f_8x14 f_sans f_litt st" '
function layer(file) {
    sub(/:.*/, "", file)
    if (match(file, /\.dir\/[a-z_0-9]+\//)) return substr(file, RSTART + 5, RLENGTH - 6)
    n = split(file, parts, "/")  # a self-test object named LAYER/NAME.o
    return parts[n - 1]
}
BEGIN {
    rank["platform"] = 0; rank["graphics"] = 1; rank["fonts"] = 2; rank["widgets"] = 3
    rank["editor"] = 4; rank["hosts"] = 4; rank["app"] = 5
    n = split(exceptions, e, " ")
    for (i = 1; i <= n; ++i) allowed[e[i]] = 1
}
{
    file = $1; sub(/:[^:]*$/, "", file)
    if (NF == 2 && $2 == "U") next
    if ($(NF - 1) == "U") { use[file SUBSEP $NF] = 1; users[file] = 1; next }
    if ($(NF - 1) ~ /^[A-TV-Z]$/ || $(NF - 1) == "u") def[$NF] = def[$NF] " " layer(file)
}
END {
    bad = 0
    for (k in use) {
        split(k, p, SUBSEP)
        sym = p[2]
        if (!(sym in def)) continue  # the system libraries
        mine = layer(p[1])
        ok = 0
        n = split(def[sym], ls, " ")
        for (i = 1; i <= n; ++i)
            if (ls[i] == mine || rank[ls[i]] < rank[mine]) ok = 1
        if (ok || (sym in allowed && def[sym] == " app")) continue
        printf "%s: %s/ uses %s, defined in%s\n", p[1], mine, sym, def[sym]
        bad = 1
    }
    if (!bad) print "no object uses a layer above or beside it"
    exit bad
}'
