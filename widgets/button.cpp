#include "widgets/button.h"
#include "fonts/stroke_font.h"
#include "fonts/text_output.h"
#include "graphics/graphics.h"
#include "platform/diagnostics.h"

Col_rgb::Col_rgb(q_ui8 rr, q_ui8 gg, q_ui8 bb) : r(rr), g(gg), b(bb)
{
    static const char p_name[] = "Col_rgb::Col_rgb(q_ui8 rr,q_ui8 gg,q_ui8 bb)";
    qcheck(1, 0, p_name);
    qcheck(2, 0, p_name);
}

Col_rgb::Col_rgb(q_pui8 p) : r(p[0]), g(p[1]), b(p[2])
{
    static const char p_name[] = "Col_rgb::Col_rgb(q_pui8 p)";
    qcheck(1, 0, p_name);
    qcheck(2, 0, p_name);
}

Coord::Coord() : x1(0), y1(0), x2(0), y2(0)
{
    static const char p_name[] = "Coord::Coord(void)";
    qcheck(1, 0, p_name);
    qcheck(2, 0, p_name);
}

Coord::Coord(q_ui16 xx1, q_ui16 yy1, q_ui16 xx2, q_ui16 yy2)
    : x1(xx1 < xx2 ? xx1 : xx2), y1(yy1 < yy2 ? yy1 : yy2), x2(xx1 < xx2 ? xx2 : xx1),
      y2(yy1 < yy2 ? yy2 : yy1)
{
    static const char p_name[] = "Coord::Coord(q_ui16 xx1,q_ui16 yy1,q_ui16 xx2,q_ui16 yy2)";
    qcheck(1, 0, p_name);
    qcheck(2, 0, p_name);
}

Coord::Coord(q_pui16 pi) : x1(pi[0]), y1(pi[1]), x2(pi[2]), y2(pi[3])
{
    static const char p_name[] = "Coord::Coord(q_pui16 pi)";
    qcheck(1, 0, p_name);
    if (x2 < x1) {
        q_ui16 t = x1;
        x1 = x2;
        x2 = t;
    }
    if (y2 < y1) {
        q_ui16 t = y1;
        y1 = y2;
        y2 = t;
    }
    qcheck(2, 0, p_name);
}

q_ui16 Coord::in(q_ui16 x, q_ui16 y) const
{
    static const char p_name[] = "q_ui16 Coord::in(q_ui16 x,q_ui16 y)";
    qcheck(1, 0, p_name);
    return x1 <= x && x <= x2 && y1 <= y && y <= y2;
}

void Coord::refresh() { draw_kvd(x1, y1, x2, y2); }

Button::Button()
    : col_f(0, 0, 0), col_t(0, 0, 0), p(nullptr), flg_reverse(0), mx(1.0), my(1.0), x0(5), y0(2),
      y00(2)
{
    static const char p_name[] = "Button::Button(void)";
    qcheck(1, 0, p_name);
    qcheck(2, 0, p_name);
}

Button::Button(q_ui16 xx1, q_ui16 yy1, q_ui16 xx2, q_ui16 yy2, Col_rgb c_f, Col_rgb c_t, q_pchr pp)
    : Coord(xx1, yy1, xx2, yy2), col_f(c_f), col_t(c_t), p(nullptr), flg_reverse(0), mx(1.0),
      my(1.0), x0(5), y0(2), y00(2)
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
    const q_ui16 ylin = f->ylin;
    f->ylin = y00;
    out_txt(q_ui16(x1 + x0), q_ui16(y1 + y0), p);
    f->ylin = ylin;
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
    // Narrow buttons get a one-pixel margin so that the label keeps some room.
    const q_si16 mgx = (x2 - x1) / 7 < 1 ? 1 : 2;
    const q_si16 mgy = (y2 - y1) / 7 < 1 ? 1 : 2;
    if (Font_chr *f = Font_chr::p_chr)
        gap = f->calc_mass(q_si16(x2 - x1 - 2 * mgx), q_si16(y2 - y1 - 2 * mgy), p, sx, sy, ox, oy,
                           10, 1);
    mx = sx;
    my = sy;
    x0 = q_si16(ox + mgx);
    y0 = q_si16(oy + mgy);
    y00 = gap;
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
}
