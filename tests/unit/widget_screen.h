// A 640 x 480 screen in a fresh drawing state, filled with a pattern, and the
// small lettering font made current, for the widget tests.
#pragma once
#include <gtest/gtest.h>
#include <algorithm>
#include "fonts/builtin_fonts.h"
#include "graphics/framebuffer.h"
#include "tests/unit/drawing_state.h"
#include "widgets/button.h"

// A label text as the widgets take it; they never write through it.
inline q_pchr text(const char *s) { return reinterpret_cast<q_pchr>(const_cast<char *>(s)); }

struct Box {
    int x1 = 1 << 30, y1 = 1 << 30, x2 = -1, y2 = -1;  // inclusive; empty when x2 < x1
    bool empty() const { return x2 < x1; }
};

class Widget_screen : public ::testing::Test {
protected:
    Font_chr *saved_font = Font_chr::p_chr;
    Font_chr litt{litt_chr, litt_chr_size};

    Widget_screen()
    {
        reset_drawing_state();
        Framebuffer &fb = screen_fb();
        fb.resize(640, 480);
        for (q_ui16 y = 0; y < fb.h; ++y)
            for (q_ui16 x = 0; x < fb.w; ++x) fb.row(y)[x] = pattern(x, y);
    }
    ~Widget_screen() override { Font_chr::p_chr = saved_font; }

    static q_ui32 pattern(q_ui16 x, q_ui16 y) { return (x * 0x010203u + y * 0x030101u) & 0xF0F0F0u; }
    static q_ui32 rgb(Col_rgb c) { return q_ui32(c.r) << 16 | q_ui32(c.g) << 8 | c.b; }
    static q_ui32 px(int x, int y) { return screen_fb().row(q_ui16(y))[x]; }

    // The smallest box around the pixels of colour c inside r (edges included).
    static Box find(const Coord &r, q_ui32 c)
    {
        Box b;
        for (int y = r.y1; y <= r.y2; ++y)
            for (int x = r.x1; x <= r.x2; ++x)
                if (px(x, y) == c) {
                    b.x1 = std::min(b.x1, x);
                    b.y1 = std::min(b.y1, y);
                    b.x2 = std::max(b.x2, x);
                    b.y2 = std::max(b.y2, y);
                }
        return b;
    }
    static int count(const Coord &r, q_ui32 c)
    {
        int n = 0;
        for (int y = r.y1; y <= r.y2; ++y)
            for (int x = r.x1; x <= r.x2; ++x) n += px(x, y) == c;
        return n;
    }
};
