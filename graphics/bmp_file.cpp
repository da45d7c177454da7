/*
 * Converts between BMP file images and the program's own buffers, which hold a Q_bitmap header
 * followed directly by four bytes per pixel, top row first. ddb_to_dib writes headers and padded
 * rows itself. dib_to_ddb first has read_layout check the whole file, and only then lets bmp_pixel
 * read pixels, which does no length checks of its own. Header numbers go through byte helpers, so
 * the machine's byte order does not matter to them.
 */
#include "graphics/bmp_file.h"
#include <cstdint>
#include <cstring>
#include "graphics/images.h"
#include "graphics/palette.h"
#include "platform/memory.h"

namespace {

const q_ui32 file_header = 14, info_header = 40;
const q_ui32 pixels_per_metre = 11810;         // 300 dots per inch
const q_ui32 largest_block = 0xFFFFFFFFu - 7;  // what q_alloc can still be asked for, plus 7

void put16(q_ui8 *p, q_ui32 v)
{
    p[0] = q_ui8(v);
    p[1] = q_ui8(v >> 8);
}
void put32(q_ui8 *p, q_ui32 v)
{
    put16(p, v);
    put16(p + 2, v >> 16);
}
q_ui32 get16(const q_ui8 *p) { return q_ui32(p[0]) | q_ui32(p[1]) << 8; }
q_ui32 get32(const q_ui8 *p) { return get16(p) | get16(p + 2) << 16; }

// Callers must first compare size with largest_block; otherwise adding 7 could wrap and give a
// tiny block.
q_pui8 alloc_block(std::uint64_t size) { return static_cast<q_pui8>(q_alloc(q_ui32(size) + 7, 1)); }

// What a BMP file image holds, every part of it checked to lie within it.
struct Bmp_layout {
    q_ui32 width = 0, height = 0;
    bool top_down = false;
    q_ui32 bits = 0, colours = 0;
    const q_ui8 *table = nullptr, *pixels = nullptr;
    q_ui32 row_size = 0;
};

bool read_layout(const q_ui8 *f, q_ui32 len, Bmp_layout &b)
{
    if (!f || len < file_header + info_header || f[0] != 'B' || f[1] != 'M') return false;
    const q_ui32 offset = get32(f + 10), info = get32(f + 14);
    // len is at least 54 here, so the subtraction cannot wrap.
    if (info < info_header || info > len - file_header) return false;
    const std::int32_t w = std::int32_t(get32(f + 18)), h = std::int32_t(get32(f + 22));
    b.bits = get16(f + 28);
    const q_ui32 compression = get32(f + 30), used = get32(f + 46);
    if (get16(f + 26) != 1 || compression != 0) return false;
    if (b.bits != 1 && b.bits != 4 && b.bits != 8 && b.bits != 24) return false;
    // image_size takes 16-bit corners: the picture must fit them.
    if (w < 1 || w > 0xFFFE || h == 0 || h < -0xFFFE || h > 0xFFFE) return false;
    b.width = q_ui32(w);
    b.top_down = h < 0;
    b.height = q_ui32(h < 0 ? -h : h);
    if (b.bits <= 8) {
        // A zero count means a full table, so 4 bits give 16 colours. At 24 bits colours stays 0
        // and the table is empty.
        b.colours = used ? used : 1u << b.bits;
        if (b.colours > 1u << b.bits) return false;
    }
    const std::uint64_t table_at = file_header + info, table_end = table_at + 4ull * b.colours;
    // Rows are padded to whole 4-byte units: 10 pixels of 4 bits are 40 bits, which take 8 bytes.
    b.row_size = q_ui32((std::uint64_t(b.width) * b.bits + 31) / 32 * 4);
    if (table_end > len || offset < table_at || offset > len) return false;
    // Relies on the line above having refused an offset beyond len.
    if (std::uint64_t(b.row_size) * b.height > len - offset) return false;
    // These point into the caller's file image, which must outlive the layout.
    b.table = f + table_at;
    b.pixels = f + offset;
    return true;
}

q_ui32 bmp_pixel(const Bmp_layout &b, const q_ui8 *row, q_ui32 x)
{
    q_ui32 index;
    switch (b.bits) {
    case 24: return q_ui32(row[3 * x + 2]) << 16 | q_ui32(row[3 * x + 1]) << 8 | row[3 * x];
    case 8: index = row[x]; break;
    // The leftmost pixel sits in the high bits: x = 5 is the low half of byte 2. With 1 bit, x =
    // 10 is bit 5 of byte 1.
    case 4: index = (row[x / 2] >> (x % 2 ? 0 : 4)) & 0xF; break;
    default: index = (row[x / 8] >> (7 - x % 8)) & 1; break;
    }
    if (index >= b.colours) return 0;  // not in the table: black
    const q_ui8 *c = b.table + 4 * index;
    return q_ui32(c[2]) << 16 | q_ui32(c[1]) << 8 | c[0];
}

}  // namespace

q_ui32 ddb_to_dib(const q_ui8 *p_ddb, q_pui8 &p_dib)
{
    if (p_dib || !p_ddb) return 0;
    Q_bitmap d;
    std::memcpy(&d, p_ddb, sizeof d);
    const q_si32 w = q_si16(d.bmWidth), h = d.bmHeight;  // a width past 32767 counts as negative
    if (!image_described(d) || w < 0) return 0;
    // Rounded up to a multiple of 4: a width of 5 needs 15 bytes and takes 16.
    const q_ui32 row_size = (3 * q_ui32(w) + 3) / 4 * 4;
    const std::uint64_t size = file_header + info_header + std::uint64_t(row_size) * h;
    if (size > largest_block) return 0;
    q_pui8 f = alloc_block(size);
    if (!f) return 0;
    f[0] = 'B';
    f[1] = 'M';
    put32(f + 2, q_ui32(size));
    put32(f + 10, file_header + info_header);
    q_ui8 *info = f + file_header;
    put32(info, info_header);
    put32(info + 4, q_ui32(w));
    put32(info + 8, q_ui32(h));
    put16(info + 12, 1);
    put16(info + 14, 24);
    put32(info + 20, row_size * q_ui32(h));
    put32(info + 24, pixels_per_metre);
    put32(info + 28, pixels_per_metre);
    const q_ui8 *src = p_ddb + sizeof(Q_bitmap);
    for (q_si32 y = 0; y < h; ++y) {
        q_ui8 *row = f + file_header + info_header + std::size_t(h - 1 - y) * row_size;  // bottom row first
        const q_ui8 *in = src + std::size_t(y) * d.bmWidthBytes;
        // Copies blue, green and red, and drops the fourth byte of each pixel.
        for (q_si32 x = 0; x < w; ++x) std::memcpy(row + 3 * x, in + 4 * x, 3);
    }
    // Set only once the picture is complete, so a refused conversion leaves the caller's pointer
    // null.
    p_dib = f;
    return q_ui32(size);
}

q_ui32 dib_to_ddb(const q_ui8 *p_dib, q_pui8 &p_ddb, q_ui32 dib_len)
{
    Bmp_layout b;
    if (p_ddb || !read_layout(p_dib, dib_len, b)) return 0;
    const q_ui32 size = image_size(0, 0, q_ui16(b.width), q_ui16(b.height));
    if (size > largest_block) return 0;
    q_pui8 p = alloc_block(size);
    if (!p) return 0;
    // Runs after the last possible refusal, so a file that is turned down leaves the working
    // palette unchanged.
    for (q_ui32 i = 0; i < b.colours; ++i)
        put_pal_entry(q_ui16(i), b.table[4 * i + 2], b.table[4 * i + 1], b.table[4 * i]);
    // The last field keeps just the low 32 bits of the address; both conversions find the pixels
    // directly behind the header instead.
    const Q_bitmap d{0,
                     q_si32(b.width),
                     q_si32(b.height),
                     q_si32(4 * b.width),
                     1,
                     32,
                     q_ui32(reinterpret_cast<std::uintptr_t>(p + sizeof(Q_bitmap)))};
    std::memcpy(p, &d, sizeof d);
    for (q_ui32 r = 0; r < b.height; ++r) {
        const q_ui8 *row = b.pixels + std::size_t(r) * b.row_size;
        // A bottom-up file is flipped: with height 3, file row 0 becomes row 2.
        const q_ui32 y = b.top_down ? r : b.height - 1 - r;
        q_ui8 *out = p + sizeof(Q_bitmap) + std::size_t(y) * d.bmWidthBytes;
        for (q_ui32 x = 0; x < b.width; ++x) {
            const q_ui32 rgb = bmp_pixel(b, row, x);
            out[4 * x] = q_ui8(rgb);
            out[4 * x + 1] = q_ui8(rgb >> 8);
            out[4 * x + 2] = q_ui8(rgb >> 16);
        }
    }
    p_ddb = p;
    return size;
}
