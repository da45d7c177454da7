/*
 * Checks how blocks of the screen are saved to a buffer, put back and moved. image_size tells how
 * big a buffer get_image needs; the buffer then holds a 24-byte description, Q_bitmap, followed by
 * four bytes a pixel, and put_image draws from it. The right and bottom edges passed in are not
 * part of the block. Moves are done twice, once by move_image and once by saving and putting, and
 * both screens must be equal.
 */
#include <cstdint>
#include <cstring>
#include <vector>
#include "tests/unit/drawing_fixture.h"

namespace {

using Images = Drawing_test;

// Copied with memcpy because the bytes of a vector are not a Q_bitmap that a cast pointer could
// read.
Q_bitmap description(const std::vector<q_ui8> &buf)
{
    Q_bitmap d;
    std::memcpy(&d, buf.data(), sizeof d);
    return d;
}

// Red grows with x and green with y in steps of 20, up to 180, so no two pixels match; blue 7
// keeps even (0, 0) from being black.
void draw_pattern()
{
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) set_pixel(q_ui16(x), q_ui16(y), q_ui8(x * 20), q_ui8(y * 20), 7);
}

TEST_F(Images, GetThenPutCopiesTheBlock)
{
    draw_pattern();
    std::vector<q_ui8> buf(image_size(0, 0, 10, 10));
    get_image(0, 0, 10, 10, buf.data());
    const Q_bitmap d = description(buf);
    EXPECT_EQ(d.bmType, 0);
    EXPECT_EQ(d.bmWidth, 10);
    EXPECT_EQ(d.bmHeight, 10);
    EXPECT_EQ(d.bmWidthBytes, 40);
    EXPECT_EQ(d.bmPlanes, 1);
    EXPECT_EQ(d.bmBitsPixel, 32);
    // bmBits holds the low 32 bits of the address of the pixels.
    EXPECT_EQ(d.bmBits, q_ui32(reinterpret_cast<std::uintptr_t>(buf.data() + 24)));
    EXPECT_EQ(buf[24 + 4 * 3 + 2], 60);  // pixel (3, 0): blue, green, red, 0

    put_image(50, 50, buf.data(), 0);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) ASSERT_EQ(at(50 + x, 50 + y), at(x, y)) << x << "," << y;
    EXPECT_EQ(drawn().size(), 200u);  // nothing beyond columns and rows 50..59
}

TEST_F(Images, EitherCornerOrderSavesTheSamePicture)
{
    draw_pattern();
    std::vector<q_ui8> a(image_size(2, 3, 9, 8)), b(image_size(9, 8, 2, 3));
    ASSERT_EQ(a.size(), b.size());
    get_image(2, 3, 9, 8, a.data());
    get_image(9, 8, 2, 3, b.data());
    // Bytes 20 to 23 are left out: bmBits points into its own buffer and so differs between the
    // two.
    EXPECT_EQ(std::memcmp(a.data(), b.data(), 20), 0);
    EXPECT_EQ(std::memcmp(a.data() + 24, b.data() + 24, a.size() - 24), 0);
}

TEST_F(Images, SizeKeepsAtLeast31BytesSpareAndGetWritesNoFurther)
{
    const q_ui16 rects[][4] = {{0, 0, 0, 0}, {0, 0, 1, 1}, {5, 5, 35, 30}, {639, 479, 0, 0}};
    for (auto &r : rects) {
        const q_ui32 size = image_size(r[0], r[1], r[2], r[3]);
        // For {5, 5, 35, 30} the pixels take 4 * 30 * 25 = 3000 bytes, so size is at least 3031.
        // The description uses 24 of the spare bytes, and the 7 or more at the end must keep their
        // 0xAB.
        const q_ui32 stored = 4u * std::abs(r[2] - r[0]) * std::abs(r[3] - r[1]);
        EXPECT_GE(size - stored, 31u);
        std::vector<q_ui8> buf(size, 0xAB);
        get_image(r[0], r[1], r[2], r[3], buf.data());
        for (std::size_t i = 24 + stored; i < buf.size(); ++i) ASSERT_EQ(buf[i], 0xAB) << i;
    }
    // 4 * 65535 * 65535 = 17179344900 does not fit in 32 bits, so the largest value comes back; a
    // wrapped one would give a buffer too small.
    EXPECT_EQ(image_size(0, 0, 65535, 65535), 0xFFFFFFFFu);  // no wrap to a small size
}

TEST_F(Images, PutAtTheEdgeIsClipped)
{
    draw_pattern();
    std::vector<q_ui8> buf(image_size(0, 0, 10, 10));
    get_image(0, 0, 10, 10, buf.data());
    clear();
    // Ten columns from 635 would reach 644, but the window ends at 639, so 5 by 5 pixels are left.
    put_image(635, 475, buf.data(), 0);
    EXPECT_EQ(drawn(), box(635, 475, 639, 479));
}

TEST_F(Images, BuffersThatGetImageCannotHaveWrittenAreIgnored)
{
    std::vector<q_ui8> buf(image_size(0, 0, 4, 4), 0x55);
    get_image(0, 0, 4, 4, buf.data());
    std::fill(buf.begin() + 24, buf.end(), 0x11);  // pixels that would show
    const auto damaged = [&](auto change) {
        Q_bitmap d = description(buf);
        change(d);
        std::vector<q_ui8> b = buf;
        std::memcpy(b.data(), &d, sizeof d);
        return b;
    };
    // The first case is picked for overflow: 0x40000000 pixels of 4 bytes are 2^32, which is 0 in
    // 32 bits and would agree with bmWidthBytes 0. The third claims 400 bytes where a row of 4
    // pixels takes 16.
    const std::vector<q_ui8> cases[] = {
        damaged([](Q_bitmap &d) { d.bmWidth = 0x40000000, d.bmWidthBytes = 0; }),
        damaged([](Q_bitmap &d) { d.bmHeight = -1; }),
        damaged([](Q_bitmap &d) { d.bmWidthBytes = 400; }),
        damaged([](Q_bitmap &d) { d.bmBitsPixel = 8; }),
    };
    for (auto &b : cases) {
        put_image(10, 10, b.data(), 0);
        q_pui8 dib = nullptr;
        EXPECT_EQ(ddb_to_dib(b.data(), dib), 0u);
        EXPECT_EQ(dib, nullptr);
    }
    EXPECT_TRUE(drawn().empty());
    put_image(10, 10, buf.data(), 0);
    EXPECT_EQ(drawn(), box(10, 10, 13, 13));
}

// A move is a save and a put back elsewhere, overlapping or clipped at the
// window's edge or by a viewport, in every direction.
TEST_F(Images, MoveIsSaveAndPutThere)
{
    // In the first case row 0 lands on row 3, which itself has yet to go to row 6, so the order of
    // copying matters. In the fifth, columns 630 to 639 go to 635 to 644 and are cut after 639.
    struct Case {
        int x1, y1, x2, y2, dx, dy;
        bool viewport;
    } cases[] = {{0, 0, 10, 10, 0, 3, false},   {0, 2, 10, 10, 0, -2, false},  {1, 1, 9, 9, 4, 1, false},
                 {2, 1, 10, 10, -2, -1, false}, {630, 0, 640, 8, 5, 2, false}, {0, 0, 10, 10, 3, 3, true}};
    for (const Case &c : cases) {
        std::vector<q_ui32> moved, put;
        for (bool by_move : {true, false}) {
            // Called again so that both ways start from the same screen.
            SetUp();
            draw_pattern();
            for (int y = 0; y < 8; ++y) set_pixel(q_ui16(630 + y), q_ui16(y), 9, 9, q_ui8(y * 30));
            if (c.viewport) set_viewport(2, 2, 8, 8);
            if (by_move) {
                move_image(q_ui16(c.x1), q_ui16(c.y1), q_ui16(c.x2), q_ui16(c.y2), q_si16(c.dx), q_si16(c.dy));
                moved = screen_fb().pixels();
            } else {
                std::vector<q_ui8> buf(image_size(q_ui16(c.x1), q_ui16(c.y1), q_ui16(c.x2), q_ui16(c.y2)));
                get_image(q_ui16(c.x1), q_ui16(c.y1), q_ui16(c.x2), q_ui16(c.y2), buf.data());
                put_image(q_ui16(c.x1 + c.dx), q_ui16(c.y1 + c.dy), buf.data(), 0);
                put = screen_fb().pixels();
            }
        }
        EXPECT_TRUE(moved == put) << c.x1 << "," << c.y1 << " by " << c.dx << "," << c.dy;
    }
}

// Rows nearly as wide as the window move by trading the rows themselves:
// the columns beside them, the rows only moved out of, several moves one
// after another and a resize afterwards are still as copying leaves them.
TEST_F(Images, WideMovesOfManyRowsAreCopies)
{
    struct Move {
        int x1, y1, x2, y2, dy;
    };
    const std::vector<std::vector<Move>> walks = {
        {{3, 20, 637, 400, -16}},
        {{0, 20, 640, 400, 16}},
        {{2, 18, 640, 480, -18}, {2, 18, 640, 480, -18}, {0, 0, 638, 462, 18}},
        {{4, 30, 636, 470, -18}, {1, 10, 639, 400, 5}, {4, 30, 636, 470, -18}, {4, 100, 636, 300, 1}},
    };
    for (std::size_t i = 0; i < walks.size(); ++i) {
        std::vector<q_ui32> moved, put;
        for (bool by_move : {true, false}) {
            SetUp();
            for (int y = 0; y < 480; ++y)
                for (int x = 0; x < 640; ++x) set_pixel(q_ui16(x), q_ui16(y), q_ui8(x), q_ui8(y), q_ui8(x ^ y));
            for (const Move &m : walks[i]) {
                if (by_move) {
                    move_image(q_ui16(m.x1), q_ui16(m.y1), q_ui16(m.x2), q_ui16(m.y2), 0, q_si16(m.dy));
                } else {
                    std::vector<q_ui8> buf(image_size(q_ui16(m.x1), q_ui16(m.y1), q_ui16(m.x2), q_ui16(m.y2)));
                    get_image(q_ui16(m.x1), q_ui16(m.y1), q_ui16(m.x2), q_ui16(m.y2), buf.data());
                    put_image(q_ui16(m.x1), q_ui16(m.y1 + m.dy), buf.data(), 0);
                }
            }
            // Read back row by row as the drawing does, then whole.
            std::vector<q_ui32> rows(640 * 480);
            // device_read_row and pixels() are two ways to the same picture and must agree after a
            // move.
            for (int y = 0; y < 480; ++y) device_read_row(0, y, 640, rows.data() + 640 * y);
            EXPECT_TRUE(rows == screen_fb().pixels()) << "walk " << i;
            (by_move ? moved : put) = rows;
        }
        EXPECT_TRUE(moved == put) << "walk " << i;
        // The resize follows straight after a move. Row 7 has come from row 25, and column 5 is
        // among the moved columns 2 to 639.
        if (i + 1 == walks.size()) {
            move_image(2, 18, 640, 480, 0, -18);
            const q_ui32 kept = screen_fb().row(7)[5];
            screen_fb().resize(600, 400);
            EXPECT_EQ(screen_fb().row(7)[5], kept) << "a resize keeps the moved picture";
        }
    }
}

}  // namespace
