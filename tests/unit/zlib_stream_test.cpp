/*
 * Checks the two checksums first, then the compressor and decompressor built around the same
 * stream format. Data made here goes through zlib_compress and back, fixed streams given as hex go
 * through the decompressor alone, and damaged copies of a good stream must be refused with an
 * error text. The tests share no state; from_hex and inflate_ok only prepare input and unpack
 * results.
 */
#include "platform/zlib_stream.h"
#include <gtest/gtest.h>
#include <random>
#include "platform/png_file.h"

namespace {

std::vector<q_ui8> from_hex(const std::string &h)
{
    std::vector<q_ui8> v;
    // An odd digit at the end is dropped, since a pair needs i + 1 inside the string: "789" gives
    // the one byte 0x78.
    for (std::size_t i = 0; i + 1 < h.size(); i += 2) v.push_back(q_ui8(std::stoi(h.substr(i, 2), nullptr, 16)));
    return v;
}

std::vector<q_ui8> inflate_ok(const std::vector<q_ui8> &z, std::size_t max_size = 1 << 24)
{
    std::vector<q_ui8> raw;
    std::string error;
    // EXPECT and not ASSERT, because a function that returns a value cannot use ASSERT; after a
    // failure the caller still compares whatever raw holds.
    EXPECT_TRUE(zlib_decompress(z, max_size, raw, error)) << error;
    return raw;
}

TEST(Checksums, KnownValues)
{
    const q_ui8 text[] = "123456789";
    EXPECT_EQ(crc32_of(text, 9), 0xCBF43926u);
    EXPECT_EQ(adler32_of(text, 9), 0x091E01DEu);
    // Adler-32 over more than one reduction run.
    std::vector<q_ui8> ff(100000, 0xFF);
    // The plain definition, reduced after every byte, as a reference for the library's result. The
    // bytes alone sum to 25,500,000, far above 65521, so a missed reduction would show.
    q_ui32 a = 1, b = 0;
    for (q_ui8 v : ff) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    EXPECT_EQ(adler32_of(ff.data(), ff.size()), b << 16 | a);
}

// Data of every shape the pictures have: flat runs, rows repeating the row
// above, noise, matches at the far end of the window, and nothing at all.
TEST(ZlibStream, RoundTrips)
{
    // A fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 rnd(7);
    struct Case {
        const char *what;
        std::vector<q_ui8> data;
        bool compressible;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}, false});
    cases.push_back({"one byte", {42}, false});
    cases.push_back({"flat", std::vector<q_ui8>(200000, 0xC0), true});
    std::vector<q_ui8> noise(70000);
    for (q_ui8 &b : noise) b = q_ui8(rnd());
    cases.push_back({"noise", noise, false});
    std::vector<q_ui8> rows;
    // Rows of 1921 bytes, the width also passed to zlib_compress, each starting with a 0 byte. Ten
    // rows in turn are equal, then the values go up by one: at x = 40 the byte is 280 & 0xFF = 24
    // for y 0 to 9, and 25 for y 10 to 19.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 1921; ++x) rows.push_back(q_ui8(x == 0 ? 0 : (x * 7 + (y / 10)) & 0xFF));
    cases.push_back({"rows", rows, true});
    std::vector<q_ui8> far(noise.begin(), noise.begin() + 32768);
    // 32768 is the longest distance deflate can express, so a window one byte short would miss or
    // misread this match.
    far.insert(far.end(), noise.begin(), noise.begin() + 1000);  // a match exactly 32768 back
    cases.push_back({"far", far, false});
    for (const Case &c : cases) {
        const std::vector<q_ui8> z = zlib_compress(c.data, 1921);
        EXPECT_EQ(inflate_ok(z), c.data) << c.what;
        if (c.compressible) {
            // At least twentyfold: the 200000 flat bytes must come out below 10000.
            EXPECT_LT(z.size(), c.data.size() / 20) << c.what;
        }
    }
}

// Streams made by other zlib writers: a dynamic-Huffman block and a stored one.
TEST(ZlibStream, ReadsDynamicAndStoredBlocks)
{
    const std::vector<q_ui8> dynamic = from_hex(
    "78da7d555b6ec3300cbb4aae1621c63a207d00cb974ebf75b6639266fad1d491153d284adaca7eaccbd77abfaf4b96bf"
    "e3717b3fe3fd58f7d7ad0bcaebe77b7f3e96ed5fbf3eeb4dbb3fad6c60715889a15005dd20bf0d63fd572510208456a5"
    "55a3baed768a9e8ff6f550cd61a76baa17b1d9fee3bc4700e274118c07bbe877904553382324a41d5821065a9826548c"
    "204f0f59a8405cc450e83e00dbfe11490156500086e59470952326f09110043d43d5e0982e52cb1f069cdf04aae04a67"
    "915ea89a61efd8f0543ef484d985ab98a405883ae26b2d9059a3f0468a7140d8d408f899d211a5d0250ef6112370dc60"
    "822481b820bad0445d338cb4b9c166b2a37e6a52683224788c3484f73a6892a61ec26ee828490ee4e243bb1583b17623"
    "0f032c26c3124c19eb3527a20001ccbc4498a9788ca19dad6a05dcd9d98d99e92c4d6963dc66d4cd53a1a6f2388474a3"
    "8d13f8c4b582caae6f8049d7839a6fae36ee85c17431e3ce45ba4891513835aa9bb7ae63dd1a9dcaef6674e83efb056e"
    "fe3c13");
    const std::vector<q_ui8> text = inflate_ok(dynamic);
    EXPECT_EQ(text.size(), 2285u);
    // Length and CRC-32 together stand for the whole text, which need not be repeated here.
    EXPECT_EQ(crc32_of(text.data(), text.size()), 779293295u);
    const std::vector<q_ui8> stored = inflate_ok(from_hex("7801010700f8ff73746f726564210bef02b3"));
    EXPECT_EQ(std::string(stored.begin(), stored.end()), "stored!");
}

TEST(ZlibStream, RejectsBrokenStreams)
{
    const std::vector<q_ui8> good = zlib_compress(std::vector<q_ui8>(5000, 'a'), 0);
    std::vector<q_ui8> bad_header = good, bad_check = good, bad_block = good;
    // The two header bytes, read as one 16-bit number, must be a multiple of 31; flipping the
    // lowest bit breaks that.
    bad_header[1] ^= 1;
    // The last byte belongs to the Adler-32 trailer, so the data unpacks and only the final check
    // can fail.
    bad_check.back() ^= 1;
    // Byte 2 is the first after the header; its bits 1 and 2 hold the block type, and 3 is
    // reserved.
    bad_block[2] |= 6;  // block type 3
    // Six bytes take away the four of the checksum and the last two of the deflate data.
    const std::vector<q_ui8> truncated(good.begin(), good.end() - 6);
    // A length/distance pair reaching before the start: fixed block, code
    // 257 (length 3), distance code 0 (one back), with nothing written yet.
    const std::vector<q_ui8> too_far = {0x78, 0x01, 0x03, 0x02, 0x00, 0x00, 0x00, 0x00, 0x01};
    const struct {
        const char *what;
        const std::vector<q_ui8> &z;
        // The limit on the unpacked size: 4999 is one less than the 5000 bytes in good, so an
        // intact stream fails on size alone.
        std::size_t max_size;
    } cases[] = {
        {"header", bad_header, 1 << 20}, {"checksum", bad_check, 1 << 20}, {"block type", bad_block, 1 << 20},
        {"truncated", truncated, 1 << 20}, {"too far back", too_far, 1 << 20}, {"too large", good, 4999},
    };
    for (const auto &c : cases) {
        std::vector<q_ui8> raw;
        std::string error;
        EXPECT_FALSE(zlib_decompress(c.z, c.max_size, raw, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

}  // namespace
