/*
 * Draws a rotated arrow into the window and keeps the pixels it covers. put picks an angle and
 * hands over to put_ang, which puts the old pixels back, calls calculate when the shape or its box
 * may have changed, saves the new rectangle and calls show. calculate turns the percentages into
 * offsets from the tip, and show adds the tip position to them. The drawing area in XMAX and YMAX
 * is shared by all arrows.
 */
#include "graphics/arrow.h"
#include <cmath>
#include "graphics/graphics.h"
#include "platform/call_trace.h"
#include "platform/memory.h"

q_ui16 Strelka::XMAX = 799;
q_ui16 Strelka::YMAX = 599;

namespace {
const double pi = 3.141592653589793;
const double kisk = 0.71;      // the arrow's own aspect factor
const q_si16 no_save = 32000;  // xold when nothing is saved

// A line clipped to the drawing area, so that points left of or above the
// window never wrap round as unsigned coordinates.
void clipped_line(int xa, int ya, int xe, int ye)
{
    // Parametric clipping: the visible part of the line runs from t0 to t1, and each of the four
    // edges can only narrow it. With a wide enough window, a level line from x = -10 to 10 has p =
    // -20 and q = -10 at the left edge, so t0 becomes 0.5 and drawing starts at x = 0.
    const int w = Strelka::XMAX, h = Strelka::YMAX;
    if (w == 0 || h == 0) return;
    double t0 = 0, t1 = 1;
    const double dx = xe - xa, dy = ye - ya;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {double(xa), double(w - 1 - xa), double(ya), double(h - 1 - ya)};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            // Parallel to this edge: a negative q means wholly outside, otherwise the edge sets no
            // limit.
            if (q[i] < 0) return;
        } else {
            const double t = q[i] / p[i];
            if (p[i] < 0) {
                if (t > t1) return;
                if (t > t0) t0 = t;
            } else {
                if (t < t0) return;
                if (t < t1) t1 = t;
            }
        }
    }
    const int sx = int(std::lround(xa + t0 * dx)), sy = int(std::lround(ya + t0 * dy));
    const int ex = int(std::lround(xa + t1 * dx)), ey = int(std::lround(ya + t1 * dy));
    // The ends now lie within 0 to w - 1 and 0 to h - 1, so the unsigned casts keep their values.
    draw_move_to(q_ui16(sx), q_ui16(sy));
    draw_line_to(q_ui16(ex), q_ui16(ey));
}

// One row of a triangle fill, clipped like every line of the arrow.
void clipped_row(int xa, int xb, int y) { clipped_line(xa, y, xb, y); }

void set_colour(const Col_rgb &c) { setcolor_win(c.r, c.g, c.b); }
}  // namespace

Strelka::Strelka(q_ui16 xxl, q_ui16 yyl)
    : buf(nullptr), alfa(70), p1(50), p2(10), p3(25), p4(20), p5(70), xl(xxl), yl(yyl), xb(0), yb(0),
      xold(no_save), yold(0), bet(0), x(), y(), xm(), ym(), x1(0), x2(0), x3(0), x4(0), y1(0), y2(0), y3(0), y4(0),
      flg_calc(1), col_s(10), col_sc(85, 255, 85), col_x(12), col_xc(255, 85, 85), col_g1(1), col_g1c(0, 0, 170),
      col_g2(15), col_g2c(255, 255, 255), xlr(0), ylr(0), buf_size(0), clamped(false)
{
    static const char p_name[] = "Strelka::Strelka(q_ui16 xxl,q_ui16 yyl)";
    const Call_trace trace(p_name);
    const q_ui16 m = xl > yl ? xl : yl;
    // Sized for a square of the longer side, because turning the arrow changes its width and
    // height. put_ang still compares each rectangle with buf_size before saving it.
    buf_size = image_size(0, 0, m, m) + 5;
    buf = static_cast<q_pui8>(q_alloc(buf_size, 1));
    // Without the buffer put_ang does nothing, so the arrow is never drawn.
    if (!buf) qwarning(p_name, "No memory for Strelka", "", "", "", 0, 0);
}

Strelka::~Strelka()
{
    const Call_trace trace("Strelka::~Strelka(void)");
    q_free(buf);
}

void Strelka::set_max(q_ui16 xx, q_ui16 yy)
{
    XMAX = xx;
    YMAX = yy;
}

void Strelka::set_prop(q_si16 aalfa, q_si16 pp1, q_si16 pp2, q_si16 pp3, q_si16 pp4, q_si16 pp5)
{
    const Call_trace trace("void Strelka::set_prop(q_si16 aalfa,q_si16 pp1,"
                           "q_si16 pp2,q_si16 pp3,q_si16 pp4,q_si16 pp5)");
    alfa = aalfa;
    p1 = pp1;
    p2 = pp2;
    p3 = pp3;
    p4 = pp4;
    p5 = pp5;
    // Only marks the shape as stale; the next put_ang that draws recalculates it.
    flg_calc = 1;
}

void Strelka::set_color(q_ui16 cs, q_ui16 cx, q_ui16 cg1, q_ui16 cg2)
{
    const Call_trace trace("void Strelka::set_color(q_ui16 cs,q_ui16 cx,q_ui16 cg1,q_ui16 cg2)");
    col_s = cs;
    col_x = cx;
    col_g1 = cg1;
    col_g2 = cg2;
    // The colours are looked up now, so a later palette change does not recolour the arrow until
    // this is called again.
    get_pal(cs, &col_sc.r, &col_sc.g, &col_sc.b);
    get_pal(cx, &col_xc.r, &col_xc.g, &col_xc.b);
    get_pal(cg1, &col_g1c.r, &col_g1c.g, &col_g1c.b);
    get_pal(cg2, &col_g2c.r, &col_g2c.g, &col_g2c.b);
}

void Strelka::set_color(const Col_rgb &cs, const Col_rgb &cx, const Col_rgb &cg1, const Col_rgb &cg2)
{
    const Call_trace trace("void Strelka::set_color(Col_rgb &cs,"
                           "Col_rgb &cx,Col_rgb &cg1,Col_rgb &cg2)");
    col_sc = cs;
    col_xc = cx;
    col_g1c = cg1;
    col_g2c = cg2;
}

// Rotation with y stretched by 1 / kisk before the turn; transy squeezes the result back. At 45
// degrees the point (100, 0) becomes (70, 50): the casts drop the fraction, towards zero.
q_si16 Strelka::transx(q_si16 xx, q_si16 yy) const
{
    const double b = bet * pi / 180;
    return q_si16(xx * std::cos(b) - std::sin(b) * (yy / kisk));
}

q_si16 Strelka::transy(q_si16 xx, q_si16 yy) const
{
    const double b = bet * pi / 180;
    return q_si16(std::sin(b) * (xx * kisk) + std::cos(b) * yy);
}

void Strelka::calculate()
{
    const Call_trace trace("void Strelka::calculate(void)");
    flg_calc = 0;
    // Adding 50 before dividing by 100 rounds a positive percentage to the nearest pixel. With xl
    // = 30 and the constructor's percentages, x1 = 15, x2 = 12, x3 = 13 and x4 = 24.
    x1 = q_si16((xl * p1 + 50) / 100);
    x2 = q_si16(x1 - (xl * p2 + 50) / 100);
    x3 = q_si16(x2 + ((x1 - x2) * p3 + 50) / 100);
    x4 = q_si16(xl - (xl * p4 + 50) / 100);
    y1 = q_si16(x1 * std::tan(alfa / 2.0 * pi / 180) * 0.7390983000739099);
    y2 = q_si16((y1 * p3 + 50) / 100);
    y3 = q_si16((y1 * p5 + 50) / 100);

    // The outline runs from one barb along the shaft to the tail and back up the other side. The
    // tip, at offset (0, 0), is not stored; show starts and ends there.
    const q_si16 ox[7] = {x1, x3, q_si16(xl), x4, q_si16(xl), x3, x1};
    const q_si16 oy[7] = {y1, y2, y3, 0, q_si16(-y3), q_si16(-y2), q_si16(-y1)};
    q_si16 lox = 0, hix = 0, loy = 0, hiy = 0;  // the tip is part of the box
    for (int i = 0; i < 7; ++i) {
        x[i] = transx(ox[i], oy[i]);
        y[i] = transy(ox[i], oy[i]);
        if (x[i] < lox) lox = x[i];
        if (x[i] > hix) hix = x[i];
        if (y[i] < loy) loy = y[i];
        if (y[i] > hiy) hiy = y[i];
    }
    // The saved rectangle, kept inside the drawing area on all four sides.
    int rx = xold + lox, ry = yold + loy, rw = hix - lox + 1, rh = hiy - loy + 1;
    // On entry xold and yold must hold the tip, as put_ang sets them; from here they become the
    // rectangle's corner. Cutting at the left or top also shortens the size: rx = -5 with rw = 20
    // gives 0 and 15.
    const int rx0 = rx, ry0 = ry, rw0 = rw, rh0 = rh;
    if (rx > XMAX) rx = XMAX;
    if (ry > YMAX) ry = YMAX;
    // clang-format off
    if (rx < 0) { rw += rx; rx = 0; }
    if (ry < 0) { rh += ry; ry = 0; }
    // clang-format on
    if (rx + rw > XMAX) rw = XMAX - rx;
    if (ry + rh > YMAX) rh = YMAX - ry;
    // A box wholly outside ends with a zero size, and put_ang then neither saves nor draws.
    if (rw < 0) rw = 0;
    if (rh < 0) rh = 0;
    // A cut box says nothing about the size needed elsewhere, so this makes the next drawing
    // measure it afresh.
    clamped = rx != rx0 || ry != ry0 || rw != rw0 || rh != rh0;
    xold = q_si16(rx);
    yold = q_si16(ry);
    xlr = q_ui16(rw);
    ylr = q_ui16(rh);

    // clang-format off
    const q_si16 ix[8] = {2, q_si16(x1 - 2), q_si16(x3 - 2), q_si16(xl - 3),
                          q_si16(x4 - 2), q_si16(xl - 3), q_si16(x3 - 2), q_si16(x1 - 2)};
    const q_si16 iy[8] = {0, q_si16(y1 - 2), q_si16(y2 - 2), q_si16(y3 - 2),
                          0, q_si16(2 - y3), q_si16(2 - y2), q_si16(2 - y1)};
    // clang-format on
    for (int i = 0; i < 8; ++i) {
        // show relies on this order: 0 is near the tip, 1 and 7 are the barbs, 2 and 6 the shaft's
        // corners at the head, 3 and 5 the tail's corners, 4 its notch.
        xm[i] = transx(ix[i], iy[i]);
        ym[i] = transy(ix[i], iy[i]);
    }
    // Taken before the members are overwritten: from here x1, x2 and x4 stop being lengths along
    // the axis and become rotated points, so the outlines must be finished by now.
    const q_si16 ax1 = q_si16(x2 - 2), ax2 = x2, ax4 = q_si16(x4 - 3);
    x1 = transx(ax1, 0);
    y1 = transy(ax1, 0);
    x2 = transx(ax2, 0);
    y2 = transy(ax2, 0);
    x4 = transx(ax4, 0);
    y4 = transy(ax4, 0);
}

void Strelka::show()
{
    const Call_trace trace("void Strelka::show(void)");
    auto px = [&](int v) { return xb + v; };
    auto py = [&](int v) { return yb + v; };
    set_colour(col_sc);
    // The head is two triangles that share the axis from the inner tip to (x1, y1).
    fill_tr_rows(px(xm[0]), py(ym[0]), px(xm[1]), py(ym[1]), px(x1), py(y1), clipped_row);
    fill_tr_rows(px(xm[0]), py(ym[0]), px(xm[7]), py(ym[7]), px(x1), py(y1), clipped_row);
    set_colour(col_xc);
    // The shaft and tail take three triangles, all meeting at the tail's notch.
    fill_tr_rows(px(xm[2]), py(ym[2]), px(xm[3]), py(ym[3]), px(xm[4]), py(ym[4]), clipped_row);
    fill_tr_rows(px(xm[6]), py(ym[6]), px(xm[5]), py(ym[5]), px(xm[4]), py(ym[4]), clipped_row);
    fill_tr_rows(px(xm[2]), py(ym[2]), px(xm[6]), py(ym[6]), px(xm[4]), py(ym[4]), clipped_row);
    set_colour(col_g1c);
    for (int i = 0; i < 8; ++i) {
        const int j = (i + 1) % 8;
        clipped_line(px(xm[i]), py(ym[i]), px(xm[j]), py(ym[j]));
    }
    clipped_line(px(xm[2]), py(ym[2]), px(x2), py(y2));
    clipped_line(px(x2), py(y2), px(xm[6]), py(ym[6]));
    set_colour(col_g2c);
    int lx = xb, ly = yb;
    for (int i = 0; i < 7; ++i) {
        clipped_line(lx, ly, px(x[i]), py(y[i]));
        lx = px(x[i]);
        ly = py(y[i]);
    }
    clipped_line(lx, ly, xb, yb);
    if (xb >= 0 && yb >= 0 && xb < XMAX && yb < YMAX) draw_move_to(q_ui16(xb), q_ui16(yb));
}

void Strelka::put(q_ui16 xx, q_ui16 yy, q_ui8 k)
{
    XMAX = get_maxx();
    YMAX = get_maxy();
    if (bet != 45) {
        bet = 45;
        flg_calc = 1;
    }
    const bool right = xb + 2 * xl > XMAX, bottom = yb + 2 * yl > YMAX;
    if (bottom) {
        // The angle decides where the body lies from the tip: 45 right and below, 135 left and
        // below, 225 left and above, 315 right and above.
        bet = right ? 225 : 315;
        flg_calc = 1;
    } else if (right) {
        bet = 135;
        flg_calc = 1;
    }
    put_ang(xx, yy, bet, k);
}

void Strelka::put_ang(q_ui16 xx, q_ui16 yy, q_si16 alf, q_ui8 k)
{
    const Call_trace trace("void Strelka::put_ang(q_ui16 x1,q_ui16 y1,q_si16 alf,q_ui8 k)");
    if (buf) {
        xb = q_si16(xx);
        yb = q_si16(yy);
        if (alf != bet) flg_calc = 1;
        bet = alf;
        // This must come before get_image, or the old arrow would be saved as part of the
        // background.
        if (k != 0 && xold != no_save && xlr && ylr) put_image(xold, yold, buf, 0);
        if (k != 2) {
            xold = xb;
            yold = yb;
            // An unchanged shape is reused unless its last box was cut or would now cross the
            // right or bottom edge.
            if (flg_calc || clamped || xold + xlr > XMAX || yold + ylr > YMAX) calculate();
            if (xlr && ylr && image_size(xold, yold, xold + xlr, yold + ylr) <= buf_size) {
                get_image(xold, yold, xold + xlr, yold + ylr, buf);
                show();
            } else {
                // Nothing was saved, so the next call must not put back stale pixels.
                xold = no_save;
            }
        }
    }
}
