#include "platform/png_file.h"
#include <gtest/gtest.h>
#include "tests/unit/scratch_dir.h"

namespace {

TEST(Checksums, KnownValues)
{
    const q_ui8 text[] = "123456789";
    EXPECT_EQ(crc32_of(text, 9), 0xCBF43926u);
    EXPECT_EQ(adler32_of(text, 9), 0x091E01DEu);
    // Adler-32 over more than one reduction run.
    std::vector<q_ui8> ff(100000, 0xFF);
    q_ui32 a = 1, b = 0;
    for (q_ui8 v : ff) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    EXPECT_EQ(adler32_of(ff.data(), ff.size()), b << 16 | a);
}

// An image larger than one stored block (65535 bytes) round-trips exactly.
TEST(PngFile, RoundTripAcrossStoredBlocks)
{
    const q_ui32 w = 301, h = 97;
    std::vector<q_ui32> px(w * h);
    for (q_ui32 i = 0; i < px.size(); ++i) px[i] = (i * 2654435761u) & 0xFFFFFF;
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

TEST(PngFile, RejectsDamagedFiles)
{
    const q_ui32 px[4] = {0x112233, 0x445566, 0x778899, 0xAABBCC};
    Scratch_dir dir;
    const std::string path = dir.file("a.png");
    ASSERT_TRUE(png_write(path, 2, 2, px));
    const std::string bytes = dir.read("a.png");
    struct Damage {
        const char *what;
        std::size_t at;  // byte to change, or the length to keep when cut
        bool cut;
    } const cases[] = {
        {"signature", 1, false},
        {"header checksum", 20, false},
        {"pixel data", bytes.size() - 20, false},
        {"truncated", bytes.size() - 30, true},
    };
    for (const Damage &d : cases) {
        std::string broken = d.cut ? bytes.substr(0, d.at) : bytes;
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
