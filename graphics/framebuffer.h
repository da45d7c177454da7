// The window's raster: 32-bit 0x00RRGGBB pixels, row by row, sized to the
// client area. Drawing code writes here; the host presents it.
#pragma once
#include <cstddef>
#include <vector>
#include "platform/types.h"

struct Framebuffer {
    q_ui16 w = 0, h = 0;
    std::vector<q_ui32> px;        // w * h pixels
    q_ui32 background = 0xC0C0C0;  // the window class background (light grey)

    // Keeps the overlapping contents; the rest is the background.
    void resize(q_ui16 nw, q_ui16 nh);
    q_ui32 *row(q_ui16 y) { return px.data() + std::size_t(y) * w; }
};

Framebuffer &screen_fb();
