#include "editor/recovery_journal.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {
const char magic[] = "Tamo recovery journal 1\n";
const char text_mark[] = "text\n";
const char end_mark[] = "\nend of the Tamo recovery journal\n";

struct File_closer {
    std::FILE *f;
    ~File_closer()
    {
        if (f) std::fclose(f);
    }
};

// The journal's size and where its text begins; false when it is no
// whole journal.
bool frame(std::FILE *f, long long &text_at, long long &text_end)
{
    if (std::fseek(f, 0, SEEK_END) != 0) return false;
    const long long size = std::ftell(f);
    const long long tail = static_cast<long long>(sizeof end_mark - 1);
    if (size < tail) return false;
    char end[sizeof end_mark] = {};
    if (std::fseek(f, long(size - tail), SEEK_SET) != 0 ||
        std::fread(end, 1, std::size_t(tail), f) != std::size_t(tail))
        return false;
    if (std::memcmp(end, end_mark, std::size_t(tail)) != 0) return false;
    text_end = size - tail;
    std::rewind(f);
    char line[8192];
    if (!std::fgets(line, sizeof line, f) || std::strcmp(line, magic) != 0) return false;
    while (std::fgets(line, sizeof line, f))
        if (std::strcmp(line, text_mark) == 0) {
            text_at = std::ftell(f);
            return text_at <= text_end;
        }
    return false;
}
}  // namespace

bool write_journal(const char *path, Q_str &text, const Write_form &form, const Journal_header &h)
{
    char ids[200];
    std::snprintf(ids, sizeof ids, "disk %d %llu %llu %llu %lld\npage %u %u\n", h.disk.exists ? 1 : 0, h.disk.dev,
                  h.disk.ino, h.disk.size, h.disk.mtime_ns, unsigned(h.page), h.utf8 ? 1u : 0u);
    const std::string head = std::string(magic) + "pid " + std::to_string(h.writer.pid) + "\nstart " +
                             std::to_string(h.writer.start) + "\nhost " + h.writer.host + "\nfile " + h.file +
                             "\n" + ids + text_mark;
    return text.save_framed(path, head, end_mark, form);
}

Journal_state read_journal(const char *path, Journal_header &h)
{
    File_closer c{std::fopen(path, "rb")};
    if (!c.f) return Journal_state::none;
    long long at = 0, end = 0;
    if (!frame(c.f, at, end)) return Journal_state::damaged;
    std::rewind(c.f);
    char line[8192];
    std::fgets(line, sizeof line, c.f);  // the magic, checked
    h = Journal_header();
    int fields = 0;
    while (std::fgets(line, sizeof line, c.f) && std::strcmp(line, text_mark) != 0) {
        line[std::strcspn(line, "\n")] = 0;
        unsigned a = 0, b = 0;
        int exists = 0;
        if (std::sscanf(line, "pid %u", &h.writer.pid) == 1) {
            ++fields;
        } else if (std::sscanf(line, "start %llu", &h.writer.start) == 1) {
            ++fields;
        } else if (std::strncmp(line, "host ", 5) == 0) {
            h.writer.host = line + 5;
            ++fields;
        } else if (std::strncmp(line, "file ", 5) == 0) {
            h.file = line + 5;
            ++fields;
        } else if (std::sscanf(line, "disk %d %llu %llu %llu %lld", &exists, &h.disk.dev, &h.disk.ino,
                               &h.disk.size, &h.disk.mtime_ns) == 5) {
            h.disk.exists = exists != 0;
            ++fields;
        } else if (std::sscanf(line, "page %u %u", &a, &b) == 2 && a < 4) {
            h.page = q_ui8(a);
            h.utf8 = b != 0;
            ++fields;
        } else {
            return Journal_state::damaged;
        }
    }
    return fields == 6 ? Journal_state::read : Journal_state::damaged;
}

bool journal_text_to(const char *path, const char *to)
{
    File_closer in{std::fopen(path, "rb")};
    if (!in.f) return false;
    long long at = 0, end = 0;
    if (!frame(in.f, at, end) || std::fseek(in.f, long(at), SEEK_SET) != 0) return false;
    File_closer out{std::fopen(to, "wb")};
    if (!out.f) return false;
    std::vector<char> buf(1 << 20);
    for (long long left = end - at; left > 0;) {
        const std::size_t n = std::fread(buf.data(), 1, std::size_t(std::min<long long>(left, 1 << 20)), in.f);
        if (n == 0 || std::fwrite(buf.data(), 1, n, out.f) != n) return false;
        left -= static_cast<long long>(n);
    }
    const bool ok = std::fclose(out.f) == 0;
    out.f = nullptr;
    return ok;
}
