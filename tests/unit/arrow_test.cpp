#include <gtest/gtest.h>
#include <vector>
#include "graphics/arrow.h"
#include "graphics/framebuffer.h"
#include "tests/unit/drawing_state.h"
#include "tests/unit/fake_host.h"

namespace {
struct Arrow_screen : ::testing::Test {
    Fake_host_scope scope;
    void SetUp() override { reset_drawing_state(); }
    void size(q_ui16 w, q_ui16 h)
    {
        scope.fake.width = w;
        scope.fake.height = h;
        Framebuffer &fb = screen_fb();
        fb.resize(w, h);
        for (std::size_t i = 0; i < fb.pixels().size(); ++i) fb.pixels()[i] = q_ui32(i * 2654435761u) & 0xFFFFFF;
    }
    // Pixels that differ from before, as (x, y).
    static std::vector<std::pair<int, int>> changed(const std::vector<q_ui32> &before)
    {
        std::vector<std::pair<int, int>> out;
        Framebuffer &fb = screen_fb();
        for (int y = 0; y < fb.h; ++y)
            for (int x = 0; x < fb.w; ++x)
                if (fb.pixels()[std::size_t(y) * fb.w + x] != before[std::size_t(y) * fb.w + x])
                    out.push_back({x, y});
        return out;
    }
    static q_ui32 at(int x, int y) { return screen_fb().pixels()[std::size_t(y) * screen_fb().w + x]; }
};
}  // namespace

TEST_F(Arrow_screen, DrawsAt45DegreesWithTheTipAtTheMouse)
{
    size(640, 480);
    Strelka s(30, 25);
    const std::vector<q_ui32> before = screen_fb().pixels();
    s.put(100, 100, 2);  // nothing saved yet: puts nothing back
    EXPECT_TRUE(changed(before).empty());
    s.put(100, 100, 0);
    EXPECT_EQ(at(100, 100), 0xFFFFFFu);
    // The outer outline's corners, white, as the shape's measures give them.
    const int outer[7][2] = {{3, 12}, {7, 7}, {16, 18}, {16, 12}, {26, 11}, {11, 5}, {17, 2}};
    for (const auto &p : outer) EXPECT_EQ(at(100 + p[0], 100 + p[1]), 0xFFFFFFu) << p[0] << "," << p[1];
    for (auto [x, y] : changed(before)) {
        EXPECT_GE(x, 100);
        EXPECT_LE(x, 126);
        EXPECT_GE(y, 100);
        EXPECT_LE(y, 118);
    }
    EXPECT_EQ(at(100 + 4, 100 + 4), 0x55FF55u);  // inside the head: its green
}

// Each case: client size, mouse position, and on which side of the tip the
// body must lie (+1 right/below, -1 left/above).
struct Edge_case {
    q_ui16 w, h, x, y;
    int sx, sy;
};

TEST_F(Arrow_screen, TurnsAwayFromEdgesAndHidingLeavesNoTrace)
{
    const Edge_case cases[] = {
        {640, 480, 300, 200, +1, +1},  // 45
        {640, 480, 620, 200, -1, +1},  // right edge: 135
        {640, 480, 300, 470, +1, -1},  // bottom: 315
        {640, 480, 635, 475, -1, -1},  // bottom right corner: 225
        {40, 30, 20, 15, 0, 0},        // a window smaller than the arrow
        {40, 30, 0, 0, 0, 0},         {40, 30, 39, 29, 0, 0},
    };
    for (const Edge_case &c : cases) {
        size(c.w, c.h);
        Strelka s(30, 25);
        const std::vector<q_ui32> before = screen_fb().pixels();
        s.put(c.x, c.y, 2);  // the window procedure hides at the new place first
        s.put(c.x, c.y, 0);
        const auto drawn = changed(before);
        EXPECT_FALSE(drawn.empty()) << c.x << "," << c.y;
        for (auto [x, y] : drawn) {
            if (c.sx) {
                EXPECT_GE((x - c.x) * c.sx, 0) << c.x << "," << c.y;
            }
            if (c.sy) {
                EXPECT_GE((y - c.y) * c.sy, 0) << c.x << "," << c.y;
            }
        }
        s.put(c.x, c.y, 2);
        EXPECT_TRUE(changed(before).empty()) << c.w << "x" << c.h << " at " << c.x << "," << c.y;
    }
}

TEST_F(Arrow_screen, MovingAcrossTheScreenLeavesNoTrace)
{
    size(200, 150);
    Strelka s(30, 25);
    const std::vector<q_ui32> before = screen_fb().pixels();
    for (int i = 0; i <= 40; ++i) {
        const q_ui16 x = q_ui16(i * 5), y = q_ui16(i * 15 / 4);
        s.put(x, y, 2);
        s.put(x, y, 0);
    }
    s.put(0, 0, 2);
    EXPECT_TRUE(changed(before).empty());
}
