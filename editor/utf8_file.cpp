// Recognising and decoding UTF-8 files after they are loaded as bytes.
#include "editor/utf8_file.h"
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include "editor/page_guess.h"

namespace {
constexpr char32_t byte_order_mark = 0xFEFF;

// The characters of bytes [i, n): put.run(b, n, k) takes the run of ASCII
// and two-byte characters (all of Cyrillic) from k, in a loop of its own
// that keeps its state in registers, and returns where it stopped; other
// sequences go to put.other(u, at), at the sequence's first byte. Stops
// with i at a sequence that n cuts (true) or at a malformed one (false).
template <class Put> bool chars_of(const q_ui8 *b, std::size_t n, std::size_t &i, Put &put)
{
    std::size_t k = i;
    bool whole = true;
    while ((k = put.run(b, n, k)) < n) {
        std::size_t j = k;
        const char32_t u = next_utf8(b, n, j);
        if (u == utf8_short) break;
        if (u == utf8_bad) {
            whole = false;
            break;
        }
        put.other(u, k);
        k = j;
    }
    i = k;
    return whole;
}

// Two two-byte characters in the four bytes at b[k] (k + 4 <= n), as
// Russian text mostly is: true with their values, or false.
inline bool two_pairs_at(const q_ui8 *b, std::size_t k, char32_t &u1, char32_t &u2)
{
    std::uint32_t x;
    std::memcpy(&x, b + k, 4);
    // Leads 110xxxxx above C1, each followed by a 10xxxxxx (little-endian).
    if ((x & 0xC0E0C0E0u) != 0x80C080C0u || !(x & 0x1Eu) || !(x & 0x1E0000u)) return false;
    u1 = ((x & 0x1Fu) << 6) | ((x >> 8) & 0x3Fu);
    u2 = ((x >> 10) & 0x7C0u) | ((x >> 24) & 0x3Fu);
    return true;
}

// A two-byte character at b[k] (k < n): its value, or 0 for none.
inline char32_t two_byte_at(const q_ui8 *b, std::size_t n, std::size_t k)
{
    const q_ui8 c = b[k];
    if (q_ui8(c - 0xC2) > 0xDF - 0xC2 || k + 1 >= n || (b[k + 1] & 0xC0) != 0x80) return 0;
    return char32_t((c & 0x1F) << 6 | (b[k + 1] & 0x3F));
}

// Feeds the bytes of a piece, completing first a sequence the piece before
// cut (carry, carried bytes long): false at a malformed sequence. At the
// end the bytes of a sequence this piece cuts are in carry.
template <class Put> bool feed(const q_ui8 *p, std::size_t n, q_ui8 (&carry)[4], std::size_t &carried, Put &put)
{
    std::size_t i = 0;
    if (carried) {
        q_ui8 joined[4];
        std::memcpy(joined, carry, carried);
        const std::size_t take = std::min(n, 4 - carried);
        std::memcpy(joined + carried, p, take);
        std::size_t j = 0;
        const std::size_t had = carried;
        carried = 0;
        if (!chars_of(joined, had + take, j, put)) return false;
        if (j < had) {  // still cut: the whole piece joins the carry
            std::memcpy(carry, joined, had + take);
            carried = had + take;
            return true;
        }
        i = j - had;
    }
    if (!chars_of(p, n, i, put)) return false;
    carried = n - i;
    std::memcpy(carry, p + i, carried);
    return true;
}

// Characters of the blocks a Russian or English text may hold: Latin,
// Greek, Cyrillic, punctuation and symbols, box drawing, emoji. A page's
// bytes that happen to be UTF-8 give others (CP866's "рак" is U+082A
// Samaritan, "Ёлка" U+2BAA0 of the CJK extensions).
bool plausible(char32_t u)
{
    return u < 0x0530 || (u >= 0x1D00 && u < 0x2C00) || (u >= 0xFE00 && u < 0xFE10) || u == 0xFEFF ||
           u == 0xFFFD || (u >= 0x1F000 && u < 0x1FB00);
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

// Each two-byte character's pages, with what it tells of the text.
enum : q_ui8 { beyond_ascii = 0x10, never_used = 0x20 };
const std::array<q_ui8, 0x800> &two_byte_marks()
{
    static const std::array<q_ui8, 0x800> t = [] {
        std::array<q_ui8, 0x800> m{};
        for (char32_t u = 0; u < 0x800; ++u)
            m[u] = q_ui8(pages_holding(u) | (u >= 0x80 ? beyond_ascii : 0) | (plausible(u) ? 0 : never_used));
        return m;
    }();
    return t;
}

struct Scanning {
    const std::array<q_ui8, 0x800> *marks;
    bool first;                 // the text's first byte is this piece's first
    q_ui8 all = 0xFF, any = 0;  // the marks of every character, and together
    bool non_ascii = false, odd = false, bom = false;
    q_ui8 pages = pages_all;
    std::size_t run(const q_ui8 *b, std::size_t n, std::size_t k)
    {
        const q_ui8 *m = marks->data();
        q_ui8 a = all, o = any;
        while (k < n) {
            char32_t u1, u2;
            if (k + 4 <= n && two_pairs_at(b, k, u1, u2)) {
                a &= m[u1] & m[u2];
                o |= m[u1] | m[u2];
                k += 4;
                continue;
            }
            if (b[k] < 0x80) {
                ++k;
                continue;
            }
            const char32_t u = two_byte_at(b, n, k);
            if (!u) break;
            a &= m[u];
            o |= m[u];
            k += 2;
        }
        all = a;
        any = o;
        return k;
    }
    void other(char32_t u, std::size_t at)
    {
        // A mark after an empty line is no byte-order mark: it counts only
        // as the text's very first character.
        if (first && at == 0 && u == byte_order_mark) {
            bom = true;
            return;
        }
        non_ascii = true;
        pages &= pages_holding(u);
        odd = odd || !plausible(u);
    }
};

// The low bytes of a line's characters into bytes; false when one has a
// high byte (no byte of a file).
bool bytes_of(const Q_str *s, q_ui8 *bytes)
{
    const Q_char *c = s->buf();
    q_ui8 high = 0;
    q_ui16 i = 0;
#ifdef __SSE2__
    // Sixteen characters at a time: their low (second) bytes packed, their
    // high bytes gathered.
    const __m128i lows = _mm_set1_epi16(0x00FF);
    __m128i highs = _mm_setzero_si128();
    for (; i + 16 <= s->len; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(c + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(c + i + 8));
        highs = _mm_or_si128(highs, _mm_or_si128(_mm_and_si128(a, lows), _mm_and_si128(b, lows)));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(bytes + i),
                         _mm_packus_epi16(_mm_srli_epi16(a, 8), _mm_srli_epi16(b, 8)));
    }
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(highs, _mm_setzero_si128())) != 0xFFFF) return false;
#endif
    for (; i < s->len; ++i) {
        high |= c[i].c[0];
        bytes[i] = c[i].c[1];
    }
    return high == 0;
}

Utf8_scan scan(Q_str *first, Q_str *last)
{
    Utf8_scan r;
    std::vector<q_ui8> bytes(Q_str::len_max);
    for (Q_str *s = first;; s = s->down) {
        if (!bytes_of(s, bytes.data())) {
            r.valid = false;
            return r;
        }
        r.piece(bytes.data(), s->len, s->flg_end);
        if (!r.valid || s == last) break;
    }
    r.finish();
    return r;
}

// A text with a mark starts with it: drop_bom drops the first character.
struct Decoding {
    const Two_byte_chars *table;
    q_ui8 page;
    bool drop_bom;
    Q_char *out;
    std::size_t run(const q_ui8 *b, std::size_t n, std::size_t k)
    {
        const q_ui8 *t = table->byte.data();
        q_ui8 *o = reinterpret_cast<q_ui8 *>(out);  // a character's low byte is its second
        while (k < n) {
            char32_t u1, u2;
            if (k + 4 <= n && two_pairs_at(b, k, u1, u2)) {
                o[0] = 0;
                o[1] = t[u1];
                o[2] = 0;
                o[3] = t[u2];
                o += 4;
                k += 4;
                continue;
            }
            const q_ui8 c = b[k];
            if (c < 0x80) {
                o[0] = 0;
                o[1] = c;
                o += 2;
                ++k;
                continue;
            }
            const char32_t u = two_byte_at(b, n, k);
            if (!u) break;
            o[0] = 0;
            o[1] = t[u];
            o += 2;
            k += 2;
        }
        out = reinterpret_cast<Q_char *>(o);
        return k;
    }
    void other(char32_t u, std::size_t)
    {
        if (drop_bom) {
            drop_bom = false;
            return;
        }
        *out++ = Q_char(page_byte(page, u));
    }
};

// Each line's characters are put into the line its last byte is in; the
// text is known valid.
void decode(Q_str *first, Q_str *last, q_ui8 page, bool drop_bom)
{
    const Two_byte_chars two(page);
    Decoding d{&two, page, drop_bom, nullptr};
    std::vector<q_ui8> bytes(Q_str::len_max);
    q_ui8 carry[4];
    std::size_t carried = 0;
    for (Q_str *s = first;; s = s->down) {
        bytes_of(s, bytes.data());
        d.out = s->buf();
        feed(bytes.data(), s->len, carry, carried, d);
        s->len = q_ui16(d.out - s->buf());
        if (s == last) return;
    }
}
}  // namespace

void Utf8_scan::bytes(const q_ui8 *p, std::size_t n, bool line_end)
{
    if (!valid) return;
    Scanning put{&two_byte_marks(), lines == 0};
    valid = feed(p, n, carry, carried, put) && !(carried && line_end);
    bom = bom || put.bom;
    non_ascii = non_ascii || put.non_ascii || (put.any & beyond_ascii);
    odd = odd || put.odd || (put.any & never_used);
    pages &= put.pages & (put.all | q_ui8(~pages_all));
    ++lines;
}

void Utf8_scan::finish() { valid = valid && !carried; }

Utf8_reading read_utf8(Q_str *first, Q_str *last, q_ui8 page, bool keep_page, const Utf8_scan *scanned)
{
    Utf8_reading r;
    r.page = page;
    if (!first || !last || first->flg_unicode) return r;
    const Utf8_scan sc = scanned ? *scanned : scan(first, last);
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
