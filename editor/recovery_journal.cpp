/*
 * Keeps a text, or the changes made to one, in a journal file: a magic line, seven header lines, a
 * text mark, the body and an end mark. The body is either the whole text in its file form or a run
 * of op records, each followed by the lines it puts in. Readers call frame first, which checks
 * both ends of the file, so a journal cut short in writing is refused before its body is used.
 * read_journal returns the header, journal_text_to copies the body out unchanged, and
 * apply_journal_changes replays it on a list of lines.
 */
#include "editor/recovery_journal.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>
#include "platform/replace_file.h"

namespace {
// The first two marks keep their newline because they are compared with whole lines from fgets.
// The end mark starts with one, so it stands on its own line whatever the body ends with.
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
    // The array's closing zero is not in the file, hence the minus 1.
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
            // An empty body gives equal offsets and is valid; a text mark found inside the end
            // mark's range is not.
            return text_at <= text_end;
        }
    return false;
}

std::string head_of(const Journal_header &h)
{
    char ids[240];
    std::snprintf(ids, sizeof ids, "disk %d %llu %llu %llu %lld\npage %u %u\nkind %s %u\n", h.disk.exists ? 1 : 0,
                  h.disk.dev, h.disk.ino, h.disk.size, h.disk.mtime_ns, unsigned(h.page), h.utf8 ? 1u : 0u,
                  h.changes ? "changes" : "whole", unsigned(h.base_page));
    // read_journal counts these seven lines, so a line added here needs a branch and a new total
    // there.
    return std::string(magic) + "pid " + std::to_string(h.writer.pid) + "\nstart " +
           std::to_string(h.writer.start) + "\nhost " + h.writer.host + "\nfile " + h.file + "\n" + ids +
           text_mark;
}
}  // namespace

bool write_journal(const char *path, Q_str &text, const Write_form &form, const Journal_header &h, bool durable)
{
    // The copy forces the kind line to say "whole", whatever the caller's header holds.
    Journal_header whole = h;
    whole.changes = false;
    return text.save_framed(path, head_of(whole), end_mark, form, durable);
}

void add_change(std::string &out, q_ui32 first, q_ui32 cut, const Q_str *from, q_ui32 put)
{
    // The record says: at line first take out cut lines, then put in put lines. from must lead to
    // at least put text lines, or the replay finds fewer line records than promised and fails.
    out += "op " + std::to_string(first) + " " + std::to_string(cut) + " " + std::to_string(put) + "\n";
    for (q_ui32 i = 0; i < put && from && !from->is_bottom(); ++i, from = from->down) {
        out += "line " + std::to_string(from->len) + " " + std::to_string(int(from->flg_end)) + "\n";
        // The characters go out raw, two bytes each and with no newline after them; the reader
        // relies on the length, so any byte value may occur.
        out.append(reinterpret_cast<const char *>(from->buf()), 2u * from->len);
    }
}

bool write_journal_changes(const char *path, const std::string &changes, const Journal_header &h, bool durable)
{
    const std::string head = head_of(h);
    if (!durable) {
        // Written again every second: a small one in place, as cheap as a
        // write gets (a new file and a rename take a hundred times longer).
        const std::string all = head + changes + end_mark;
        // When the file cannot be overwritten in place, the full replacement below is used
        // instead.
        if (overwrite_small(path, all.data(), all.size())) return true;
    }
    Replacing_file out;
    if (!out.open(path, durable)) return false;
    out.write(head.data(), head.size());
    out.write(changes.data(), changes.size());
    out.write(end_mark, sizeof end_mark - 1);
    return out.commit();
}

// Operations apply in file order, each one's line number counting the lines as the earlier ones
// left them. On false the list may already be partly changed, while all_s still matches it.
bool apply_journal_changes(const char *path, Q_str &head, q_ui32 &all_s)
{
    File_closer c{std::fopen(path, "rb")};
    long long at = 0, end = 0;
    if (!c.f || !frame(c.f, at, end) || std::fseek(c.f, long(at), SEEK_SET) != 0) return false;
    std::vector<char> ops(std::size_t(end - at));
    if (!ops.empty() && std::fread(ops.data(), 1, ops.size(), c.f) != ops.size()) return false;
    std::size_t p = 0;
    // A line "WORD N N ..." of n numbers.
    auto numbers = [&](const char *word, unsigned long long *v, int n) {
        const std::size_t nl = std::string_view(ops.data(), ops.size()).find('\n', p);
        if (nl == std::string_view::npos) return false;
        // The line is copied because strtoull needs a closing zero, which the raw buffer does not
        // have.
        const std::string l(ops.data() + p, nl - p), w = std::string(word) + " ";
        p = nl + 1;
        if (l.rfind(w, 0) != 0) return false;
        const char *s = l.c_str() + w.size();
        for (int i = 0; i < n; ++i) {
            char *e = nullptr;
            v[i] = std::strtoull(s, &e, 10);
            if (e == s) return false;
            s = e;
        }
        return *s == 0;
    };
    while (p < ops.size()) {
        unsigned long long op[3];
        // Line all_s + 1 is allowed: it stands just past the last line, for appending.
        if (!numbers("op", op, 3) || op[0] < 1 || op[0] > static_cast<unsigned long long>(all_s) + 1) return false;
        Q_str *above = head.seek_str(q_si32(op[0] - 1), 0);
        Q_str *f = nullptr, *l = nullptr;
        const q_ui32 cut = op[1] ? above->cut_below(q_ui32(op[1]), f, l) : 0;
        Q_str::free_chain(f);
        all_s -= cut;
        if (cut != op[1]) return false;
        for (unsigned long long i = 0; i < op[2]; ++i) {
            unsigned long long ln[2];
            // The length is checked against the bytes left before ins reads them.
            if (!numbers("line", ln, 2) || ln[0] > Q_str::len_max || p + 2 * ln[0] > ops.size()) return false;
            Q_str *s = above->ins(ops.data() + p, q_ui16(ln[0]), 1);
            if (!s) return false;
            // The field holds a single bit, so a 2 stored directly would turn into 0.
            s->flg_end = q_ui8(ln[1] != 0);
            p += 2 * ln[0];
            // Each new line goes below the one before; with above left in place they would come
            // out in reverse.
            above = s;
            ++all_s;
        }
    }
    return true;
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
    // Clears what an earlier read may have left. After a damaged result h can be partly filled and
    // must not be used.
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
        } else if (char kind[16] = {}; std::sscanf(line, "kind %15s %u", kind, &a) == 2 && a < 4 &&
                                       (std::strcmp(kind, "whole") == 0 || std::strcmp(kind, "changes") == 0)) {
            // Both allowed words were matched in full above, so the first letter is enough to tell
            // them apart.
            h.changes = kind[0] == 'c';
            h.base_page = q_ui8(a);
            ++fields;
        } else if (std::sscanf(line, "page %u %u", &a, &b) == 2 && a < 4) {
            h.page = q_ui8(a);
            h.utf8 = b != 0;
            ++fields;
        } else {
            return Journal_state::damaged;
        }
    }
    // Lines may come in any order, but only their number is checked, not that each kind came once.
    return fields == 7 ? Journal_state::read : Journal_state::damaged;
}

bool journal_text_to(const char *path, const char *to)
{
    File_closer in{std::fopen(path, "rb")};
    if (!in.f) return false;
    long long at = 0, end = 0;
    if (!frame(in.f, at, end) || std::fseek(in.f, long(at), SEEK_SET) != 0) return false;
    // Opened only after the journal has passed its check, since "wb" empties an existing file at
    // once.
    File_closer out{std::fopen(to, "wb")};
    if (!out.f) return false;
    std::vector<char> buf(1 << 20);
    // Counting down from the body's length keeps the end mark out of the copy.
    for (long long left = end - at; left > 0;) {
        const std::size_t n = std::fread(buf.data(), 1, std::size_t(std::min<long long>(left, 1 << 20)), in.f);
        if (n == 0 || std::fwrite(buf.data(), 1, n, out.f) != n) return false;
        left -= static_cast<long long>(n);
    }
    // Closing flushes the last buffered bytes, so a full disk may show only here. f is then
    // cleared to keep File_closer from closing it twice.
    const bool ok = std::fclose(out.f) == 0;
    out.f = nullptr;
    return ok;
}
