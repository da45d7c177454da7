// The text file format: load, save, save_blk and the dump print_all.
#include <algorithm>
#include <bit>
#include <cinttypes>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>
#include "editor/line_block.h"
#include "editor/line_store.h"
#include "editor/utf8_file.h"
#include "platform/call_trace.h"
#include "platform/diagnostics.h"
#include "platform/file_names.h"
#include "platform/memory.h"
#include "platform/replace_file.h"
#include "platform/rescue_file.h"
#include "platform/unicode_pages.h"

static_assert(std::endian::native == std::endian::little, "the loader packs bytes little-endian");

namespace {
constexpr q_ui8 CR = 13, LF = 10;
constexpr std::size_t read_chunk = 1 << 20;

enum class Read_result { done, read_error, no_memory };
using enum Read_result;

// Reads a text file into a chain of lines: a line ends at CR or LF (CR LF
// and LF CR end one line), and a longer run than `limit` characters is cut
// into pieces with flg_end 0. W is the bytes per character; the line end
// is told by the low (last) byte of a character.
template <int W> class Text_reader {
public:
    // Reads `size` bytes, the size found at open, so a file that grows
    // meanwhile is not chased; 0 reads to the end (files that report no
    // size, as those of /proc).
    // scan, when given, is fed the bytes of each line (8-bit texts only).
    Text_reader(FILE *f, Line_chain &c, std::uint64_t size, Utf8_scan *scan)
        : f(f), chain(c), in(read_chunk + (limit + 2) * W + W), left(size), bounded(size != 0), scan(scan)
    {
    }

    bool shrank = false;  // the file ended before the size found at open
    Line_ends ends;       // the line ends met

    Read_result run()
    {
        std::size_t have = 0;  // bytes in `in`
        bool eof = false;
        for (;;) {
            if (!eof) {
                std::size_t want = std::min(read_chunk, in.size() - W - have);
                if (bounded && want > left) want = std::size_t(left);
                std::size_t got = q_fread(in.data() + have, 0, q_ui32(want), f);
                have += got;
                if (bounded) left -= got;
                if (got < want || (bounded && left == 0)) {
                    if (std::ferror(f)) return read_error;
                    shrank = got < want && bounded;
                    eof = true;
                    // A last odd byte of a 2-byte text keeps a zero low byte.
                    while (have % W) in[have++] = 0;
                }
            }
            std::size_t units = have / W, pos = 0;
            Read_result r = lines(units, eof, pos);
            if (r != done) return r;
            std::memmove(in.data(), in.data() + pos * W, have - pos * W);
            have -= pos * W;
            if (eof && have == 0) return done;
        }
    }

private:
    static constexpr std::size_t limit = Q_str::size_max / W;

    q_ui8 low(std::size_t u) const { return in[u * W + W - 1]; }
    bool is_end(std::size_t u) const { return low(u) == CR || low(u) == LF; }

    // The first unit of [u, stop) that is CR or LF, or stop.
    std::size_t first_end(std::size_t u, std::size_t stop) const
    {
        if (u < stop && is_end(u)) return u;  // an empty line
        if constexpr (W == 1) {
            // Eight bytes at a time: a byte equal to CR or LF turns into a
            // zero byte, whose high bit the subtraction then sets (only the
            // lowest flagged byte is exact, which is the one wanted).
            constexpr std::uint64_t ones = 0x0101010101010101u, highs = 0x8080808080808080u;
            auto zero_bytes = [](std::uint64_t v) { return (v - ones) & ~v & highs; };
            for (; u + 8 <= stop; u += 8) {
                std::uint64_t x;
                std::memcpy(&x, in.data() + u, 8);
                if (std::uint64_t m = zero_bytes(x ^ (ones * CR)) | zero_bytes(x ^ (ones * LF)))
                    return u + std::size_t(std::countr_zero(m)) / 8;
            }
        }
        while (u < stop && !is_end(u)) ++u;
        return u;
    }

    // Takes the complete lines of units [pos, units); moves pos past them.
    Read_result lines(std::size_t units, bool eof, std::size_t &pos)
    {
        while (pos < units) {
            std::size_t stop = pos + limit + 1 < units ? pos + limit + 1 : units;
            std::size_t e = first_end(pos, stop);
            if (e < stop) {  // a line end within reach
                std::size_t after = e + 1;
                if (after == units && !eof) return done;  // its pair may follow
                if (after < units && is_end(after) && low(after) != low(e)) ++after;
                if (!emit(pos, e - pos, 1)) return no_memory;
                count_end(e, after - e);
                pos = after;
            } else if (stop == pos + limit + 1) {  // a full piece, more follows
                if (!emit(pos, limit, 0)) return no_memory;
                pos += limit;
            } else if (eof) {  // the last line, without a line end
                if (!emit(pos, units - pos, 1)) return no_memory;
                ends.final_end = false;
                pos = units;
            } else {
                return done;  // wait for more of the line
            }
        }
        return done;
    }

    // The line end of n units (1 or 2) at unit e.
    void count_end(std::size_t e, std::size_t n)
    {
        const bool cr = low(e) == CR;
        ++ends.count[n == 2 ? (cr ? 0 : 3) : (cr ? 2 : 1)];
        ends.final_end = true;
    }

    bool emit(std::size_t from, std::size_t n, q_ui8 flg_end)
    {
        if (!chain.add(in.data() + from * W, q_ui16(n), W == 2, flg_end)) return false;
        if constexpr (W == 1)
            if (scan) scan->piece(in.data() + from, n, flg_end);
        return true;
    }

    FILE *f;
    Line_chain &chain;
    std::vector<q_ui8> in;
    std::uint64_t left;  // bytes still to read when bounded
    bool bounded;
    Utf8_scan *scan;
};

// A file name that can be read as a text: an ordinary file (devices,
// FIFOs and directories would hang or fail the read).
bool readable_file(const char *fname)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(file_path(fname), ec);
}
}  // namespace

q_ui32 Q_str::load(const char *fname, Line_ends *ends, Utf8_scan *scan)
{
    static const char p_name[] = "q_ui16 Q_str::load(q_pchr fname)";
    Call_trace t(p_name);
    FILE *f = readable_file(fname) ? open_file(fname, "rb") : nullptr;
    if (!f) {
        qwarning(p_name, "Can't open", fname, "", "", 0, 0);
        return 0;
    }
    std::error_code ec;
    std::uint64_t size = std::filesystem::file_size(file_path(fname), ec);
    if (ec) size = 0;
    Line_chain chain;
    Read_result result;
    bool shrank;
    auto read = [&](auto &&r) {
        result = r.run();
        shrank = r.shrank;
        if (ends) *ends = r.ends;
    };
    if (flg_unicode)
        read(Text_reader<2>(f, chain, size, nullptr));
    else
        read(Text_reader<1>(f, chain, size, scan));
    std::fclose(f);
    if (result != done) {
        // A part of the file is no text to edit: a save would cut the file
        // down to it. The list stays as it was.
        free_chain(chain.first);
        qwarning(p_name, result == read_error ? "Can't read" : "No memory for string 4 from file", fname, "", "",
                 0, 0);
        return 0;
    }
    if (shrank) qwarning(p_name, "File shrank while read", fname, "", "", 0, 0);
    if (chain.first) link_chain(chain.first, chain.last);
    return chain.count;
}

namespace {
// Writes characters in the width of the text (the low byte alone, or the
// high byte and then the low byte), or as UTF-8 when the form says so, to a
// Replacing_file or a Rescue_file.
template <class Out> class Text_writer {
public:
    Text_writer(Out &out, q_ui8 flg_unicode, const Write_form &form = Write_form())
        : out(out), w(flg_unicode ? 2 : 1), form(form)
    {
        if (form.bom) out.write("\xEF\xBB\xBF", 3);
    }

    void chars(const Q_char *c, q_ui16 n)
    {
        if (form.utf8_page >= 0 && w == 1) return utf8_chars(c, n);
        unsigned char *d = out.reserve(std::size_t(n) * w);
        if (!d) return;
        if (w == 2) {
            std::memcpy(d, c, std::size_t(n) * 2);
        } else {
            q_ui16 i = 0;
            // Four characters at a time give their four low bytes.
            for (; i + 4 <= n; i += 4) {
                std::uint64_t y;
                std::memcpy(&y, c + i, 8);
                y = (y >> 8) & 0x00FF00FF00FF00FFu;
                y = (y | (y >> 8)) & 0x0000FFFF0000FFFFu;
                std::uint32_t x = std::uint32_t(y | (y >> 16));
                std::memcpy(d + i, &x, 4);
            }
            for (; i < n; ++i) d[i] = c[i].c[1];
        }
        out.advance(std::size_t(n) * w);
    }
    void blanks(q_ui32 n)
    {
        const Q_char blank(q_ui8(' '));
        for (; n; --n) chars(&blank, 1);
    }
    // The line end after s; none after the last line when the form wants none.
    void line_end(const Q_str *s, bool last)
    {
        if (!s->flg_end || (last && !form.final_end)) return;
        if (form.utf8_page >= 0 || w == 1)
            out.write(form.line_end, std::strlen(form.line_end));
        else
            for (const char *e = form.line_end; *e; ++e) {
                const Q_char c{q_ui8(*e)};
                chars(&c, 1);
            }
    }

private:
    void utf8_chars(const Q_char *c, q_ui16 n)
    {
        unsigned char *d = out.reserve(std::size_t(n) * 3);
        if (!d) return;
        unsigned char *p = d;
        const q_ui8 page = q_ui8(form.utf8_page);
        for (q_ui16 i = 0; i < n; ++i) {
            const Utf8_seq &u = utf8_of(page, c[i].c[1]);
            std::memcpy(p, u.b, 3);
            p += u.n;
        }
        out.advance(std::size_t(p - d));
    }

    Out &out;
    int w;
    Write_form form;
};

// The last line of the text: the bottom sentinel follows.
bool is_last(const Q_str *s) { return !s->down || s->down->is_bottom(); }
}  // namespace

template <class Out> void Q_str::write_lines(Out &out, Q_pstr from, q_ui8 width, const Write_form &form)
{
    Text_writer<Out> w(out, width, form);
    for (Q_pstr s = from; s; s = s->down) {
        if (s->is_sentinel()) continue;
        w.chars(s->buf(), s->len);
        w.line_end(s, is_last(s));
    }
}

bool Q_str::rescue(Rescue_file &out, const Write_form &form)
{
    // No trace here: its file is no business of a dying process.
    Q_pstr h = this;
    while (h->up) h = h->up;
    write_lines(out, h, flg_unicode, form);
    return out.close();
}

bool Q_str::save_framed(const char *fname, const std::string &before, const std::string &after,
                        const Write_form &form, bool durable)
{
    Replacing_file out;
    if (!out.open(fname, durable)) return false;
    out.write(before.data(), before.size());
    write_lines(out, head(), flg_unicode, form);
    out.write(after.data(), after.size());
    return out.commit();
}

q_ui16 Q_str::save(const char *fname, const Write_form &form)
{
    static const char p_name[] = "q_ui16 Q_str::save(q_pchr fname)";
    Call_trace t(p_name);
    Replacing_file out;
    if (!out.open(fname)) {
        qwarning(p_name, "Can't open", fname, "", "", 0, 0);
        return 1;
    }
    write_lines(out, head(), flg_unicode, form);
    if (!out.commit()) {
        qwarning(p_name, "Can't write", fname, "", "", 0, 0);
        return 1;
    }
    return 0;
}

q_ui16 Q_str::save_blk(const char *fname, q_ui16 x1, q_ui32 y1, q_ui16 x2, q_ui32 y2, q_ui8 flg_b_t,
                       const Write_form &form)
{
    static const char p_name[] =
        "q_ui16 Q_str::save_blk(q_pchr fname,q_ui16 x1,q_ui32 y1,q_ui16 x2,q_ui32 y2,q_ui8 flg_b_t)";
    Call_trace t(p_name);
    if (y2 < y1) return 2;
    Replacing_file out;
    if (!out.open(fname)) {
        qwarning(p_name, "Can't open", fname, "", "", 0, 0);
        return 1;
    }
    Text_writer<Replacing_file> w(out, flg_unicode, form);
    Q_pstr s = seek_str(q_si32(y1 < 0x7FFFFFFFu ? y1 : 0x7FFFFFFFu), 0);
    for (q_ui32 y = y1; s; s = s->down) {
        if (!s->is_sentinel()) {
            if (flg_b_t == 1) {
                // Exactly x2 - x1 + 1 characters, blanks past the line's end.
                q_ui32 from = x1, to = q_ui32(x2) + 1;
                q_ui32 end = s->len < to ? s->len : to;
                if (from < end) w.chars(s->buf() + from, q_ui16(end - from));
                if (from < to) w.blanks(to - (from > end ? from : end));
            } else {
                w.chars(s->buf(), s->len);
            }
            w.line_end(s, y == y2 || is_last(s));
        }
        if (y++ == y2) break;
    }
    if (!out.commit()) {
        qwarning(p_name, "Can't write", fname, "", "", 0, 0);
        return 1;
    }
    return 0;
}

void Q_str::print_all(const char *fname)
{
    static const char p_name[] = "void Q_str::print_all(q_pchr fname)";
    Call_trace t(p_name);
    Replacing_file out;
    if (!out.open(fname)) {
        qwarning(p_name, "Can't open dump file", "", "", "", 0, 0);
        return;
    }
    auto addr = [](const void *p) { return std::uintptr_t(p); };
    Text_writer<Replacing_file> eight_bit(out, 0);
    for (Q_pstr s = head(); s; s = s->down) {
        char text[200];
        int n = std::snprintf(text, sizeof text,
                              "\r\n this=%08" PRIXPTR "  up=%08" PRIXPTR "  down=%08" PRIXPTR "  buf=%08" PRIXPTR
                              "  size=%5.5d  len=%5.5d  flg_end=%3.3d\r\n'",
                              addr(s), addr(s->up), addr(s->down), addr(s->buf()), int(s->size), int(s->len),
                              int(s->flg_end));
        out.write(text, std::size_t(n));
        eight_bit.chars(s->buf(), s->len);
        out.write("'", 1);
    }
    if (!out.commit()) qwarning(p_name, "Can't open dump file", "", "", "", 0, 0);
}
