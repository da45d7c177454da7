// A 640 x 480 window on the fake host with the drawing state as at start:
// standard palette, no viewport, pen and current point at (0, 0), white
// drawing colour on the grey background. Pixels are read back as sets.
#pragma once
#include <gtest/gtest.h>
#include <set>
#include <utility>
#include "graphics/framebuffer.h"
#include "graphics/graphics.h"
#include "tests/unit/drawing_state.h"
#include "tests/unit/fake_host.h"

using Pixels = std::set<std::pair<int, int>>;

class Drawing_test : public ::testing::Test {
protected:
    static constexpr q_ui32 white = 0xFFFFFF;

    void SetUp() override
    {
        Framebuffer &fb = screen_fb();
        fb.resize(0, 0);
        fb.resize(640, 480);
        reset_drawing_state();
        draw_set_isk(1.0);
    }

    static q_ui32 at(int x, int y) { return screen_fb().pixels()[std::size_t(y) * screen_fb().w + x]; }
    // Every pixel that is no longer the background.
    static Pixels drawn()
    {
        const Framebuffer &fb = screen_fb();
        Pixels s;
        for (int y = 0; y < fb.h; ++y)
            for (int x = 0; x < fb.w; ++x)
                if (at(x, y) != fb.background) s.insert({x, y});
        return s;
    }
    static Pixels box(int x1, int y1, int x2, int y2)  // inclusive
    {
        Pixels s;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) s.insert({x, y});
        return s;
    }
    static void clear()
    {
        std::fill(screen_fb().pixels().begin(), screen_fb().pixels().end(), screen_fb().background);
    }

    Fake_host_scope host_scope;
};
