// The window's raster: 32-bit 0x00RRGGBB pixels, sized to the client area.
// Drawing code writes here; the host presents it. Each row is reached
// through a table of row pointers, so that moving most of the width of
// many rows up or down trades rows instead of copying their pixels: the
// picture, read by row(y) or pixels(), is as a copy would leave it.
#pragma once
#include <cstddef>
#include <vector>
#include "platform/types.h"

struct Framebuffer {
    q_ui16 w = 0, h = 0;
    q_ui32 background = 0xC0C0C0;  // the window class background (light grey)

    // Keeps the overlapping contents; the rest is the background.
    void resize(q_ui16 nw, q_ui16 nh);
    q_ui32 *row(q_ui16 y) { return rows[y]; }
    const q_ui32 *row(q_ui16 y) const { return rows[y]; }
    // All w * h pixels, row by row (the rows put in order first).
    std::vector<q_ui32> &pixels();
    // Columns [x1, x2) of rows [y1, y2) move to rows [y1 + dy, y2 + dy),
    // as copying them row by row would; every row involved lies in the
    // picture and x1 < x2 <= w.
    void move_rows(q_si32 x1, q_si32 x2, q_si32 y1, q_si32 y2, q_si32 dy);

private:
    void copy_rows(q_si32 x1, q_si32 x2, q_si32 y1, q_si32 y2, q_si32 dy);
    void trade_rows(q_si32 x1, q_si32 x2, q_si32 y1, q_si32 y2, q_si32 dy);
    void rows_in_order();

    std::vector<q_ui32> px;      // the pixels: w * h, rows in any order
    std::vector<q_ui32 *> rows;  // row y starts at rows[y]
    bool in_order = true;        // rows[y] is px.data() + y * w for every y
    std::vector<q_ui32> kept;    // the pixels a trade puts back
};

Framebuffer &screen_fb();
