/*
 * Checks the window's basic fills, lines, single pixels and viewport by the exact pixels they
 * light. Coordinates passed in are relative to the viewport's origin, while drawn() reports window
 * positions. Lines start at the pen and move it; fills must leave it alone. Lit pixels stay until
 * clear(), so cases that share a test clear between them.
 */
#include <cstring>
#include <vector>
#include "tests/unit/drawing_fixture.h"

namespace {

using Raster = Drawing_test;

TEST_F(Raster, KvdCoversFromX1UpToX2AndEveryRowBetween)
{
    // The right edge x2 is left out but both end rows are filled, so equal x values give nothing
    // and equal y values give one row.
    struct {
        q_ui16 x1, y1, x2, y2;
        Pixels want;
    } cases[] = {
        {10, 20, 10, 20, {}},
        {10, 20, 11, 20, {{10, 20}}},
        {10, 25, 30, 20, box(10, 20, 29, 25)},
        {30, 20, 10, 21, box(11, 20, 30, 21)},  // x not reordered: the line runs left, x2 left out
    };
    for (auto &k : cases) {
        clear();
        // Parks the pen away from the fills, so that a fill which moved it would show below.
        moveto_win(7, 8);
        kvd(k.x1, k.y1, k.x2, k.y2);
        EXPECT_EQ(drawn(), k.want) << k.x1 << "," << k.y1 << "," << k.x2 << "," << k.y2;
        q_ui16 x, y;
        get_xy_win(x, y);
        EXPECT_EQ(x, 7);
        EXPECT_EQ(y, 8);
    }
}

TEST_F(Raster, KvdPatLeavesOutTheRightColumnAndBottomRow)
{
    // Unlike kvd, both axes are put in order first: x runs from 10 to 19 and y from 12 to 14.
    kvd_pat(20, 15, 10, 12);
    EXPECT_EQ(drawn(), box(10, 12, 19, 14));
}

TEST_F(Raster, LinetoDrawsBothEndsAndMovesThePen)
{
    moveto_win(5, 5);
    // A line of no length still lights its one pixel.
    lineto_win(5, 5);
    EXPECT_EQ(drawn(), Pixels({{5, 5}}));

    clear();
    setcolor_win(1, 2, 3);
    moveto_win(10, 3);
    lineto_win(3, 3);
    EXPECT_EQ(drawn(), box(3, 3, 10, 3));
    EXPECT_EQ(at(3, 3), 0x010203u);
    q_ui16 x, y;
    get_xy_win(x, y);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 3);
}

TEST_F(Raster, LinesAreConnectedAndTheSameInBothDirections)
{
    const int ends[][4] = {{0, 0, 4, 1},  {0, 0, 1, 4}, {10, 10, 30, 17}, {30, 5, 2, 19},
                           {5, 40, 9, 2}, {0, 0, 7, 7}, {50, 50, 49, 58}, {3, 9, 100, 10}};
    for (auto &e : ends) {
        clear();
        moveto_win(e[0], e[1]);
        lineto_win(e[2], e[3]);
        const Pixels forth = drawn();
        clear();
        moveto_win(e[2], e[3]);
        lineto_win(e[0], e[1]);
        EXPECT_EQ(drawn(), forth) << e[0] << "," << e[1] << " - " << e[2] << "," << e[3];
        // One pixel per step along the longer axis, plus the start: (0, 0) to (4, 1) gives 5.
        const int steps = std::max(std::abs(e[2] - e[0]), std::abs(e[3] - e[1]));
        EXPECT_EQ(int(forth.size()), steps + 1);
    }
    // A tie (half-way) goes to the smaller coordinate.
    clear();
    moveto_win(0, 0);
    lineto_win(4, 1);
    // At x = 2 the exact y is 0.5, a tie that goes to 0; at x = 3 it is 0.75 and rounds to 1.
    EXPECT_EQ(drawn(), Pixels({{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}}));
}

TEST_F(Raster, PixelsByIndexAndByColourReadBack)
{
    // The cast picks the overload that takes a palette index.
    set_pixel(1, 1, q_ui16(6));
    set_pixel(2, 1, 0, 0, 255);
    set_pal(7, 9, 8, 7);
    set_pixel(3, 1, q_ui16(7));  // index colours follow the rebuilt palette
    q_ui8 r, g, b;
    get_pixel(1, 1, r, g, b);
    EXPECT_EQ(r, 170);
    EXPECT_EQ(g, 85);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(at(3, 1), 0x090807u);
    EXPECT_EQ(get_pixel(1, 1), 6);
    EXPECT_EQ(get_pixel(2, 1), 32);  // (0, 0, 255) is first found at entry 32
    set_pixel(700, 500, q_ui16(6));  // outside: nothing, no fault
    EXPECT_EQ(drawn().size(), 3u);
}

TEST_F(Raster, ViewportMovesTheOriginAndClips)
{
    set_viewport(100, 50, 200, 80);
    q_ui16 x1, y1, x2, y2;
    get_viewport(x1, y1, x2, y2);
    EXPECT_EQ(x1, 100);
    EXPECT_EQ(y1, 50);
    EXPECT_EQ(x2, 200);
    EXPECT_EQ(y2, 80);
    kvd(0, 0, 500, 500);
    // The right and bottom limits are exclusive: 200 and 80 are already outside.
    EXPECT_EQ(drawn(), box(100, 50, 199, 79));
    EXPECT_EQ(get_pixel(0, 0), 15);  // reads through the origin too

    clear();
    set_viewport(0xFFFF, 0, 0, 0);  // clipping off, origin kept
    set_pixel(150, 40, q_ui16(15));
    // The old origin is added, 100 + 150 and 50 + 40, and the pixel lies beyond the old limits of
    // 200 and 80.
    EXPECT_EQ(drawn(), Pixels({{250, 90}}));
    get_viewport(x1, y1, x2, y2);
    EXPECT_EQ(x1, 100);
    EXPECT_EQ(y2, 80);
}

// Uses no fixture, because the first two checks need a state with no host yet. The sizes are set
// after the host is in place, so they must be read at the time of the call.
TEST(Raster_size, FollowsTheClientAndIsZeroWithoutAWindow)
{
    EXPECT_EQ(get_maxx(), 0);
    EXPECT_EQ(get_maxy(), 0);
    Fake_host_scope h;
    h.fake.width = 800;
    h.fake.height = 600;
    EXPECT_EQ(get_maxx(), 800);
    EXPECT_EQ(get_maxy(), 600);
}

}  // namespace
