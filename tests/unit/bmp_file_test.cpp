/*
 * Checks the conversion between BMP files and the bitmaps that get_image and put_image exchange,
 * in both directions. One test draws a picture and sends it out and back, one reads files of four
 * depths built by make_bmp, and the last damages a good file in one way at a time. dib_to_ddb and
 * ddb_to_dib fill a null pointer passed by reference, and the test then releases the result with
 * q_free.
 */
#include <cstring>
#include <functional>
#include <vector>
#include "platform/memory.h"
#include "tests/unit/drawing_fixture.h"

namespace {

using Bmp = Drawing_test;
using Bytes = std::vector<q_ui8>;

void put32(Bytes &f, std::size_t at, q_ui32 v)
{
    for (int i = 0; i < 4; ++i) f[at + i] = q_ui8(v >> (8 * i));
}
// The top byte is widened before its shift, because 0x80 or more would reach the sign bit of an
// int.
q_ui32 get32(const q_ui8 *p) { return p[0] | p[1] << 8 | p[2] << 16 | q_ui32(p[3]) << 24; }

// A BMP file image; value(x, y) is a colour index, or 0x00RRGGBB for 24 bits.
// y counts from the top; a negative h stores the rows top first.
Bytes make_bmp(int bits, int w, int h, const std::vector<q_ui32> &table, std::function<q_ui32(int, int)> value)
{
    // Rows are padded to whole 32-bit units: 11 pixels of 1 bit take 42 / 32 * 4 = 4 bytes, 13 of
    // 24 bits take 343 / 32 * 4 = 40.
    const int rows = std::abs(h), row_size = (w * bits + 31) / 32 * 4;
    const std::size_t off = 54 + 4 * table.size();
    // The bytes start as zero, which the |= for 4 and 1 bit pixels needs and which leaves the
    // compression field at 0.
    Bytes f(off + std::size_t(row_size) * rows);
    f[0] = 'B', f[1] = 'M';
    put32(f, 2, q_ui32(f.size()));
    put32(f, 10, q_ui32(off));
    put32(f, 14, 40);
    put32(f, 18, q_ui32(w));
    put32(f, 22, q_ui32(h));
    f[26] = 1, f[28] = q_ui8(bits);
    put32(f, 46, q_ui32(table.size()));
    for (std::size_t i = 0; i < table.size(); ++i) put32(f, 54 + 4 * i, table[i]);
    for (int r = 0; r < rows; ++r) {
        // With h = 3 the first stored row is y = 2; with h = -3 it is y = 0.
        const int y = h < 0 ? r : rows - 1 - r;
        q_ui8 *row = f.data() + off + std::size_t(r) * row_size;
        for (int x = 0; x < w; ++x) {
            const q_ui32 v = value(x, y);
            // 24 bit pixels are stored blue, green, red. The packed depths put the leftmost pixel
            // in the highest bits: at 1 bit, x = 10 lands in byte 1, shifted left by 5.
            if (bits == 24)
                row[3 * x] = q_ui8(v), row[3 * x + 1] = q_ui8(v >> 8), row[3 * x + 2] = q_ui8(v >> 16);
            else if (bits == 8)
                row[x] = q_ui8(v);
            else if (bits == 4)
                row[x / 2] |= q_ui8(v << (x % 2 ? 0 : 4));
            else
                row[x / 8] |= q_ui8(v << (7 - x % 8));
        }
    }
    return f;
}

// The pixels follow a 24 byte header, four bytes each, top row first; the distance between rows
// comes from the header itself.
q_ui32 pixel_of(const q_ui8 *ddb, int x, int y)
{
    Q_bitmap d;
    std::memcpy(&d, ddb, sizeof d);
    return get32(ddb + 24 + std::size_t(y) * d.bmWidthBytes + 4 * x);
}

TEST_F(Bmp, DrawnPictureRoundTrips)
{
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 13; ++x) set_pixel(q_ui16(x), q_ui16(y), q_ui8(x * 19), q_ui8(y * 31), q_ui8(x ^ y));
    std::vector<q_ui8> img(image_size(0, 0, 13, 7));
    get_image(0, 0, 13, 7, img.data());

    q_pui8 dib = nullptr;
    const q_ui32 size = ddb_to_dib(img.data(), dib);
    ASSERT_NE(dib, nullptr);
    const q_ui32 row = 40;  // 13 x 3 bytes padded to 4
    EXPECT_EQ(size, 54 + row * 7);
    EXPECT_EQ(dib[0], 'B');
    EXPECT_EQ(get32(dib + 2), size);
    EXPECT_EQ(get32(dib + 10), 54u);
    EXPECT_EQ(get32(dib + 18), 13u);
    EXPECT_EQ(get32(dib + 22), 7u);
    EXPECT_EQ(dib[28], 24);
    EXPECT_EQ(get32(dib + 34), row * 7);
    EXPECT_EQ(get32(dib + 38), 11810u);
    EXPECT_EQ(dib[54 + 2], 0);    // bottom row first: pixel (0, 6) has red 0 ...
    EXPECT_EQ(dib[54 + 1], 186);  // ... and green 6 x 31
    q_pui8 other = dib;
    EXPECT_EQ(ddb_to_dib(img.data(), other), 0u);  // a target that is in use is left alone

    q_pui8 back = nullptr;
    EXPECT_EQ(dib_to_ddb(dib, back, size), image_size(0, 0, 13, 7));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::memcmp(back + 4, img.data() + 4, 16), 0);  // width, height, row bytes, format
    // This field holds the address of the buffer's own pixels, so it differs between img and back
    // and is left out of the comparisons around it.
    EXPECT_EQ(get32(back + 20), q_ui32(reinterpret_cast<std::uintptr_t>(back + 24)));
    EXPECT_EQ(std::memcmp(back + 24, img.data() + 24, 13 * 7 * 4), 0);
    clear();
    put_image(100, 100, back, 0);
    // This is pixel (12, 6) of the picture: red 228, green 186, blue 10. The screen was cleared,
    // so the colour must come from back.
    EXPECT_EQ(at(112, 106), q_ui32(12 * 19) << 16 | q_ui32(6 * 31) << 8 | (12 ^ 6));
    q_free(dib);
    q_free(back);
}

TEST_F(Bmp, ReadsEveryDepthWithItsColourTable)
{
    const std::vector<q_ui32> grey{0x000000, 0xFFFFFF}, sixteen{0x112233, 0x445566, 0x778899, 0xAABBCC, 0xDDEEFF};
    std::vector<q_ui32> many(256);
    // Red equals the index, so a wrong lookup shows. Entry 1, for example, is 0x0100FE. The 8 bit
    // case reaches index 2 * 100 + 1 = 201 at most.
    for (int i = 0; i < 256; ++i) many[i] = q_ui32(i) << 16 | 0x0080 | q_ui32(255 - i);
    struct {
        int bits, w, h;
        std::vector<q_ui32> table;
        std::function<q_ui32(int, int)> value;
        std::function<q_ui32(int, int)> rgb;
    } cases[] = {
        {1, 11, 3, grey, [](int x, int y) { return q_ui32((x + y) % 2); },
         [](int x, int y) { return (x + y) % 2 ? 0xFFFFFFu : 0u; }},
        {4, 5, 4, sixteen, [](int x, int y) { return q_ui32((x + y) % 5); },
         [&](int x, int y) { return sixteen[(x + y) % 5]; }},
        {8, 3, 2, many, [](int x, int y) { return q_ui32(x * 100 + y); },
         [&](int x, int y) { return many[x * 100 + y]; }},
        {24,
         2,
         -3,
         {},
         [](int x, int y) { return q_ui32(x << 16 | y << 8 | 7); },
         [](int x, int y) { return q_ui32(x << 16 | y << 8 | 7); }},
    };
    for (auto &k : cases) {
        const Bytes f = make_bmp(k.bits, k.w, k.h, k.table, k.value);
        q_pui8 ddb = nullptr;
        ASSERT_EQ(dib_to_ddb(f.data(), ddb, q_ui32(f.size())), image_size(0, 0, k.w, std::abs(k.h))) << k.bits;
        for (int y = 0; y < std::abs(k.h); ++y)
            for (int x = 0; x < k.w; ++x)
                EXPECT_EQ(pixel_of(ddb, x, y), k.rgb(x, y)) << k.bits << ": " << x << "," << y;
        // Reading a file replaces the colours that get_pal reports but must not touch those that
        // pal_rgb gives. The 24 bit case has no table, so only the first half applies to it.
        EXPECT_EQ(pal_rgb(1), 0x0000AAu) << "the palette index colours draw with is not rebuilt";
        q_ui8 r, g, b;
        if (!k.table.empty()) {
            get_pal(1, &r, &g, &b);
            EXPECT_EQ(q_ui32(r) << 16 | g << 8 | b, k.table[1]) << k.bits;
        }
        q_free(ddb);
    }
}

TEST_F(Bmp, DamagedFilesAreRefusedBeforeAnyPixelIsRead)
{
    // The good file has 54 + 16 * 4 = 118 bytes before its pixels and 134 in all. Nothing is left
    // over, so a height of 5 needs 20 bytes of pixels where 16 remain.
    const Bytes good = make_bmp(8, 4, 4, std::vector<q_ui32>(16, 0x010203), [](int x, int) { return q_ui32(x); });
    struct {
        const char *what;
        std::function<void(Bytes &)> damage;
    } cases[] = {
        {"one byte short", [](Bytes &f) { f.pop_back(); }},
        {"shorter than the headers", [](Bytes &f) { f.resize(50); }},
        {"not BM", [](Bytes &f) { f[1] = 'A'; }},
        {"pixels past the end", [](Bytes &f) { put32(f, 10, q_ui32(f.size()) - 8); }},
        {"offset far beyond", [](Bytes &f) { put32(f, 10, 0xFFFFFFF0u); }},
        {"offset inside the headers", [](Bytes &f) { put32(f, 10, 20); }},
        {"info header too small", [](Bytes &f) { put32(f, 14, 12); }},
        {"info header past the end", [](Bytes &f) { put32(f, 14, 0xFFFFFFF0u); }},
        {"rows past the end", [](Bytes &f) { put32(f, 22, 5); }},
        {"height near the 32-bit limit", [](Bytes &f) { put32(f, 22, 0x7FFFFFFFu); }},
        {"width zero", [](Bytes &f) { put32(f, 18, 0); }},
        {"width negative", [](Bytes &f) { put32(f, 18, 0xFFFFFFFCu); }},
        {"width past 16 bits", [](Bytes &f) { put32(f, 18, 70000); }},
        {"height zero", [](Bytes &f) { put32(f, 22, 0); }},
        {"16 bits", [](Bytes &f) { f[28] = 16; }},
        {"compressed", [](Bytes &f) { f[30] = 1; }},
        {"two planes", [](Bytes &f) { f[26] = 2; }},
        {"table larger than the depth allows", [](Bytes &f) { put32(f, 46, 300); }},
        {"table past the end", [](Bytes &f) { put32(f, 46, 256); }},
    };
    for (auto &k : cases) {
        Bytes f = good;
        k.damage(f);
        q_pui8 ddb = nullptr;
        EXPECT_EQ(dib_to_ddb(f.data(), ddb, q_ui32(f.size())), 0u) << k.what;
        EXPECT_EQ(ddb, nullptr) << k.what;
    }
    // Any non-null value marks the target as in use. The pointer's own address serves, as nothing
    // is meant to be stored or freed through it.
    q_pui8 used = reinterpret_cast<q_pui8>(&used);
    EXPECT_EQ(dib_to_ddb(good.data(), used, q_ui32(good.size())), 0u);
    q_pui8 ddb = nullptr;
    // The undamaged file must still convert, or the refusals above would prove nothing.
    EXPECT_NE(dib_to_ddb(good.data(), ddb, q_ui32(good.size())), 0u);
    q_free(ddb);
}

}  // namespace
