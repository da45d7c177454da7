# Debian packages of the build and the tests, and their installer; sourced
# by tools/run.sh and tools/test.sh.
#
# ---- Package lists: add what your part needs, one name a line. ----
build_packages=(
    g++
    cmake
    make
    pkg-config
    libsdl2-dev
    libcairo2-dev
    libstb-dev
    libhunspell-dev
)
test_packages=(
    libgtest-dev
    libbenchmark-dev
    xvfb
    xdotool
    x11-utils
    xclip
    poppler-utils
    hershey-fonts-data
    cups
    cups-client
    printer-driver-cups-pdf
    fortunes-ru
    enca
    libenca-dev
    developers-reference-ru
    hunspell-ru
    hunspell-en-us
    tesseract-ocr
    netpbm
)
# The peers of bench/peers.sh (tools/bench.sh): vim and mcedit.
bench_packages=(
    vim
    mc
)
# The fuzzers of fuzz/ (tools/fuzz.sh): clang and its libFuzzer runtime.
fuzz_packages=(
    clang
    libclang-rt-dev
)
# The source formatter of tools/format.sh; .clang-format is tuned to
# Debian 12's clang-format 14 (other versions may break lines differently).
format_packages=(
    clang-format
)
# The Windows build and its tests under Wine (wine32 is an i386 package:
# tests/wine/run.sh adds that architecture first).
win32_test_packages=(
    g++-mingw-w64-i686
    g++-mingw-w64-x86-64
    wine
    wine32
    wine64
    x11-apps
    netpbm
    locales
    libxml2-utils
)
# The packages and their checks (tools/package.sh, tools/make_icon.sh):
# the icon's renderer and .ico maker, the Debian tools and the zips.
package_packages=(
    librsvg2-bin
    icoutils
    dpkg-dev
    lintian
    desktop-file-utils
    groff-base
    zip
    unzip
)
# ---- End of the package lists. ----

# Installs those of the named packages that are missing (as root, or
# through sudo when there is one).
ensure_packages() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    echo "installing: ${missing[*]}"
    $sudo apt-get -o DPkg::Lock::Timeout=120 update -qq &&
        $sudo apt-get -o DPkg::Lock::Timeout=120 install -y "${missing[@]}"
}

# Generates the named locales (ru_RU.UTF-8 ...) that are missing: Wine takes
# its ANSI code page from the Unix locale, so the Windows tests run under a
# Russian (1251) and a Western (1252) one.
ensure_locales() {
    local missing=() l
    for l in "$@"; do
        locale -a 2>/dev/null | grep -qix "${l/UTF-8/utf8}" || missing+=("$l")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    for l in "${missing[@]}"; do
        $sudo sed -i "s/^# *\($l UTF-8\)/\1/" /etc/locale.gen
    done
    $sudo locale-gen
}

# Parallel build jobs: the machine's cores, at most 6.
build_jobs() {
    local n
    n=$(nproc 2>/dev/null || echo 2)
    [ "$n" -gt 6 ] && n=6
    echo "$n"
}
