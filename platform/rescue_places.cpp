/*
 * Works out the user's state directory and builds file names in it. find_state_dir copies the path
 * from the environment into the static buffer dir and has to run first. state_dir then creates
 * what is missing of that path; state_base, and journal_name for an unnamed text, ask it for the
 * directory and give up when it returns null.
 */
#include "platform/rescue_places.h"
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#ifdef _WIN32
#include <direct.h>
#endif

namespace {
#ifdef _WIN32
constexpr char sep = '\\';
#else
constexpr char sep = '/';
#endif
char dir[4096];  // empty: no state directory

// at is the length so far and moves on only when text fits with its NUL: 4 bytes added at 5 need a
// room of 10.
bool add(char *out, std::size_t room, std::size_t &at, const char *text)
{
    const std::size_t n = std::strlen(text);
    if (at + n + 1 > room) return false;
    std::memcpy(out + at, text, n + 1);
    at += n;
    return true;
}

bool make_dir(const char *path)
{
#ifdef _WIN32
    return _mkdir(path) == 0;
#else
    return mkdir(path, 0700) == 0;
#endif
}

bool is_dir(const char *path)
{
    struct stat st;
    return stat(path, &st) == 0 && (st.st_mode & S_IFMT) == S_IFDIR;
}
}  // namespace

void find_state_dir()
{
    dir[0] = 0;
    std::size_t at = 0;
#ifdef _WIN32
    const char *base = std::getenv("LOCALAPPDATA");
    if (!base || !*base || !add(dir, sizeof dir, at, base) || !add(dir, sizeof dir, at, "\\Tamo")) dir[0] = 0;
#else
    const char *xdg = std::getenv("XDG_STATE_HOME"), *home = std::getenv("HOME");
    // A relative XDG_STATE_HOME is ignored, as the XDG base-directory rules have it.
    bool ok = xdg && xdg[0] == '/'
                  ? add(dir, sizeof dir, at, xdg)
                  : home && *home && add(dir, sizeof dir, at, home) && add(dir, sizeof dir, at, "/.local/state");
    // A path cut short would name another directory, so dir is emptied when a piece does not fit.
    if (!ok || !add(dir, sizeof dir, at, "/tamo")) dir[0] = 0;
#endif
}

const char *state_dir()
{
    if (!dir[0]) return nullptr;
    if (is_dir(dir)) return dir;
    // Each missing part in turn, from the top.
    for (char *p = dir + 1; *p; ++p) {
        // Each separator in dir becomes a NUL for a moment, so the buffer itself serves as the
        // parent's path without a copy.
        if (*p != sep) continue;
        *p = 0;
        if (!is_dir(dir)) make_dir(dir);
        *p = sep;
    }
    make_dir(dir);
    // The results of mkdir are ignored, since it also fails when another process was quicker; this
    // check decides.
    return is_dir(dir) ? dir : nullptr;
}

bool state_base(const char *file, char *out, std::size_t room)
{
    const char *d = state_dir();
    if (!d) return false;
    const char *last = file && *file ? file : unnamed_base;
    for (const char *p = last; *p; ++p)
        if (*p == '/' || *p == sep) last = p + 1;
    std::size_t at = 0;
    const char sep_text[2] = {sep, 0};
    return add(out, room, at, d) && add(out, room, at, sep_text) && add(out, room, at, last);
}

std::string journal_name(const char *file, unsigned pid, unsigned n)
{
    if (file && *file) return std::string(file) + journal_suffix;
    const char *d = state_dir();
    if (!d) return {};
    return std::string(d) + sep + unnamed_base + "-" + std::to_string(pid) + "-" + std::to_string(n) +
           journal_suffix;
}
