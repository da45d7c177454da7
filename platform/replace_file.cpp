#include "platform/replace_file.h"
#include "platform/buffered_write.h"
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <new>
#include <random>
#include "platform/file_names.h"
#include "platform/file_ops.h"

Replacing_file::~Replacing_file() { abandon(); }

namespace {
// The first bytes of name, at most n, never cutting a UTF-8 character.
std::string utf8_prefix(const std::string &name, std::size_t n)
{
    if (name.size() <= n) return name;
    while (n > 0 && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) --n;
    return name.substr(0, n);
}

// A temporary name beside target that nobody has taken: its own name's
// start (short enough for any name length), a marker and random letters.
int make_temporary(const std::string &target, std::string &temp)
{
    namespace fs = std::filesystem;
    const fs::path p = file_path(target);
    std::string base = utf8_prefix(path_name(p.filename()), 64) + ".tamo~";
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device rd;
    for (int tries = 0; tries < 100; ++tries) {
        std::string name = base;
        for (int i = 0; i < 8; ++i) name += letters[rd() % (sizeof letters - 1)];
        temp = path_name(p.parent_path() / file_path(name));
        int fd = create_exclusive(temp);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}
}  // namespace

bool Replacing_file::open(const char *name, bool durable_write)
{
    abandon();
    durable = durable_write;
#ifdef _WIN32
    if (is_device_name(name)) return false;  // a device, not a file: the text would go nowhere
#endif
    std::string real = resolve_links(name);
    if (real.empty()) return false;
    File_facts was = file_facts(real);
    if (was.directory) return false;
    // A file that may not be written stays as it is, though its directory
    // would let a new file take its place.
    if (was.exists && !may_write(real)) return false;
    target = real;
    existed = was.exists;
    regular = !existed || was.regular;
    mode = existed ? was.mode : new_file_mode();
    // A device or another name of the same file must see the new bytes.
    in_place = existed && (!was.regular || was.links > 1);
    if (!in_place) {
        fd = make_temporary(target, temp);
        if (fd < 0) {
            temp.clear();
            if (!existed) return false;
            in_place = true;  // no room for a temporary, the file itself is writable
        } else if (existed && !keep_owner(fd, was)) {
            close_file(fd);
            fd = -1;
            remove_file(temp);
            temp.clear();
            in_place = true;
        }
    }
    out.clear();
    used = 0;
    failed = false;
    return true;
}

bool Replacing_file::flush()
{
    if (!failed && used && !write_all(fd, out.data(), used)) failed = true;
    used = 0;
    return !failed;
}

unsigned char *Replacing_file::reserve(std::size_t n)
{
    if (failed) return nullptr;
    if (used + n > out.size() && !in_place && used + n > buffer_size && !flush()) return nullptr;
    if (used + n > out.size()) {
        // The buffer grows with what is written: a small file (a journal
        // written every second) never pays for a whole buffer's pages.
        std::size_t want = std::max({out.size() * 2, used + n, std::size_t(4096)});
        if (!in_place) want = std::min(want, buffer_size);
        try {
            out.resize(want);
        } catch (const std::bad_alloc &) {
            failed = true;
            return nullptr;
        }
    }
    return out.data() + used;
}

void Replacing_file::write(const void *p, std::size_t n) { write_through_buffer(*this, p, n); }

bool Replacing_file::write_in_place()
{
    if (failed) return false;
    int f = open_for_writing(target);
    if (f < 0) return false;
    // Room first: a full disk then stops the save before a byte changes.
    bool ok = (!regular || reserve_space(f, used)) && write_all(f, out.data(), used);
    if (ok && regular) ok = set_size(f, used) && (!durable || sync_file(f));
    ok = close_file(f) && ok;
    return ok;
}

bool Replacing_file::commit()
{
    if (in_place) {
        in_place = false;
        return write_in_place();
    }
    if (fd < 0) return false;
    bool ok = flush() && set_mode(fd, mode) && (!durable || sync_file(fd));
    ok = close_file(fd) && ok;
    fd = -1;
    // A file that needs no sync takes the old one's place by an exchange
    // where it can (a rename over a file would write the new one out):
    // the temporary then holds the old one and goes.
    const bool swapped = ok && !durable && existed && exchange_files(temp, target);
    ok = ok && (swapped || rename_file(temp, target));
    if (ok && durable) sync_directory_of(target);
    if (!ok || swapped) remove_file(temp);
    temp.clear();
    return ok;
}

void Replacing_file::abandon()
{
    if (fd >= 0) close_file(fd);
    fd = -1;
    if (!temp.empty()) remove_file(temp);
    temp.clear();
    in_place = false;
}

bool sync_written(const std::string &path)
{
    const int f = open_for_writing(path);
    if (f < 0) return false;
    const bool ok = sync_file(f);
    if (!close_file(f) || !ok) return false;
    sync_directory_of(path);
    return true;
}

bool overwrite_small(const std::string &path, const void *p, std::size_t n)
{
    constexpr std::size_t page = 4096;
    const File_facts was = file_facts(path);
    if (n > page || !was.regular || was.links != 1 || file_id(path).size > n) return false;
    const int f = open_for_writing(path);
    if (f < 0) return false;
    const bool ok = write_all(f, static_cast<const unsigned char *>(p), n);
    return close_file(f) && ok;
}
