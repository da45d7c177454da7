#include "platform/png_file.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

std::string temp_path(const char *name) { return (std::filesystem::temp_directory_path() / name).string(); }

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
    const std::string path = temp_path("tamo_png_round_trip.png");
    ASSERT_TRUE(png_write(path, w, h, px.data()));
    Png_image img;
    std::string error;
    ASSERT_TRUE(png_read(path, img, error)) << error;
    EXPECT_EQ(img.w, w);
    EXPECT_EQ(img.h, h);
    EXPECT_EQ(img.px, px);
    std::remove(path.c_str());
}

TEST(PngFile, RejectsDamagedFiles)
{
    const q_ui32 px[4] = {0x112233, 0x445566, 0x778899, 0xAABBCC};
    const std::string path = temp_path("tamo_png_damaged.png");
    ASSERT_TRUE(png_write(path, 2, 2, px));
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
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
        std::ofstream(path, std::ios::binary) << broken;
        Png_image img;
        std::string error;
        EXPECT_FALSE(png_read(path, img, error)) << d.what;
        EXPECT_FALSE(error.empty()) << d.what;
    }
    Png_image img;
    std::string error;
    EXPECT_FALSE(png_read(temp_path("tamo_png_missing.png"), img, error));
    std::remove(path.c_str());
}

}  // namespace
