// Recognising and decoding UTF-8 files after they are loaded as bytes.
#include "editor/utf8_file.h"
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>
#include "editor/page_guess.h"
#include "platform/unicode_pages.h"

namespace {
constexpr char32_t bom = 0xFEFF;

// Walks the characters of lines first to last as UTF-8, the pieces of a
// long file line joined: put(s, u) for each character, with s the line its
// last byte is in, and end(s) after each line. False at the first malformed
// sequence (a sequence cut by a line end included) or a character that is
// no byte.
template <class Put, class End> bool walk(Q_str *first, Q_str *last, Put put, End end)
{
    std::vector<q_ui8> bytes(Q_str::len_max + 4);
    std::size_t carry = 0;  // the start of a sequence the previous piece ended with
    for (Q_str *s = first;; s = s->down) {
        const q_ui16 len = s->len;
        for (q_ui16 i = 0; i < len; ++i) {
            if (s->buf()[i].c[0]) return false;
            bytes[carry + i] = s->buf()[i].c[1];
        }
        const std::size_t n = carry + len;
        std::size_t i = 0;
        while (i < n) {
            const q_ui8 b = bytes[i];
            if (b < 0x80) {
                put(s, char32_t(b));
                ++i;
                continue;
            }
            // Two-byte sequences (all of Cyrillic) without a call.
            if (b >= 0xC2 && b <= 0xDF && i + 1 < n && (bytes[i + 1] & 0xC0) == 0x80) {
                put(s, char32_t((b & 0x1F) << 6 | (bytes[i + 1] & 0x3F)));
                i += 2;
                continue;
            }
            char32_t u = next_utf8(bytes.data(), n, i);
            if (u == utf8_short) break;
            if (u == utf8_bad) return false;
            put(s, u);
        }
        carry = n - i;
        if (carry && (s->flg_end || s == last)) return false;
        std::memmove(bytes.data(), bytes.data() + i, carry);
        end(s);
        if (s == last) return true;
    }
}

// The masks and bytes of the characters below U+0800 (all two-byte
// sequences), looked up once for a whole file.
struct Two_byte_chars {
    std::array<q_ui8, 0x800> pages, byte;
    explicit Two_byte_chars(q_ui8 page)
    {
        for (char32_t u = 0; u < 0x800; ++u) {
            pages[u] = pages_holding(u);
            byte[u] = page_byte(page, u);
        }
    }
};

struct Scan {
    bool valid = false, bom = false, non_ascii = false;
    bool odd = false;  // a character Russian and English texts never use
    q_ui8 pages = pages_all;
    q_ui32 lines = 0;
};

// Characters of the blocks a Russian or English text may hold: Latin,
// Greek, Cyrillic, punctuation and symbols, box drawing, emoji. A page's
// bytes that happen to be UTF-8 give others (CP866's "рак" is U+082A
// Samaritan, "Ёлка" U+2BAA0 of the CJK extensions).
bool plausible(char32_t u)
{
    return u < 0x0530 || (u >= 0x1D00 && u < 0x2C00) || (u >= 0xFE00 && u < 0xFE10) || u == 0xFEFF ||
           u == 0xFFFD || (u >= 0x1F000 && u < 0x1FB00);
}

Scan scan(Q_str *first, Q_str *last)
{
    Scan r;
    bool at_start = true;
    const Two_byte_chars two(0);
    r.valid = walk(
        first, last,
        [&](Q_str *, char32_t u) {
            if (at_start && u == bom) {
                r.bom = true;
            } else if (u >= 0x80) {
                r.non_ascii = true;
                r.pages &= u < 0x800 ? two.pages[u] : pages_holding(u);
                r.odd = r.odd || !plausible(u);
            }
            at_start = false;
        },
        // A mark after an empty line is no byte-order mark: it counts only
        // as the file's very first character.
        [&](Q_str *) {
            at_start = false;
            ++r.lines;
        });
    return r;
}

void decode(Q_str *first, Q_str *last, q_ui8 page, bool drop_bom)
{
    q_ui16 out = 0;
    const Two_byte_chars two(page);
    walk(
        first, last,
        [&](Q_str *s, char32_t u) {
            if (drop_bom) {
                drop_bom = false;
                return;
            }
            s->buf()[out++] = Q_char(u < 0x800 ? two.byte[u] : page_byte(page, u));
        },
        [&](Q_str *s) {
            s->len = out;
            out = 0;
        });
}
}  // namespace

Utf8_reading read_utf8(Q_str *first, Q_str *last, q_ui8 page, bool keep_page)
{
    Utf8_reading r;
    r.page = page;
    if (!first || !last || first->flg_unicode) return r;
    const Scan sc = scan(first, last);
    if (!sc.valid || !(sc.non_ascii || sc.bom)) return r;
    // Valid UTF-8 of characters no Russian or English text uses, whose
    // bytes read as Russian words in a page, is that page's text.
    if (sc.odd && !sc.bom && confident_page_of(first, last, sc.lines) >= 0) return r;
    r.form.utf8 = true;
    const int p = choose_page(sc.pages, page, keep_page);
    if (p < 0) {
        r.form.raw = true;
        r.no_page = true;
        return r;
    }
    r.page = q_ui8(p);
    r.form.bom = sc.bom;
    decode(first, last, r.page, sc.bom);
    return r;
}
