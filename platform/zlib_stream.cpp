/*
 * Packs bytes into a zlib stream and unpacks one, all in memory. Compression finds repeats through
 * hash chains and writes everything as one block with the fixed Huffman codes, through Bit_writer.
 * Decompression checks the header, lets Inflater decode the blocks from Bit_reader with Huffman
 * tables, and then compares the checksum. A failure puts its reason in error and ends the run; the
 * reader's over flag stays set, so several reads can be checked at once.
 */
#include "platform/zlib_stream.h"
#include <algorithm>
#include <array>

namespace {

const std::size_t window_size = 32768, min_match = 3, max_match = 258, max_chain = 8;

// Entry k belongs to length symbol 257 + k: the base plus the value of the extra bits. Symbol 269
// has base 19 and 2 extra bits, so it covers 19 to 22.
const q_ui16 length_base[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
const q_ui8 length_extra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
const q_ui16 dist_base[30] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                              193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
const q_ui8 dist_extra[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
const q_ui8 code_length_order[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

class Bit_writer {
public:
    explicit Bit_writer(std::vector<q_ui8> &o) : out(o) {}
    void bits(q_ui32 v, int count)  // least significant bit first
    {
        acc |= v << n;
        n += count;
        for (; n >= 8; n -= 8, acc >>= 8) out.push_back(q_ui8(acc));
    }
    void code(q_ui32 c, int len)  // Huffman codes go most significant bit first
    {
        // Reversed, since bits sends the lowest bit first: 0x30 in 8 bits (00110000) becomes 0x0C.
        q_ui32 r = 0;
        for (int i = 0; i < len; ++i) r = r << 1 | (c >> i & 1);
        bits(r, len);
    }
    void flush()
    {
        if (n) out.push_back(q_ui8(acc));
        acc = 0;
        n = 0;
    }

private:
    std::vector<q_ui8> &out;
    q_ui32 acc = 0;
    int n = 0;
};

void put_fixed_symbol(Bit_writer &w, unsigned s)
{
    if (s < 144) w.code(0x30 + s, 8);
    else if (s < 256) w.code(0x190 + s - 144, 9);
    else if (s < 280) w.code(s - 256, 7);
    else w.code(0xC0 + s - 280, 8);
}

// The search runs down from the top, so 258 gets symbol 285 without extra bits and not 284 with
// 31. Length 20 at distance 100 gives symbol 269 with 2 extra bits of value 1, then code 13 with 5
// extra bits of value 3.
void put_match(Bit_writer &w, std::size_t len, std::size_t dist)
{
    int l = 28;
    while (length_base[l] > len) --l;
    put_fixed_symbol(w, 257 + l);
    w.bits(q_ui32(len - length_base[l]), length_extra[l]);
    int d = 29;
    while (dist_base[d] > dist) --d;
    w.code(q_ui32(d), 5);
    w.bits(q_ui32(dist - dist_base[d]), dist_extra[d]);
}

class Bit_reader {
public:
    Bit_reader(const std::vector<q_ui8> &z, std::size_t start) : in(z), pos(start) {}
    bool over = false;  // read past the end
    q_ui32 bits(int count)
    {
        while (n < count) {
            if (pos >= in.size()) {
                // The 0 returned looks like data, so callers must test this flag before they trust
                // what they read.
                over = true;
                return 0;
            }
            acc |= q_ui32(in[pos++]) << n;
            n += 8;
        }
        const q_ui32 v = acc & ((1u << count) - 1);
        acc >>= count;
        n -= count;
        return v;
    }
    void align()  // to the next byte: only bits of the current one are held
    {
        acc = 0;
        n = 0;
    }
    // A read leaves fewer than 8 bits held, so pos is already the first byte after the one partly
    // used.
    std::size_t byte_pos() const { return pos; }

private:
    const std::vector<q_ui8> &in;
    std::size_t pos;
    q_ui32 acc = 0;
    int n = 0;
};

// A canonical Huffman code: how many codes of each length, and the symbols
// in code order.
struct Huffman {
    std::array<q_ui16, 16> count{};
    std::array<q_ui16, 320> symbol{};

    // False for an over-subscribed set of lengths.
    bool build(const q_ui8 *lengths, int n)
    {
        count.fill(0);
        for (int s = 0; s < n; ++s) ++count[lengths[s]];
        // Codes still free at each length: doubled for the extra bit, less those used. Lengths 1,
        // 1, 1 give 2 - 3 = -1 and fail; a set that leaves codes free passes, and decode answers
        // those with -1.
        int left = 1;
        for (int len = 1; len < 16; ++len) {
            left = left * 2 - count[len];
            if (left < 0) return false;
        }
        // Where each length's symbols start in the table. Lengths 2, 1, 3, 3 for symbols 0 to 3
        // give the order 1, 0, 2, 3 and the codes 10, 0, 110, 111.
        std::array<q_ui16, 16> offs{};
        for (int len = 1; len < 15; ++len) offs[len + 1] = q_ui16(offs[len] + count[len]);
        for (int s = 0; s < n; ++s)
            if (lengths[s]) symbol[offs[lengths[s]]++] = q_ui16(s);
        return true;
    }
    // The next symbol, or -1 for a code that is not in the set.
    int decode(Bit_reader &r) const
    {
        // first is the lowest code of the current length and index its place in symbol. With the
        // lengths 2, 1, 3, 3, the bits 1, 1, 0 reach length 3 with code 6, first 6 and index 2:
        // symbol 2.
        int code = 0, first = 0, index = 0;
        for (int len = 1; len < 16; ++len) {
            code |= int(r.bits(1));
            if (r.over) return -1;
            const int c = count[len];
            if (code - c < first) return symbol[index + (code - first)];
            index += c;
            first = (first + c) << 1;
            code <<= 1;
        }
        return -1;
    }
};

struct Inflater {
    Bit_reader &r;
    std::vector<q_ui8> &out;
    std::size_t max_size;
    std::string &error;

    bool fail(const char *why)
    {
        error = why;
        return false;
    }

    bool stored()
    {
        r.align();
        const std::size_t len = r.bits(16), nlen = r.bits(16);
        if (r.over) return fail("truncated stored block");
        // nlen is the bitwise complement of len, so the two differ in all 16 bits.
        if ((len ^ nlen) != 0xFFFF) return fail("broken stored block");
        if (out.size() + len > max_size) return fail("more image data than the header allows");
        for (std::size_t i = 0; i < len; ++i) out.push_back(q_ui8(r.bits(8)));
        return !r.over || fail("truncated stored block");
    }

    // All blocks up to the last one.
    bool run()
    {
        for (;;) {
            const bool last = r.bits(1);
            const q_ui32 type = r.bits(2);
            if (r.over) return fail("truncated image data");
            const bool ok = type == 0 ? stored() : type == 1 ? fixed() : type == 2 ? dynamic() : fail("bad block type");
            if (!ok) return false;
            if (last) return true;
        }
    }

    bool codes(const Huffman &lit, const Huffman &dist)
    {
        for (;;) {
            const int s = lit.decode(r);
            if (s < 0) return fail("bad literal or length code");
            if (s < 256) {
                if (out.size() >= max_size) return fail("more image data than the header allows");
                out.push_back(q_ui8(s));
                continue;
            }
            if (s == 256) return true;
            // 286 and 287 have fixed codes but no entry in length_base.
            if (s > 285) return fail("bad length code");
            const std::size_t len = length_base[s - 257] + r.bits(length_extra[s - 257]);
            const int d = dist.decode(r);
            if (d < 0 || d > 29) return fail("bad distance code");
            const std::size_t back = dist_base[d] + r.bits(dist_extra[d]);
            if (r.over) return fail("truncated image data");
            if (back > out.size()) return fail("distance before the start of the data");
            if (out.size() + len > max_size) return fail("more image data than the header allows");
            // Byte by byte, since the source may overlap the bytes being added: back 1 and len 5
            // repeat the last byte five times.
            for (std::size_t i = 0; i < len; ++i) out.push_back(out[out.size() - back]);
        }
    }

    bool fixed()
    {
        static const auto tables = [] {
            std::array<q_ui8, 320> l{};
            for (int s = 0; s < 288; ++s) l[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
            std::pair<Huffman, Huffman> t;
            t.first.build(l.data(), 288);
            std::fill(l.begin(), l.begin() + 30, 5);
            // Codes 30 and 31 are left out, so decode returns -1 for them.
            t.second.build(l.data(), 30);
            return t;
        }();
        return codes(tables.first, tables.second);
    }

    bool dynamic()
    {
        const int nlen = int(r.bits(5)) + 257, ndist = int(r.bits(5)) + 1, ncode = int(r.bits(4)) + 4;
        if (nlen > 286 || ndist > 30) return fail("bad dynamic block header");
        std::array<q_ui8, 320> lengths{};
        for (int i = 0; i < ncode; ++i) lengths[code_length_order[i]] = q_ui8(r.bits(3));
        Huffman lencode, lit, dist;
        if (r.over || !lencode.build(lengths.data(), 19)) return fail("bad code length code");
        lengths.fill(0);
        // Literal and distance lengths form one sequence, and a repeat may run across the border
        // between them.
        for (int i = 0; i < nlen + ndist;) {
            const int s = lencode.decode(r);
            if (s < 0) return fail("bad code length");
            if (s < 16) {
                lengths[i++] = q_ui8(s);
                continue;
            }
            q_ui8 v = 0;
            int rep;
            // 16 repeats the previous length 3 to 6 times, 17 writes 3 to 10 zeros, 18 writes 11
            // to 138.
            if (s == 16) {
                if (i == 0) return fail("repeat before the first code length");
                v = lengths[i - 1];
                rep = 3 + int(r.bits(2));
            } else {
                rep = s == 17 ? 3 + int(r.bits(3)) : 11 + int(r.bits(7));
            }
            if (i + rep > nlen + ndist) return fail("too many code lengths");
            while (rep--) lengths[i++] = v;
        }
        if (!lit.build(lengths.data(), nlen) || !dist.build(lengths.data() + nlen, ndist))
            return fail("bad literal or distance code lengths");
        return codes(lit, dist);
    }
};

}  // namespace

// The result can go in again as adler to continue with more bytes. From 1, the single byte 97
// gives a = 98 and b = 98, so 0x00620062.
q_ui32 adler32_of(const q_ui8 *p, std::size_t n, q_ui32 adler)
{
    q_ui32 a = adler & 0xFFFF, b = adler >> 16;
    while (n > 0) {
        const std::size_t run = std::min<std::size_t>(n, 5552);  // no overflow before the modulo
        for (std::size_t i = 0; i < run; ++i) {
            a += p[i];
            b += a;
        }
        a %= 65521;
        b %= 65521;
        p += run;
        n -= run;
    }
    return b << 16 | a;
}

std::vector<q_ui8> zlib_compress(const std::vector<q_ui8> &raw, std::size_t row_length)
{
    std::vector<q_ui8> z{0x78, 0x01};
    Bit_writer w(z);
    w.bits(1, 1);  // the last block
    w.bits(1, 2);  // fixed Huffman codes
    const std::size_t n = raw.size();
    std::vector<std::int32_t> head(1 << 15, -1), prev(window_size, -1);
    const auto hash = [&](std::size_t i) { return (raw[i] << 10 ^ raw[i + 1] << 5 ^ raw[i + 2]) & 0x7FFF; };
    const auto insert = [&](std::size_t i) {
        if (i + min_match > n) return;
        const unsigned h = hash(i);
        // prev links each position to the older one with the same hash; positions window_size
        // apart share a slot.
        prev[i % window_size] = head[h];
        head[h] = std::int32_t(i);
    };
    const auto match_length = [&](std::size_t i, std::size_t from) {
        const std::size_t limit = std::min(max_match, n - i);
        std::size_t len = 0;
        while (len < limit && raw[from + len] == raw[i + len]) ++len;
        return len;
    };
    for (std::size_t i = 0; i < n;) {
        std::size_t best = 0, best_dist = 0;
        if (i + min_match <= n) {
            if (row_length && row_length <= window_size && i >= row_length) {
                // In rows of pixels the bytes one row up often match, and this finds them even
                // where the short chain would miss them. A row_length of 0 turns it off.
                best = match_length(i, i - row_length);
                best_dist = row_length;
            }
            std::int32_t c = best == max_match ? -1 : head[hash(i)];
            for (std::size_t steps = 0; c >= 0 && i - std::size_t(c) <= window_size && steps < max_chain; ++steps) {
                const std::size_t len = match_length(i, std::size_t(c));
                if (len > best) {
                    best = len;
                    best_dist = i - std::size_t(c);
                }
                if (best == max_match) break;
                const std::int32_t next = prev[std::size_t(c) % window_size];
                if (next >= c) break;  // the slot was reused by a newer position
                c = next;
            }
        }
        if (best >= min_match) {
            put_match(w, best, best_dist);
            // Positions inside the match are entered too, so that later matches can start there.
            for (std::size_t k = 0; k < best; ++k) insert(i + k);
            i += best;
        } else {
            put_fixed_symbol(w, raw[i]);
            insert(i);
            ++i;
        }
    }
    put_fixed_symbol(w, 256);
    // The checksum starts on a whole byte, so the bits still held must go out first.
    w.flush();
    const q_ui32 a = adler32_of(raw.data(), raw.size());
    for (int s = 24; s >= 0; s -= 8) z.push_back(q_ui8(a >> s));
    return z;
}

bool zlib_decompress(const std::vector<q_ui8> &z, std::size_t max_size, std::vector<q_ui8> &raw, std::string &error)
{
    // Two header bytes and four of checksum are the least. The low four bits 8 mean deflate, the
    // pair must divide by 31 (0x7801 is 31 * 991), and bit 0x20 asks for a preset dictionary,
    // which is refused.
    if (z.size() < 6 || (z[0] & 0x0F) != 8 || ((z[0] << 8) | z[1]) % 31 != 0 || (z[1] & 0x20)) {
        error = "bad zlib header";
        return false;
    }
    raw.clear();
    Bit_reader r(z, 2);
    Inflater f{r, raw, max_size, error};
    if (!f.run()) return false;
    // The checksum follows, highest byte first; bytes after it are ignored.
    const std::size_t p = r.byte_pos();
    if (p + 4 > z.size() || (q_ui32(z[p]) << 24 | q_ui32(z[p + 1]) << 16 | q_ui32(z[p + 2]) << 8 | z[p + 3]) !=
                                adler32_of(raw.data(), raw.size())) {
        error = "image data checksum mismatch";
        return false;
    }
    return true;
}
