// Where the zoom starts on a screen and the window a zoom step asks for.
#include <gtest/gtest.h>
#include "graphics/zoom.h"

TEST(Zoom, DpiGivesTheNearestWholeZoomThatFits)
{
    struct Case {
        int dpi, room_w, room_h, want;
    } cases[] = {
        {96, 1920, 1080, 1},  {0, 1920, 1080, 1},   {143, 1920, 1080, 1},  // 1.49 rounds down
        {144, 1920, 1080, 2}, {192, 1920, 1080, 2}, {288, 1920, 1080, 2},  // 3 leaves no room
        {288, 3840, 2160, 3}, {144, 1280, 959, 1},  {10000, 99999, 99999, max_zoom},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fitting_zoom(zoom_for_dpi(c.dpi), 640, 480, c.room_w, c.room_h), c.want) << c.dpi << " dpi";
}

TEST(Zoom, AStepGrowsTheWindowAndNeverShrinksTheLayoutBelow640x480)
{
    struct Case {
        int z, lw, lh, room_w, room_h;
        bool ok;
        int w, h;
    } cases[] = {
        {2, 640, 480, 1600, 1200, true, 1280, 960},   // the window doubles, the layout stays
        {3, 640, 480, 1600, 1200, false, 0, 0},       // 533 x 400 would be left: refused
        {1, 640, 480, 1600, 1200, true, 640, 480},    // Ctrl+- shrinks the window back
        {2, 800, 600, 1400, 1000, true, 1400, 1000},  // a larger layout gives up what it must
        {2, 400, 300, 1600, 1200, true, 800, 600},    // a smaller one keeps its size
        {0, 640, 480, 1600, 1200, false, 0, 0},       // no zoom below 1
        {max_zoom + 1, 40, 30, 99999, 99999, false, 0, 0},
    };
    for (const Case &c : cases) {
        int w = 0, h = 0;
        const bool ok = zoomed_client(c.z, c.lw, c.lh, c.room_w, c.room_h, w, h);
        EXPECT_EQ(ok, c.ok) << c.z << " " << c.lw << "x" << c.lh;
        if (ok && c.ok) {
            EXPECT_EQ(w, c.w) << c.z << " " << c.lw << "x" << c.lh;
            EXPECT_EQ(h, c.h) << c.z << " " << c.lw << "x" << c.lh;
        }
    }
}
