// Pen, rotation and scale; drawing, measuring and fitting text.
#include <algorithm>
#include <cmath>
#include <limits>
#include "fonts/chr_steps.h"
#include "fonts/stroke_font.h"
#include "graphics/primitives.h"
#include "graphics/print.h"
#include "platform/call_trace.h"
#include "platform/diagnostics.h"

namespace {

// Lowest transformed y of the text last measured by the line and block
// measures; the fitting uses it to lift the text by its descenders. (Taken
// from the last character alone, a label with a descender before its end,
// "Replace" or "Копир F12", would sit low and hang out of its button.)
q_si16 y_min_b = 0;

const char put_char_name[] = "void Font_chr::put_char(q_ui16 n)";
const char real_size_name[] =
    "void Font_chr::get_real_size(q_ui16 n,q_psi16 xmin,q_psi16 xmax,q_psi16 ymin,q_psi16 ymax)";

// A double as a whole number of type T, truncated; out-of-range values (a
// huge scale, a broken font) stop at T's ends instead of being undefined.
template <class T> T clamped(q_fl64 v)
{
    constexpr q_fl64 lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
    if (v != v) return 0;
    return v <= lo ? T(lo) : v >= hi ? T(hi) : T(v);
}
q_si16 to_si16(q_fl64 v) { return clamped<q_si16>(v); }

}  // namespace

void Font_chr::warn_end(const char *p_name)
{
    if (end_warned) return;
    end_warned = true;
    qwarning(p_name, "End draw ( end font )", "", "", "", 0, 0);
}

void Font_chr::set_xy(q_ui16 xx, q_ui16 yy)
{
    x = xx;
    y = q_ui16(clamped<q_si32>(yy + hs() * ky));
}

void Font_chr::set_angle(q_si16 a) { set_angle(q_fl64(a * pi * (1.0 / 180))); }

void Font_chr::set_angle(q_fl64 a)
{
    alf = a;
    alf_cos = std::cos(alf);
    alf_sin = std::sin(alf);
}

void Font_chr::set_angle(q_si16 xx, q_si16 yy) { set_angle(q_fl64(std::atan2(q_fl64(yy), q_fl64(xx)))); }

q_si16 Font_chr::get_angle() { return to_si16(alf * 180 / pi + k05); }

void Font_chr::set_scale(q_ui16 xx, q_ui16 yy) { set_scale(q_fl64(xx), q_fl64(yy)); }

void Font_chr::set_scale(q_fl64 xx, q_fl64 yy)
{
    const q_fl64 ky_old = ky;
    kx = xx;
    ky = yy;
    y = q_ui16(clamped<q_si32>(hs() * (ky - ky_old) + y));
}

void Font_chr::set_scale(q_ui16 x1, q_ui16 x2, q_ui16 y1, q_ui16 y2)
{
    set_scale(q_fl64(x1) / x2, q_fl64(y1) / y2);
}

void Font_chr::get_scale(q_fl64 &xx, q_fl64 &yy)
{
    xx = kx;
    yy = ky;
}

void Font_chr::transformed(q_si16 &xx, q_si16 &yy) const
{
    if (kx == 1 && ky == 1 && alf == 0) return;
    const q_fl64 X = kx * xx, Y = ky * yy;
    const q_fl64 X1 = X * alf_cos - (Y / kisk) * alf_sin;
    const q_fl64 Y1 = X * kisk * alf_sin + Y * alf_cos;
    xx = to_si16(X1 + k05);
    yy = to_si16(Y1 + k05);
}

void Font_chr::trans_xy(q_psi16 xx, q_psi16 yy)
{
    Call_trace t("void Font_chr::trans_xy(q_psi16 xx,q_psi16 yy)");
    transformed(*xx, *yy);
}

void Font_chr::put_char(q_ui16 n)
{
    Call_trace t(put_char_name);
    const q_ui8 *end = nullptr;
    const q_ui8 *p = strokes(own(n), end);
    if (!p) return;
    // On paper the character may become a glyph of the page's font: the
    // character itself, also where this font draws its nearest glyph.
    Print_glyph glyph(x, y, glyph_code(n));
    q_si16 xmax = -32000;
    Chr_step s;
    while (next_chr_step(p, end, s)) {
        if (s.x > xmax) xmax = s.x;
        q_si16 tx = s.op == Chr_op::end ? xmax : s.x, ty = s.op == Chr_op::end ? 0 : s.y;
        transformed(tx, ty);
        if (s.op == Chr_op::end) {
            glyph.advance(tx);
            x = q_ui16(x + tx);
            y = q_ui16(y - ty);
            return;
        }
        const q_ui16 px = q_ui16(x + tx), py = q_ui16(y - ty);
        if (s.op == Chr_op::move)
            draw_move_to(px, py);
        else
            draw_line_to(px, py);
    }
    warn_end(put_char_name);
}

const Font_chr::Extent *Font_chr::extent(q_ui16 n)
{
    if (n >= extents.size()) extents.resize(std::size_t(n) + 1);
    Extent &e = extents[n];
    if (e.state == Extent::unknown) {
        e.state = Extent::none;
        const q_ui8 *end = nullptr;
        const q_ui8 *p = strokes(n, end);
        e.x0 = e.y0 = 32000;
        e.x1 = e.y1 = -32000;
        Chr_step s;
        while (p && next_chr_step(p, end, s)) {
            e.x0 = std::min(e.x0, s.x);
            e.x1 = std::max(e.x1, s.x);
            e.y0 = std::min(e.y0, s.y);
            e.y1 = std::max(e.y1, s.y);
            if (s.op == Chr_op::end) {
                e.state = Extent::known;
                break;
            }
        }
    }
    return e.state == Extent::known ? &e : nullptr;
}

void Font_chr::get_real_size(q_ui16 n, q_psi16 xmin, q_psi16 xmax, q_psi16 ymin, q_psi16 ymax)
{
    Call_trace t(real_size_name);
    n = own(n);
    // Each axis is scaled on its own, and the rounding keeps the order.
    if (const Extent *e = alf == 0 ? extent(n) : nullptr) {
        q_si16 ax = e->x0, ay = e->y0, bx = e->x1, by = e->y1;
        transformed(ax, ay);
        transformed(bx, by);
        *xmin = std::min(ax, bx);
        *xmax = std::max(ax, bx);
        *ymin = std::min(ay, by);
        *ymax = std::max(ay, by);
        return;
    }
    const q_ui8 *end = nullptr;
    const q_ui8 *p = strokes(n, end);
    if (!p) return;
    q_si16 x0 = 32000, y0 = 32000, x1 = -32000, y1 = -32000;
    Chr_step s;
    while (next_chr_step(p, end, s)) {
        q_si16 tx = s.x, ty = s.y;
        transformed(tx, ty);
        if (tx < x0) x0 = tx;
        if (tx > x1) x1 = tx;
        if (ty < y0) y0 = ty;
        if (ty > y1) y1 = ty;
        if (s.op == Chr_op::end) {
            *xmin = x0;
            *xmax = x1;
            *ymin = y0;
            *ymax = y1;
            return;
        }
    }
    warn_end(real_size_name);
}

namespace {

// One line's measure, shared by the line and the block forms. With flg_all
// ylo/yhi run on across lines; the result's h is then yhi - ylo.
struct Line_measure {
    q_si16 w = 0, h = 0;
};

}  // namespace

// Measures the characters from p up to CR, LF or NUL; p is left on the end.
static Line_measure measure_line(Font_chr &f, q_pui8 &p, bool stop_at_cr, q_ui8 flg_all, q_si16 &ylo, q_si16 &yhi)
{
    Line_measure m;
    for (; *p && *p != 10 && !(stop_at_cr && *p == 13); ++p) {
        q_si16 x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        f.get_real_size(*p, &x0, &x1, &y0, &y1);
        if (x1 < 0) x1 = 0;
        m.w = q_si16(m.w + x1 - x0);
        if (flg_all) {
            if (y0 < ylo) ylo = y0;
            if (y1 > yhi) yhi = y1;
        } else if (y1 - y0 > m.h) {
            m.h = q_si16(y1 - y0);
        }
        if (y0 < y_min_b) y_min_b = y0;
    }
    if (flg_all) m.h = q_si16(yhi - ylo);
    return m;
}

void Font_chr::get_real_size_str(q_si16 &xx, q_si16 &yy, q_pui8 p, q_ui8 flg_all)
{
    Call_trace t("void Font_chr::get_real_size_str(q_si16 &x,q_si16 &y,q_pui8 p,q_ui8 flg_all)");
    if (!p) return;
    q_si16 ylo = 0, yhi = 0;
    y_min_b = 0;
    const Line_measure m = measure_line(*this, p, false, flg_all, ylo, yhi);
    xx = m.w;
    yy = m.h;
}

q_ui16 Font_chr::get_real_size_txt(q_si16 &xx, q_si16 &yy, q_pui8 p, q_si16 y0, q_ui8 flg_all)
{
    Call_trace t("q_ui16 Font_chr::get_real_size_txt(q_si16 &x,q_si16 &y,q_pui8 p,q_si16 y0,q_ui8 flg_all)");
    if (!p) return 0;
    q_si16 ylo = 0, yhi = 0, widest = 0;
    q_si32 total = 0;
    q_ui16 n = 0;
    y_min_b = 0;
    while (*p) {
        const Line_measure m = measure_line(*this, p, true, flg_all, ylo, yhi);
        if (m.w > widest) widest = m.w;
        total += m.h + y0;
        ++n;
        if (*p == 13 && p[1] == 10)
            p += 2;
        else if (*p)
            ++p;
    }
    xx = widest;
    yy = n ? q_si16(total - y0) : 0;  // the gap stands between lines only
    return n;
}

namespace {

// One axis of the fitting search: grow by the step while the text fits,
// reverse and halve it at each crossing, stop within 1/precis of the box.
void fit_step(q_si16 have, q_si16 box, q_si16 precis, q_fl64 &d)
{
    if (have > box && d > 0) d = -d * 0.5;
    if (have <= box) {
        if (box / precis + have >= box) d = 0;
        if (d < 0) d = -d * 0.5;
    }
}

// A search that never settles (the width jumps across the tolerance band
// between two neighbouring scales) would end on whatever scale it tried
// last, often one too large, and the label would spill out of its box.
// It takes the largest scales that fitted instead.
struct Fit {
    bool have_x = false, have_y = false;
    q_fl64 sx = 0, sy = 0;
    void note(q_fl64 x, q_fl64 y, bool fits_x, bool fits_y)
    {
        if (fits_x && (!have_x || x > sx)) have_x = true, sx = x;
        if (fits_y && (!have_y || y > sy)) have_y = true, sy = y;
    }
    bool use(q_fl64 &x, q_fl64 &y) const
    {
        if (have_x) x = sx;
        if (have_y) y = sy;
        return have_x || have_y;
    }
};

q_si16 clamp_precis(q_si16 precis) { return precis <= 0 ? q_si16(1) : precis >= 100 ? q_si16(90) : precis; }

// A box of negative size (a button squeezed by a tiny window) fits nothing:
// the search would drive the scale far below zero and draw the label
// mirrored across the screen. Such a box counts as empty.
q_si16 box_side(q_si16 v) { return v < 0 ? q_si16(0) : v; }

// The search both fits share. measure(sx, sy) sets the font's scale and the
// text's w by h at it; the search leaves the font measured at the scales it
// gives as mx, my, with x0, y0 the offsets that centre the text in the box
// (y0 from the text's top, the line and block fits move it to the base line).
template <class Measure>
void fit_to_box(q_si16 xx, q_si16 yy, q_si16 precis, q_ui8 flg_all, const q_si16 &w, const q_si16 &h, q_fl64 &mx,
                q_fl64 &my, q_si16 &x0, q_si16 &y0, Measure measure)
{
    precis = clamp_precis(precis);
    xx = box_side(xx);
    yy = box_side(yy);
    q_fl64 sx = 1, sy = 1, dx = 0.5, dy = 0.5;
    Fit fit;
    for (int i = 0; (dx != 0 || dy != 0) && i < 500; ++i) {
        measure(sx, sy);
        fit.note(sx, sy, w <= xx, h <= yy);
        fit_step(w, xx, precis, dx);
        fit_step(h, yy, precis, dy);
        sx += dx;
        sy += dy;
    }
    if ((dx != 0 || dy != 0) && fit.use(sx, sy)) measure(sx, sy);
    mx = sx;
    my = sy;
    x0 = q_si16((xx - w) / 2);
    y0 = q_si16((yy - h) / 2);
    if (flg_all) y0 = q_si16(y0 + y_min_b);
}

}  // namespace

void Font_chr::calc_mas(q_si16 xx, q_si16 yy, q_pchr p, q_fl64 &mx, q_fl64 &my, q_si16 &x0, q_si16 &y0,
                        q_si16 precis, q_ui8 flg_all)
{
    Call_trace t("void Font_chr::calc_mas(q_si16 x,q_si16 y,q_pchr p,q_fl64 &mx,q_fl64 &my,q_si16 &x0,q_si16 &y0,"
                 "q_si16 precis,q_ui8 flg_all)");
    if (!p) return;
    if (!*p) {  // an empty label: scale 1, the caller's offsets, nothing drawn
        set_scale(1.0, 1.0);
        mx = my = 1;
        return;
    }
    q_si16 w = 0, h = 0;
    fit_to_box(xx, yy, precis, flg_all, w, h, mx, my, x0, y0, [&](q_fl64 sx, q_fl64 sy) {
        set_scale(sx, sy);
        get_real_size_str(w, h, p, flg_all);
    });
    q_si16 sw, shs;
    get_standart_size('0', &sw, &shs);
    y0 = to_si16(y0 + h - shs * my);
}

q_ui16 Font_chr::calc_mass(q_si16 xx, q_si16 yy, q_pchr p, q_fl64 &mx, q_fl64 &my, q_si16 &x0, q_si16 &y0,
                           q_si16 precis, q_ui8 flg_all)
{
    Call_trace t(
        "q_ui16 Font_chr::calc_mass(q_si16 x,q_si16 y,q_pchr p,q_fl64 &mx,q_fl64 &my,q_si16 &x0,q_si16 &y0,"
        "q_si16 precis,q_ui8 flg_all)");
    if (!p) return 2;
    q_si16 g = 2, w = 0, h = 0;
    q_ui16 n = 0;
    if (!*p) {  // no lines to divide by: scale 1, the caller's offsets
        set_scale(1.0, 1.0);
        mx = my = 1;
        return q_ui16(g);
    }
    // my is still the caller's value while the search runs.
    fit_to_box(xx, yy, precis, flg_all, w, h, mx, my, x0, y0, [&](q_fl64 sx, q_fl64 sy) {
        set_scale(sx, sy);
        n = get_real_size_txt(w, h, p, g, flg_all);
        g = q_si16(((h / n) - (n - 1) * g) / 4);
        if (g == 0) g = 1;
        if (!flg_all && n > 1 && sy > 0.4) h = to_si16(h + 2 * g + 5.0 * my);
    });
    q_si16 sw, shs;
    get_standart_size('0', &sw, &shs);
    y0 = to_si16(y0 + h - (shs * my * n + (n - 1) * g));
    if (n > 1 && my > 0.4) y0 = to_si16(y0 + my * (1.0 / 3));
    return q_ui16(g);
}
