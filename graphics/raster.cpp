/*
 * Turns the 16-bit logical coordinates and colours of the drawing calls into device calls. Index
 * colours pass through the palette on the way out and a nearest-colour search on the way back. The
 * pen position lives in the device; only the last viewport corners are kept here.
 */
#include "graphics/raster.h"
#include "graphics/device.h"
#include "graphics/palette.h"
#include <utility>
#include "platform/host.h"

namespace {

// The last viewport set, as the four signed values it was given.
q_si32 viewport[4] = {0, 0, 0, 0};

void split_rgb(q_ui32 rgb, q_ui8 &R, q_ui8 &G, q_ui8 &B)
{
    R = q_ui8(rgb >> 16);
    G = q_ui8(rgb >> 8);
    B = q_ui8(rgb);
}

}  // namespace

void moveto_win(q_ui16 x, q_ui16 y) { device_move(x, y); }

void lineto_win(q_ui16 x, q_ui16 y) { device_line_to(x, y); }

void get_xy_win(q_ui16 &x, q_ui16 &y)
{
    q_si32 px, py;
    device_pen(px, py);
    // Narrowing wraps a negative position: -1 reads back as 65535.
    x = q_ui16(px);
    y = q_ui16(py);
}

void set_pixel(q_ui16 x, q_ui16 y, q_ui16 col) { device_pixel(x, y, pal_rgb(col)); }

void set_pixel(q_ui16 x, q_ui16 y, q_ui8 R, q_ui8 G, q_ui8 B)
{
    device_pixel(x, y, q_ui32(R) << 16 | q_ui32(G) << 8 | B);
}

void get_pixel(q_ui16 x, q_ui16 y, q_ui8 &R, q_ui8 &G, q_ui8 &B) { split_rgb(device_read(x, y), R, G, B); }

q_ui16 get_pixel(q_ui16 x, q_ui16 y)
{
    q_ui8 R, G, B;
    get_pixel(x, y, R, G, B);
    // May differ from the index drawn: if entries 3 and 7 hold the same colour, a pixel set with 7
    // reads as 3.
    return find_pal_index(R, G, B);
}

q_ui16 get_maxx() { return has_host() ? host().client_width() : 0; }
q_ui16 get_maxy() { return has_host() ? host().client_height() : 0; }

void set_viewport(q_ui16 x1, q_ui16 y1, q_ui16 x2, q_ui16 y2)
{
    const bool on = x1 != 0xFFFF;
    if (on) {
        viewport[0] = x1;
        viewport[1] = y1;
        viewport[2] = x2;
        viewport[3] = y2;
    }
    // With 0xFFFF the stored corners are reused, so the origin stays and get_viewport still
    // reports them.
    device_set_clip(on, viewport[0], viewport[1], viewport[2], viewport[3]);
    device_set_origin(viewport[0], viewport[1]);
}

void get_viewport(q_ui16 &x1, q_ui16 &y1, q_ui16 &x2, q_ui16 &y2)
{
    x1 = q_ui16(viewport[0]);
    y1 = q_ui16(viewport[1]);
    x2 = q_ui16(viewport[2]);
    y2 = q_ui16(viewport[3]);
}

void kvd(q_ui16 x1, q_ui16 y1, q_ui16 x2, q_ui16 y2)
{
    if (y1 > y2) std::swap(y1, y2);
    // The 32-bit y lets the loop end when y2 is 65535. The columns are not ordered: x1 = 9, x2 = 5
    // draws 9 down to 6.
    for (q_si32 y = y1; y <= y2; ++y) device_line(x1, y, x2, y);
}

void kvd_pat(q_ui16 x1, q_ui16 y1, q_ui16 x2, q_ui16 y2)
{
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // Row y2 is left out, unlike in kvd.
    for (q_si32 y = y1; y < y2; ++y) device_span(x1, x2, y, brush_rgb());
}

void wave(q_ui16 x1, q_ui16 x2, q_ui16 y)
{
    // Up and down a pixel a column, turning every second column: 0 1 2 1.
    static constexpr q_ui8 rise[4] = {0, 1, 2, 1};
    const q_ui32 rgb = pen_rgb();
    // Column 6 gives 6 & 3 = 2, so its pixel lies at y + 2.
    for (q_si32 x = x1; x < x2; ++x) device_pixel(x, y + rise[x & 3], rgb);
}
