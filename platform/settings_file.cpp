/*
 * Reads the settings into an ordered list of key and value pairs, lets callers look up and change
 * them, and writes the list back through Replacing_file. The list keeps comments, blank lines and
 * unknown keys in place, so a read followed by a write loses none of them. dir is set only when
 * read succeeds, and write refuses to run while it is empty, which keeps a file that was turned
 * down from being overwritten.
 */
#include "platform/settings_file.h"
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include "platform/replace_file.h"
#include "platform/unicode_pages.h"

namespace fs = std::filesystem;

namespace {
const char version_key[] = "version";

std::string trimmed(const std::string &s)
{
    const std::size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

bool valid_utf8(const std::string &s)
{
    const q_ui8 *p = reinterpret_cast<const q_ui8 *>(s.data());
    // The loop has no step of its own: next_utf8 moves i on.
    for (std::size_t i = 0; i < s.size();)
        if (next_utf8(p, s.size(), i) >= utf8_short) return false;
    return true;
}

std::string path_of(const std::string &dir) { return (fs::path(dir) / Settings_file::file_name).string(); }
}  // namespace

std::string Settings_file::default_dir()
{
#ifdef _WIN32
    const char *base = std::getenv("APPDATA");
    return base && *base ? std::string(base) + "\\Tamo" : std::string();
#else
    const char *xdg = std::getenv("XDG_CONFIG_HOME"), *home = std::getenv("HOME");
    // A relative XDG_CONFIG_HOME is ignored, as the XDG base-directory rules have it.
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/tamo";
    return home && *home ? std::string(home) + "/.config/tamo" : std::string();
#endif
}

bool Settings_file::read(const std::string &folder, std::string &why)
{
    dir.clear();
    lines.clear();
    const std::string path = path_of(folder);
    std::error_code ec;
    const fs::file_status fst = fs::status(folder, ec);
    if (fs::exists(fst) && !fs::is_directory(fst)) {
        why = folder + " is not a folder";
        return false;
    }
    const fs::file_status st = fs::status(path, ec);
    if (st.type() == fs::file_type::not_found) {
        dir = folder;
        return true;
    }
    if (fs::is_directory(st)) {
        why = path + " is a folder";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    // One byte more than the limit is asked for, so that a file over size_max can be told from one
    // that just fits.
    std::string text(size_max + 1, '\0');
    in.read(text.data(), std::streamsize(text.size()));
    // A file shorter than the buffer ends with both the eof and fail bits set, which is the normal
    // case. Failing without eof covers a file that could not be opened.
    if (in.bad() || (!in && !in.eof())) {
        why = "cannot read " + path;
        return false;
    }
    text.resize(std::size_t(in.gcount()));
    if (text.size() > size_max || !valid_utf8(text)) {
        why = path + " is damaged";
        return false;
    }
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string t = trimmed(line);
        // The first '=' divides the line, so a value may hold more of them: "a = b=c" gives the
        // key "a" and the value "b=c".
        const std::size_t eq = line.find('=');
        if (t.empty() || t[0] == '#') {
            lines.emplace_back(std::string(), line);
        } else if (eq == std::string::npos || trimmed(line.substr(0, eq)).empty()) {
            why = path + " is damaged";
            lines.clear();
            return false;
        } else {
            lines.emplace_back(trimmed(line.substr(0, eq)), trimmed(line.substr(eq + 1)));
        }
    }
    const std::string v = get(version_key);
    char *end = nullptr;
    const long n = std::strtol(v.c_str(), &end, 10);
    // A missing version line is accepted. With version 1, "2" is refused as too high and "1x"
    // because strtol stops before its end.
    if (!v.empty() && (*end || n > version)) {
        why = path + " is of a later version of the editor";
        lines.clear();
        return false;
    }
    dir = folder;
    return true;
}

bool Settings_file::write(std::string &why) const
{
    // why is left as it was here.
    if (dir.empty()) return false;
    std::error_code ec;
    // An error is not looked at here, since opening the file below then fails and reports it.
    fs::create_directories(dir, ec);
    std::string text = std::string(version_key) + " = " + std::to_string(version) + "\n";
    // The old version line is dropped because a current one already heads the text. An empty key
    // marks a line that goes out as it was read.
    for (const auto &[key, value] : lines)
        if (key != version_key) text += key.empty() ? value + "\n" : key + " = " + value + "\n";
    const std::string path = path_of(dir);
    Replacing_file f;
    if (!f.open(path.c_str())) {
        why = "cannot write " + path;
        return false;
    }
    f.write(text.data(), text.size());
    if (!f.commit()) {
        why = "cannot write " + path + " (the disk may be full)";
        return false;
    }
    return true;
}

std::string Settings_file::get(const std::string &key) const
{
    for (const auto &[k, v] : lines)
        if (k == key) return v;
    return std::string();
}

std::vector<std::string> Settings_file::get_all(const std::string &key) const
{
    std::vector<std::string> r;
    for (const auto &[k, v] : lines)
        if (k == key) r.push_back(v);
    return r;
}

void Settings_file::set(const std::string &key, const std::string &value) { set_all(key, {value}); }

void Settings_file::set_all(const std::string &key, const std::vector<std::string> &values)
{
    // The new lines stand where the first old one stood, or at the end.
    std::size_t at = lines.size();
    // Going backwards, an erase shifts only entries already looked at, and at ends on the first
    // match. With keys a, k, b, k, setting k to x and y gives a, k=x, k=y, b. An empty list of
    // values just removes the key.
    for (std::size_t i = lines.size(); i-- > 0;)
        if (lines[i].first == key) {
            lines.erase(lines.begin() + std::ptrdiff_t(i));
            at = i;
        }
    for (const std::string &v : values) lines.insert(lines.begin() + std::ptrdiff_t(at++), {key, v});
}
