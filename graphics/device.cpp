#include "graphics/device.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>
#include "graphics/framebuffer.h"
#include "graphics/palette.h"
#include "graphics/print_sink.h"

namespace {

struct Point {
    q_si32 x = 0, y = 0;
};

Print_sink *job = nullptr;
// The character being gathered between device_glyph_begin and _end.
struct Glyph_capture {
    bool on = false;
    Point at;
    char32_t text = 0;
    std::vector<Print_mark> marks;
} glyph_capture;
Point window_pen, page_pen;
Point origin;
bool clip_on = false;
q_si32 clip_x1 = 0, clip_y1 = 0, clip_x2 = 0, clip_y2 = 0;

// The device pixels the window target may touch: [x1, x2) x [y1, y2).
struct Bounds {
    q_si32 x1, y1, x2, y2;
    bool has(q_si32 x, q_si32 y) const { return x >= x1 && x < x2 && y >= y1 && y < y2; }
};

Bounds window_bounds()
{
    const Framebuffer &fb = screen_fb();
    Bounds b{0, 0, fb.w, fb.h};
    if (clip_on) {
        b.x1 = std::max(b.x1, clip_x1);
        b.y1 = std::max(b.y1, clip_y1);
        b.x2 = std::min(b.x2, clip_x2);
        b.y2 = std::min(b.y2, clip_y2);
    }
    return b;
}

void fb_span(const Bounds &b, q_si32 x1, q_si32 x2, q_si32 y, q_ui32 rgb)
{
    if (y < b.y1 || y >= b.y2) return;
    x1 = std::max(x1, b.x1);
    x2 = std::min(x2, b.x2);
    if (x1 >= x2) return;
    // A few pixels by hand, then doubling copies: the library's copy is
    // vectorised where a plain fill loop of a portable build is not.
    q_ui32 *p = screen_fb().row(q_ui16(y)) + x1;
    const q_si32 n = x2 - x1;
    q_si32 done = std::min(n, q_si32(16));
    std::fill(p, p + done, rgb);
    while (done < n) {
        const q_si32 k = std::min(done, n - done);
        std::memcpy(p + done, p, std::size_t(k) * sizeof *p);
        done += k;
    }
}

// Walks the pixels of the line (x1, y1)-(x2, y2) without its end point:
// one pixel per step of the longer axis; on the other axis the nearest
// pixel, an exact tie going to the smaller coordinate, so that a line and
// its reverse cover the same pixels.
template <class Plot> void walk_line(q_si32 x1, q_si32 y1, q_si32 x2, q_si32 y2, Plot plot)
{
    const q_si32 adx = std::abs(x2 - x1), ady = std::abs(y2 - y1);
    const q_si32 sx = x2 > x1 ? 1 : -1, sy = y2 > y1 ? 1 : -1;
    const bool x_major = adx >= ady;
    const q_si32 major = x_major ? adx : ady, minor = x_major ? ady : adx;
    const q_si32 minor_step = x_major ? sy : sx;
    // Error term of the minor axis: the tie offset is one less when the
    // minor axis runs towards larger coordinates.
    q_si32 e = minor_step > 0 ? major - 1 : major;
    q_si32 x = x1, y = y1;
    for (q_si32 i = 0; i < major; ++i) {
        plot(x, y);
        e += 2 * minor;
        const bool step_minor = e >= 2 * major;
        if (step_minor) e -= 2 * major;
        if (x_major) {
            x += sx;
            if (step_minor) y += sy;
        } else {
            y += sy;
            if (step_minor) x += sx;
        }
    }
}

void fb_line(const Bounds &b, q_si32 x1, q_si32 y1, q_si32 x2, q_si32 y2, q_ui32 rgb)
{
    if (y1 == y2) {
        if (x1 < x2)
            fb_span(b, x1, x2, y1, rgb);
        else if (x1 > x2)
            fb_span(b, x2 + 1, x1 + 1, y1, rgb);
        return;
    }
    Framebuffer &fb = screen_fb();
    walk_line(x1, y1, x2, y2, [&](q_si32 x, q_si32 y) {
        if (b.has(x, y)) fb.row(q_ui16(y))[x] = rgb;
    });
}

// On paper a line is a vector covering the dots of both its ends. Level
// lines stop one dot short, as on the screen; a slanted one runs to its end
// point, since stopping short would change its slope (the only caller that
// draws them, lineto_win, sets that end point anyway).
void page_line(q_si32 x1, q_si32 y1, q_si32 x2, q_si32 y2)
{
    if (x1 == x2 && y1 == y2) return;
    if (y1 == y2)
        x2 -= x2 > x1 ? 1 : -1;
    else if (x1 == x2)
        y2 -= y2 > y1 ? 1 : -1;
    Glyph_capture &g = glyph_capture;
    if (g.on)
        g.marks.push_back({x1 - g.at.x, y1 - g.at.y, x2 - g.at.x, y2 - g.at.y, 0, false});
    else
        job->line(x1, y1, x2, y2);
}

}  // namespace

Print_sink *print_job() { return job; }

void set_print_job(Print_sink *sink)
{
    job = sink;
    page_pen = {};
    glyph_capture.on = false;
}

void device_glyph_begin(q_si32 x, q_si32 y, char32_t text)
{
    if (!job) return;
    glyph_capture.on = true;
    glyph_capture.at = {x, y};
    glyph_capture.text = text;
    glyph_capture.marks.clear();
}

void device_glyph_end(q_si32 advance)
{
    Glyph_capture &g = glyph_capture;
    if (!g.on) return;
    g.on = false;
    if (job) job->glyph(g.at.x, g.at.y, g.text, advance, g.marks);
}

void device_pen(q_si32 &x, q_si32 &y)
{
    const Point &p = job ? page_pen : window_pen;
    x = p.x;
    y = p.y;
}

void device_move(q_si32 x, q_si32 y) { (job ? page_pen : window_pen) = {x, y}; }

void device_set_origin(q_si32 ox, q_si32 oy) { origin = {ox, oy}; }

void device_set_clip(bool on, q_si32 x1, q_si32 y1, q_si32 x2, q_si32 y2)
{
    clip_on = on;
    clip_x1 = x1;
    clip_y1 = y1;
    clip_x2 = x2;
    clip_y2 = y2;
}

void device_line(q_si32 x1, q_si32 y1, q_si32 x2, q_si32 y2)
{
    if (job)
        page_line(x1, y1, x2, y2);
    else
        fb_line(window_bounds(), x1 + origin.x, y1 + origin.y, x2 + origin.x, y2 + origin.y, pen_rgb());
}

void device_line_to(q_si32 x, q_si32 y)
{
    Point &pen = job ? page_pen : window_pen;
    const Point from = pen;
    pen = {x, y};
    const q_ui32 rgb = pen_rgb();
    if (job) {
        page_line(from.x, from.y, x, y);
        device_write_row(x, y, 1, &rgb);
        return;
    }
    // The target and its clip are looked at once for the whole stroke.
    const Bounds b = window_bounds();
    fb_line(b, from.x + origin.x, from.y + origin.y, x + origin.x, y + origin.y, rgb);
    if (b.has(x + origin.x, y + origin.y)) screen_fb().row(q_ui16(y + origin.y))[x + origin.x] = rgb;
}

void device_pixel(q_si32 x, q_si32 y, q_ui32 rgb) { device_write_row(x, y, 1, &rgb); }

void device_write_row(q_si32 x, q_si32 y, q_si32 n, const q_ui32 *rgb)
{
    if (job) {
        Glyph_capture &g = glyph_capture;
        for (q_si32 i = 0; i < n; ++i) {
            if (g.on)
                g.marks.push_back({x + i - g.at.x, y - g.at.y, 0, 0, rgb[i], true});
            else
                job->pixel(x + i, y, rgb[i]);
        }
        return;
    }
    x += origin.x;
    y += origin.y;
    const Bounds b = window_bounds();
    if (y < b.y1 || y >= b.y2) return;
    const q_si32 from = std::max(x, b.x1), to = std::min(x + n, b.x2);
    if (from < to) std::copy(rgb + (from - x), rgb + (to - x), screen_fb().row(q_ui16(y)) + from);
}

void device_span(q_si32 x1, q_si32 x2, q_si32 y, q_ui32 rgb)
{
    // The printer's own brush is white like the paper, and nothing printed
    // lies under such a box: pages get no spans.
    if (job) return;
    fb_span(window_bounds(), x1 + origin.x, x2 + origin.x, y + origin.y, rgb);
}

void device_read_row(q_si32 x, q_si32 y, q_si32 n, q_ui32 *rgb)
{
    const q_ui32 white = 0xFFFFFF;
    std::fill(rgb, rgb + n, white);
    if (job) return;
    x += origin.x;
    y += origin.y;
    const Framebuffer &fb = screen_fb();
    if (y < 0 || y >= fb.h) return;
    const q_si32 from = std::max(x, q_si32(0)), to = std::min(x + n, q_si32(fb.w));
    const q_ui32 *row = fb.row(q_ui16(y));
    if (from < to) std::copy(row + from, row + to, rgb + (from - x));
}

q_ui32 device_read(q_si32 x, q_si32 y)
{
    q_ui32 rgb;
    device_read_row(x, y, 1, &rgb);
    return rgb;
}

void device_move_rect(q_si32 x1, q_si32 y1, q_si32 x2, q_si32 y2, q_si32 dx, q_si32 dy)
{
    if (job || x1 >= x2 || y1 >= y2) return;
    x1 += origin.x;
    x2 += origin.x;
    y1 += origin.y;
    y2 += origin.y;
    const Bounds b = window_bounds();
    Framebuffer &fb = screen_fb();
    const q_si32 to_x1 = std::max(x1 + dx, b.x1), to_x2 = std::min(x2 + dx, b.x2);
    const q_si32 to_y1 = std::max(y1 + dy, b.y1), to_y2 = std::min(y2 + dy, b.y2);
    if (to_x1 >= to_x2 || to_y1 >= to_y2) return;
    if (dx == 0 && to_y1 - dy >= 0 && to_y2 - dy <= fb.h) {
        fb.move_rows(to_x1, to_x2, to_y1 - dy, to_y2 - dy, dy);
        return;
    }
    // Rows in the order that reads each before it is written over.
    const q_si32 n = to_y2 - to_y1;
    for (q_si32 i = 0; i < n; ++i) {
        const q_si32 y = dy > 0 ? to_y2 - 1 - i : to_y1 + i, from_y = y - dy;
        q_ui32 *d = fb.row(q_ui16(y));
        if (from_y < 0 || from_y >= fb.h) {
            std::fill(d + to_x1, d + to_x2, 0xFFFFFFu);
            continue;
        }
        const q_ui32 *src = fb.row(q_ui16(from_y));
        const q_si32 from_x1 = std::max(to_x1 - dx, q_si32(0)), from_x2 = std::min(to_x2 - dx, q_si32(fb.w));
        if (from_x1 >= from_x2) {
            std::fill(d + to_x1, d + to_x2, 0xFFFFFFu);
            continue;
        }
        std::fill(d + to_x1, d + from_x1 + dx, 0xFFFFFFu);
        std::memmove(d + from_x1 + dx, src + from_x1, std::size_t(from_x2 - from_x1) * sizeof(q_ui32));
        std::fill(d + from_x2 + dx, d + to_x2, 0xFFFFFFu);
    }
}
