// A cleared framebuffer in a fresh drawing state that font tests draw on in
// white, and a look at it.
#pragma once
#include <algorithm>
#include "graphics/framebuffer.h"
#include "graphics/primitives.h"
#include "tests/unit/drawing_state.h"

struct Font_canvas {
    Font_canvas(q_ui16 w = 200, q_ui16 h = 120)
    {
        reset_drawing_state();
        Framebuffer &fb = screen_fb();
        fb.resize(w, h);
        std::fill(fb.pixels().begin(), fb.pixels().end(), 0u);
        draw_set_color_rgb(255, 255, 255);
    }
    bool lit(int x, int y) const { return screen_fb().row(q_ui16(y))[x] != 0; }
    int lit_count() const
    {
        const auto &px = screen_fb().pixels();
        return int(std::count_if(px.begin(), px.end(), [](q_ui32 p) { return p != 0; }));
    }
    // Leftmost lit column of row y, or -1.
    int first_lit(int y) const
    {
        for (int x = 0; x < screen_fb().w; ++x)
            if (lit(x, y)) return x;
        return -1;
    }
};
