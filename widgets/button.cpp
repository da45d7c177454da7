#include "widgets/button.h"

Col_rgb::Col_rgb(q_ui8 rr, q_ui8 gg, q_ui8 bb) : r(rr), g(gg), b(bb) {}

Col_rgb::Col_rgb(q_pui8 p) : r(p[0]), g(p[1]), b(p[2]) {}

Coord::Coord() : x1(0), y1(0), x2(0), y2(0) {}

Coord::Coord(q_ui16 xx1, q_ui16 yy1, q_ui16 xx2, q_ui16 yy2)
    : x1(xx1 < xx2 ? xx1 : xx2), y1(yy1 < yy2 ? yy1 : yy2),
      x2(xx1 < xx2 ? xx2 : xx1), y2(yy1 < yy2 ? yy2 : yy1)
{
}

Coord::Coord(q_pui16 pi) : Coord(pi[0], pi[1], pi[2], pi[3]) {}

q_ui16 Coord::in(q_ui16 x, q_ui16 y) const
{
    return x1 <= x && x <= x2 && y1 <= y && y <= y2;
}

void Coord::refresh() {}

Button::Button()
    : col_f(0, 0, 0), col_t(0, 0, 0), p(nullptr), flg_reverse(0), mx(1.0), my(1.0), x0(5), y0(2),
      y00(2)
{
}

Button::Button(q_ui16 xx1, q_ui16 yy1, q_ui16 xx2, q_ui16 yy2, Col_rgb c_f, Col_rgb c_t, q_pchr pp)
    : Coord(xx1, yy1, xx2, yy2), col_f(c_f), col_t(c_t), p(nullptr), flg_reverse(0), mx(1.0),
      my(1.0), x0(5), y0(2), y00(2)
{
    set_str(pp);
}

void Button::refresh() {}

void Button::reverse()
{
    flg_reverse ^= 1;
    refresh();
}

void Button::set_str(q_pchr pp) { p = pp; }

void Button::get_mas(q_fl64 &mmx, q_fl64 &mmy) const
{
    mmx = mx;
    mmy = my;
}

void Button::set_mas(q_fl64 mmx, q_fl64 mmy)
{
    mx = mmx;
    my = mmy;
}
