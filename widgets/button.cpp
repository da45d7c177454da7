#include "widgets/button.h"
#include <algorithm>
#include <cstring>
#include "fonts/pixel_litt.h"
#include "fonts/stroke_font.h"
#include "fonts/text_output.h"
#include "graphics/graphics.h"
#include "platform/diagnostics.h"

namespace {

// Pixels a stroke of a label stretched k times spans: hairlines far apart
// would make a stretched label's letters mere outlines, so strokes thicken
// with the stretch, as a unit of the letter's grid does.
int stroke_px(q_fl64 k) { return std::max(1, int(k * 0.75 + 0.5)); }

// Cells narrower than this many pixels letter a label in LITT's small form.
constexpr q_fl64 small_cell = 6.0;


}  // namespace

Button::Button()
    : col_f(0, 0, 0), col_t(0, 0, 0), p(nullptr), flg_reverse(0), mx(1.0), my(1.0), x0(5), y0(2), y00(2),
      keys(nullptr), small(0)
{
    static const char p_name[] = "Button::Button(void)";
    qcheck(1, 0, p_name);
    qcheck(2, 0, p_name);
}

Button::Button(q_ui16 xx1, q_ui16 yy1, q_ui16 xx2, q_ui16 yy2, Col_rgb c_f, Col_rgb c_t, q_pchr pp)
    : Coord(xx1, yy1, xx2, yy2), col_f(c_f), col_t(c_t), p(nullptr), flg_reverse(0), mx(1.0), my(1.0), x0(5),
      y0(2), y00(2), keys(nullptr), small(0)
{
    static const char p_name[] =
        "Button::Button(q_ui16 xx1,q_ui16 yy1,q_ui16 xx2,q_ui16 yy2,Col_rgb c_f,Col_rgb c_t,"
        "q_pchr pp)";
    qcheck(1, 0, p_name);
    set_str(pp);
    qcheck(2, 0, p_name);
}

void Button::refresh()
{
    static const char p_name[] = "void Button::refresh(void)";
    qcheck(1, 0, p_name);
    draw_set_col_rgb(flg_reverse ? col_t : col_f);
    Coord::refresh();
    Font_chr *f = Font_chr::p_chr;
    if (!p || !f) return;
    draw_set_col_rgb(flg_reverse ? col_f : col_t);
    f->set_scale(mx, my);
    if (small) {
        draw_small();
        return;
    }
    const q_ui16 ylin = f->ylin;
    f->ylin = y00;
    // Across, both ways: never more than the button's width allows (a
    // narrow bar keeps its hairlines) nor than the two-pixel margin either
    // side of the fitted label. Upwards by a pixel at most, and only on a
    // label of one line: one of several lines may fill its button to the edges.
    const int w = std::min({stroke_px(mx), 1 + (x2 - x1 - 40) / 50, 5});
    const int h = std::strchr(reinterpret_cast<const char *>(p), '\n') ? 1 : std::min(stroke_px(my), 2);
    q_si16 kx = 0;
    if (keys) {
        q_si16 kw = 0, kh = 0;
        f->get_real_size_str(kw, kh, keys, 1);
        kx = q_si16(x2 - x1 - margin_x() - 2 - kw);
    }
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            out_txt(q_ui16(x1 + x0 + i - (w - 1) / 2), q_ui16(y1 + y0 - j), p);
            if (keys) out_txt(q_ui16(x1 + kx + i - (w - 1) / 2), q_ui16(y1 + y0 - j), keys);
        }
    f->ylin = ylin;
}

bool Button::fits_small(Font_chr &f) const
{
    if (!p || std::strchr(reinterpret_cast<const char *>(p), '\n')) return false;
    q_si16 sw = 0, shs = 0;
    f.get_standart_size('0', &sw, &shs);
    if (sw * mx >= small_cell) return false;
    // A pixel of the background stays round the letters, or the stroke form
    // squeezes what does not fit.
    const int w = pixel_litt::width(p);
    return w >= 0 && w <= x2 - x1 - 1 && pixel_litt::height <= y2 - y1 - 1;
}

void Button::draw_small() const
{
    const int w = pixel_litt::width(p), room_x = x2 - x1 - 1, room_y = y2 - y1 - 1;
    pixel_litt::draw(x1 + 1 + (room_x - w) / 2, y1 + 1 + (room_y - pixel_litt::height) / 2, p);
}

void Button::reverse()
{
    static const char p_name[] = "void Button::reverse(void)";
    qcheck(1, 0, p_name);
    flg_reverse ^= 1;
    refresh();
}

void Button::set_str(q_pchr pp)
{
    static const char p_name[] = "void Button::set_str(q_pchr pp)";
    qcheck(1, 0, p_name);
    p = pp;
    // The fields are packed, so the search works on aligned copies.
    q_fl64 sx = 1.0, sy = 1.0;
    q_si16 ox = 5, oy = 2;
    q_ui16 gap = 2;
    const q_si16 mgx = margin_x(), mgy = margin_y();
    if (Font_chr *f = Font_chr::p_chr)
        gap = f->calc_mass(q_si16(x2 - x1 - 2 * mgx), q_si16(y2 - y1 - 2 * mgy), p, sx, sy, ox, oy, 10, 1);
    mx = sx;
    my = sy;
    x0 = q_si16(ox + mgx);
    y0 = q_si16(oy + mgy);
    y00 = gap;
    small = 0;
    if (Font_chr *f = Font_chr::p_chr) small = fits_small(*f) ? 1 : 0;
}

// Narrow buttons get a one-pixel margin so that the label keeps some room.
q_si16 Button::margin_x() const { return (x2 - x1) / 7 < 1 ? 1 : 2; }
q_si16 Button::margin_y() const { return (y2 - y1) / 7 < 1 ? 1 : 2; }

void Button::set_lettering(q_fl64 s, q_pchr right_label)
{
    keys = right_label;
    mx = my = s;
    small = 0;
    Font_chr *f = Font_chr::p_chr;
    if (!f || !p) return;
    f->set_scale(s, s);
    q_si16 sw, shs;
    f->get_standart_size('0', &sw, &shs);
    // Every row on one base line: a digit's height and a descender's
    // quarter of it centred, whatever letters the label has.
    x0 = q_si16(margin_x() + 2);
    y0 = q_si16(margin_y() + (y2 - y1 - 2 * margin_y() - 1.25 * shs * s) / 2);
}

void Button::get_mas(q_fl64 &mmx, q_fl64 &mmy) const
{
    static const char p_name[] = "void Button::get_mas(q_fl64 &mmx,q_fl64 &mmy)";
    qcheck(1, 0, p_name);
    mmx = mx;
    mmy = my;
}

void Button::set_mas(q_fl64 mmx, q_fl64 mmy)
{
    static const char p_name[] = "void Button::set_mas(q_fl64 mmx,q_fl64 mmy)";
    qcheck(1, 0, p_name);
    mx = mmx;
    my = mmy;
    small = 0;  // the caller's own scale is drawn as it asks
}
