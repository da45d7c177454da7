/*
 * Checks PNG output and input through real files in a scratch directory: a written picture must
 * come back unchanged, a fixed file must decode to known colours, and changed copies of a good
 * file must be refused with an error text. Pixels are 24-bit colour values stored row after row in
 * one array of w * h entries.
 */
#include "platform/png/png_file.h"
#include <gtest/gtest.h>
#include "tests/unit/scratch_dir.h"

namespace {

// A picture of noise, flat areas and repeated rows round-trips exactly.
TEST(PngFile, RoundTrip)
{
    const q_ui32 w = 301, h = 97;
    std::vector<q_ui32> px(w * h, 0x0066AA);
    // The product wraps modulo 2^32, which gives the same noise on each run. The mask clears the
    // top byte, since the comparison covers whole values and a file pixel keeps 24 bits. Half the
    // array is 14598 pixels, about 48 rows.
    for (q_ui32 i = 0; i < px.size() / 2; ++i) px[i] = (i * 2654435761u) & 0xFFFFFF;
    // Rows 70 and 71 lie in the flat half, so neither overwrites noise.
    for (q_ui32 x = 0; x < w; ++x) px[70 * w + x] = px[71 * w + x] = (x * 0x010203) & 0xFFFFFF;
    Scratch_dir dir;
    const std::string path = dir.file("a.png");
    ASSERT_TRUE(png_write(path, w, h, px.data()));
    Png_image img;
    std::string error;
    ASSERT_TRUE(png_read(path, img, error)) << error;
    EXPECT_EQ(img.w, w);
    EXPECT_EQ(img.h, h);
    EXPECT_EQ(img.px, px);
}

// Another writer's file: RGBA, every row filter, a stored block.
TEST(PngFile, ReadsFilteredRgba)
{
    const char hex[] =
        "89504e470d0a1a0a0000000d4948445200000003000000050806000000807156a20000004c4944415478da014100beff"
        "004420823cfde6f1c26b30f90e01c7dd01e4c19833be8796d96202fc91d72ae96bc9d5a16b63e70333d4692cdd225455"
        "51db45c7046bbe3cc27d05c363e32858884a3b209c5017d92a0000000049454e44ae426082";
    std::string bytes;
    for (std::size_t i = 0; hex[i] && hex[i + 1]; i += 2)
        bytes += char(std::stoi(std::string(hex + i, 2), nullptr, 16));
    Scratch_dir dir;
    dir.write("rgba.png", bytes);
    Png_image img;
    std::string error;
    ASSERT_TRUE(png_read(dir.file("rgba.png"), img, error)) << error;
    // Three pixels across and five rows down; alpha is dropped, not blended into the colours.
    const std::vector<q_ui32> want = {0x442082, 0xFDE6F1, 0x6B30F9, 0xC7DD01, 0x887534,
                                      0x0F0B0D, 0xC36ED8, 0x71E0FD, 0xB07670, 0x940BD5,
                                      0x5F973D, 0xD8619B, 0xFFC911, 0x7CCED4, 0xBBBF2C};
    EXPECT_EQ(img.w, 3u);
    EXPECT_EQ(img.h, 5u);
    EXPECT_EQ(img.px, want);
}

// Checksums are not checked: a damaged golden file still fails its
// comparison by the pixels it gives.
TEST(PngFile, RejectsDamagedFiles)
{
    const q_ui32 px[4] = {0x112233, 0x445566, 0x778899, 0xAABBCC};
    Scratch_dir dir;
    const std::string path = dir.file("a.png");
    ASSERT_TRUE(png_write(path, 2, 2, px));
    // Keeps the intact bytes, because the loop overwrites a.png with a broken copy for each case.
    const std::string bytes = dir.read("a.png");
    struct Damage {
        const char *what;
        std::size_t at;  // byte to change, or the length to keep when cut
        bool cut;
    } const cases[] = {
        {"signature", 1, false},
        {"image height", 20, false},  // 2 + 2^30 rows
        {"zlib header", 41, false},
        {"truncated", bytes.size() - 30, true},
    };
    for (const Damage &d : cases) {
        std::string broken = d.cut ? bytes.substr(0, d.at) : bytes;
        // At byte 41 this changes the 16-bit zlib header by 16384, which is not a multiple of 31,
        // so the header's check fails.
        if (!d.cut) broken[d.at] ^= 0x40;
        dir.write("a.png", broken);
        Png_image img;
        std::string error;
        EXPECT_FALSE(png_read(path, img, error)) << d.what;
        EXPECT_FALSE(error.empty()) << d.what;
    }
    Png_image img;
    std::string error;
    EXPECT_FALSE(png_read(dir.file("missing.png"), img, error));
}

}  // namespace
