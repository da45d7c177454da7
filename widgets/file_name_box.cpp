/*
 * Lists one directory, lets the user walk through it, and turns the name typed or picked into a
 * full path to open or save. enter() sorts out what Enter means: open the highlighted directory,
 * change the filter, or hand a path to choose(), which loads a directory, refuses with a note or
 * goes on to finish the box. load() rebuilds the list and reads filter(), so a new pattern must be
 * set before it is called.
 */
#include "widgets/file_name_box.h"
#include <algorithm>
#include <cctype>
#include <system_error>
#include "platform/file_names.h"

namespace fs = std::filesystem;

namespace {
std::string lower(std::string s)
{
    for (char &c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool is_pattern(const std::string &s) { return s.find_first_of("*?") != std::string::npos; }
}  // namespace

std::string &File_name_box::filter()
{
    static std::string pattern = "*.*";
    return pattern;
}

bool File_name_box::matches(const std::string &pattern, const std::string &name)
{
    // "*.*" must also list names without a dot, which the loop below would refuse.
    if (pattern == "*.*" || pattern == "*") return true;
    // Glob match with backtracking to the last star.
    std::size_t p = 0, n = 0, star = std::string::npos, mark = 0;
    // After a mismatch the last star takes one more character and matching resumes behind it. For
    // "*.c" and "a.b.c" the first dot fits but b is not c, so the star grows to "a.b" and the rest
    // fits.
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

File_name_box::File_name_box(bool save_box, const std::string &offered)
    : Chooser_box(save_box ? "Save file as" : "Open file"), save(save_box)
{
    field_caption = "File name:";
    std::error_code ec;
    fs::path start = fs::current_path(ec);
    const fs::path given = file_path(offered);
    // "/tmp/a.txt" starts in /tmp with "a.txt" in the field; if /tmp is no directory, the whole
    // text stays in the field and the box starts in the current directory.
    if (given.has_parent_path() && fs::is_directory(given.parent_path(), ec)) {
        start = given.parent_path();
        field = path_name(given.filename());
    } else {
        field = offered;
    }
    marked = !field.empty();  // the offered name goes at the first typed character
    load(start);
}

void File_name_box::load(const fs::path &d)
{
    std::error_code ec;
    fs::path abs = fs::weakly_canonical(fs::absolute(d, ec), ec);
    if (ec || !fs::is_directory(abs, ec)) {
        note = "Can't read the directory";
        return;
    }
    std::vector<Entry> dirs, files;
    fs::directory_iterator it(abs, fs::directory_options::skip_permission_denied, ec);
    if (ec) {
        note = "Can't read the directory";
        return;
    }
    // Changed only once the directory has opened, so a failure above leaves the old directory and
    // its list in use.
    dir = abs;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        const std::string name = path_name(it->path().filename());
        if (name.empty() || name[0] == '.') continue;
        std::error_code e2;
        // Directories skip the filter, so the user can still walk through them when no file
        // matches.
        if (it->is_directory(e2))
            dirs.push_back({name, true});
        else if (matches(filter(), name))
            files.push_back({name, false});
    }
    auto by_name = [](const Entry &a, const Entry &b) { return lower(a.name) < lower(b.name); };
    std::sort(dirs.begin(), dirs.end(), by_name);
    std::sort(files.begin(), files.end(), by_name);
    entries.clear();
    if (dir.has_parent_path() && dir != dir.root_path()) entries.push_back({"..", true});
    entries.insert(entries.end(), dirs.begin(), dirs.end());
    entries.insert(entries.end(), files.begin(), files.end());
    rows.clear();
    // rows runs parallel to entries, so sel indexes both; the slash is for show, and entries keeps
    // the bare name that enter() joins to dir.
    for (const Entry &e : entries) rows.push_back(e.dir ? e.name + "/" : e.name);
    info = "Directory: " + path_name(dir);
    info2 = "Files of type: All Files (" + filter() + ")";
    select(0);
}

void File_name_box::moved()
{
    if (sel < int(entries.size()) && !entries[sel].dir) field = entries[sel].name;
}

bool File_name_box::back_on_empty()
{
    load(dir.parent_path());
    return true;
}

bool File_name_box::choose(const fs::path &p)
{
    std::error_code ec;
    if (fs::is_directory(p, ec)) {
        load(p);
        field.clear();
        return true;
    }
    if (!save) {
        if (!fs::exists(p, ec)) {
            note = "File not found: " + path_name(p.filename());
            return true;
        }
        chosen = path_name(p);
        return finish();
    }
    if (!fs::is_directory(p.parent_path(), ec)) {
        note = "No such directory: " + path_name(p.parent_path());
        return true;
    }
    // Set before the replace question is answered; run_file_name_box reads it only if the box was
    // accepted.
    chosen = path_name(p);
    if (fs::exists(p, ec)) return ask_replace(path_name(p.filename()));
    return finish();
}

bool File_name_box::enter(bool from_list)
{
    // A file row falls through to the field, where moved() has put its name.
    if (from_list && sel < int(entries.size()) && entries[sel].dir) {
        if (entries[sel].name == "..") return back_on_empty();
        load(dir / file_path(entries[sel].name));
        return true;
    }
    if (field.empty()) return true;
    if (is_pattern(field)) {
        filter() = field;
        field.clear();
        load(dir);
        return true;
    }
    const fs::path typed = file_path(field);
    return choose(typed.is_absolute() ? typed : dir / typed);
}

bool run_file_name_box(bool save, std::string &path, Q_wndproc proc)
{
    File_name_box box(save, path);
    run_modal(box, proc);
    if (!box.accepted()) return false;
    path = box.result();
    return true;
}
