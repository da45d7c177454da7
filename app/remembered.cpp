/*
 * Keeps the list of recent files, newest first, and mirrors it in the settings file as one encoded
 * line a file. Loading or forgetting a file writes the list at once, while a changed place stays
 * in memory until the next write or the end of the run. Nothing is written while on() is false.
 */
#include "app/remembered.h"
#include <cstdio>
#include <filesystem>
#include <system_error>
#include "platform/message_line.h"

namespace fs = std::filesystem;

namespace {
const char recent_key[] = "recent";

// "LINE COL PAGE NAME": the name last, as it may hold blanks.
std::string encode(const Recent_file &f)
{
    return std::to_string(f.line) + " " + std::to_string(f.col) + " " + std::to_string(unsigned(f.page)) + " " +
           f.name;
}

bool decode(const std::string &s, Recent_file &f)
{
    unsigned long line = 0, col = 0, page = 0;
    int used = 0;
    // %n is not counted in the result, hence 3. For "12 4 1 /a b" used becomes 7, where the name
    // starts; used at the end of s means there is no name.
    if (std::sscanf(s.c_str(), "%lu %lu %lu %n", &line, &col, &page, &used) != 3 || used == 0 ||
        std::size_t(used) >= s.size() || col > 0xFFFF || page > 3)
        return false;
    f = {s.substr(std::size_t(used)), q_ui32(line), q_ui16(col), q_ui8(page)};
    return true;
}

bool same(const std::string &a, const std::string &b)
{
    // Equal names match even when the file is gone; equivalent needs it to exist.
    if (a == b) return true;
    std::error_code ec;
    return fs::equivalent(a, b, ec) && !ec;
}
}  // namespace

std::string Remembered::absolute(const std::string &name)
{
    std::error_code ec;
    const fs::path p = fs::absolute(name, ec);
    return ec ? name : p.lexically_normal().string();
}

void Remembered::start(const std::string &dir)
{
    files.clear();
    if (dir.empty()) return;
    std::string why;
    if (file.read(dir, why)) where = dir;
    if (where.empty()) {
        show_message("Settings not used: %s", why.c_str());
        return;
    }
    for (const std::string &s : file.get_all(recent_key)) {
        Recent_file f;
        if (decode(s, f) && files.size() < recent_max) files.push_back(f);
    }
}

const Recent_file *Remembered::find(const std::string &name) const
{
    for (const Recent_file &f : files)
        if (same(f.name, name)) return &f;
    return nullptr;
}

void Remembered::note(const Recent_file &f)
{
    if (!on()) return;
    // The old entry goes first, so a file is listed once. f must not be an element of files, which
    // the erase shifts.
    std::erase_if(files, [&](const Recent_file &r) { return same(r.name, f.name); });
    files.insert(files.begin(), f);
    if (files.size() > recent_max) files.resize(recent_max);
    write();
}

void Remembered::forget(const std::string &name)
{
    std::erase_if(files, [&](const Recent_file &f) { return f.name == name; });
    write();
}

void Remembered::update(const Recent_file &f)
{
    // A file not listed is not added, and the order stays.
    for (Recent_file &r : files)
        if (same(r.name, f.name)) r = f;
}

void Remembered::store()
{
    std::vector<std::string> lines;
    for (const Recent_file &f : files) lines.push_back(encode(f));
    file.set_all(recent_key, lines);
}

bool Remembered::write()
{
    if (!on()) return false;
    store();
    std::string why;
    if (file.write(why)) return true;
    // warned is shared with finish, so a failed save is reported once, though later calls try
    // again.
    if (!warned) show_message("Settings not saved: %s", why.c_str());
    warned = true;
    return false;
}

void Remembered::finish()
{
    if (!on()) return;
    store();
    std::string why;
    if (!file.write(why) && !warned) std::fprintf(stderr, "tamo: settings not saved: %s\n", why.c_str());
}
