/*
 * Draws lines and curves relative to a current point kept here beside the raster pen. draw_move_to
 * sets both, while draw_line_to passes only the target on, so the current point stays at the start
 * of a line and can serve as a curve's centre. Arcs step through angles, turn each point by the
 * bet angle and scale it vertically by kisk; circles from draw_circle use kratio instead. Curve
 * pixels take the palette index in color, lines take the pen colour. The rounding offset and kisk
 * are worked out on the first beam or curve.
 */
#include "graphics/primitives.h"
#include <algorithm>
#include <cmath>
#include "graphics/palette.h"
#include "graphics/raster.h"
#include "platform/colour.h"

namespace {

const q_fl64 pi = 3.141592653589793;

q_ui16 x_old = 0, y_old = 0;
q_ui16 color = 15;
q_fl64 kisk = 1.0;
q_fl64 kratio = 1.0;
q_ui8 kinit = 1;
q_fl64 k05 = 0.5;
q_si16 bet = 0;
q_fl64 bet_cos = 1.0, bet_sin = 0.0;
q_si16 xx = 0, yy = 0;

// A floating offset as whole pixels: add the rounding offset, truncate.
int pix(q_fl64 v) { return int(v + k05); }

// Centre-relative offsets wrap in 16 bits, so points left of or above the
// drawing area land far outside it and are clipped away.
q_ui16 at(q_ui16 centre, int offset) { return q_ui16(centre + offset); }

void set_up_once()
{
    if (kinit) set_isk();
}

void plot_circle(int x, int y)
{
    // Each run ends where the run for x + 1 begins, so stretching leaves no gaps: at ratio 2, x =
    // 3 covers offsets 6 and 7. The four calls mirror it into the quadrants, and the second loop
    // swaps x and y for the other octants.
    for (int i = pix(x * kratio); i < pix((x + 1) * kratio); ++i) {
        set_pixel(at(x_old, i), at(y_old, y), color);
        set_pixel(at(x_old, -i), at(y_old, y), color);
        set_pixel(at(x_old, i), at(y_old, -y), color);
        set_pixel(at(x_old, -i), at(y_old, -y), color);
    }
    for (int i = pix(y * kratio); i < pix((y + 1) * kratio); ++i) {
        set_pixel(at(x_old, i), at(y_old, x), color);
        set_pixel(at(x_old, -i), at(y_old, x), color);
        set_pixel(at(x_old, i), at(y_old, -x), color);
        set_pixel(at(x_old, -i), at(y_old, -x), color);
    }
}

// The arc point at angle a (radians) as an offset from the centre.
void arc_point(q_ui16 radx, q_ui16 rady, q_fl64 a, int &dx, int &dy)
{
    // radx times the ratio, as the engine scales it (not always exactly rady)
    const q_fl64 ry = radx ? radx * (q_fl64(rady) / radx) : rady;
    // Screen rows grow downwards, so the minus sign makes positive angles turn anticlockwise.
    const q_fl64 x0 = radx * std::cos(a), y0 = -ry * std::sin(a);
    dx = pix(x0 * bet_cos + y0 * bet_sin);
    // kisk applies after the rotation, so it stretches along the screen's vertical whatever the
    // bet angle.
    dy = pix((-x0 * bet_sin + y0 * bet_cos) * kisk);
}

q_fl64 radians(q_si16 deg) { return deg * pi / 180; }

struct Point {
    q_ui16 x, y;
};

// P(r, angle): the centre plus the arc point's offset.
Point on_arc(Point centre, q_ui16 radx, q_ui16 rady, q_si16 angle)
{
    // The result comes back through xx and yy, so each call also changes what calc_xx and calc_yy
    // return.
    calc_coord(radx, rady, angle);
    return {at(centre.x, xx), at(centre.y, yy)};
}

}  // namespace

void draw_move_to(q_ui16 x, q_ui16 y)
{
    x_old = x;
    y_old = y;
    moveto_win(x, y);
}

q_ui16 draw_get_x() { return x_old; }
q_ui16 draw_get_y() { return y_old; }
void draw_line_to(q_ui16 x, q_ui16 y) { lineto_win(x, y); }

void draw_line(q_ui16 x1, q_ui16 y1, q_ui16 x2, q_ui16 y2)
{
    draw_move_to(x1, y1);
    draw_line_to(x2, y2);
}

void draw_set_color(q_ui16 col)
{
    color = col;
    setcolor_win(col);
}

q_ui16 draw_get_color() { return color; }
// Leaves the index in color alone, so lines change colour but curve pixels do not.
void draw_set_color_rgb(q_ui8 R, q_ui8 G, q_ui8 B) { setcolor_win(R, G, B); }
void draw_get_color_rgb(q_ui8 &R, q_ui8 &G, q_ui8 &B) { getcolor_win(R, G, B); }

void draw_set_col_rgb(Col_rgb c1) { setcolor_win(c1.r, c1.g, c1.b); }

void draw_get_col_rgb(Col_rgb &c1) { getcolor_win(c1.r, c1.g, c1.b); }

void draw_kvd(q_ui16 x1, q_ui16 y1, q_ui16 x2, q_ui16 y2) { kvd(x1, y1, x2, y2); }

void draw_box(q_ui16 x, q_ui16 y)
{
    // Expects the raster pen at the current point, as draw_move_to leaves it; the fourth line
    // closes the outline there.
    const q_ui16 cx = x_old, cy = y_old;
    draw_line_to(x, cy);
    draw_line_to(x, y);
    draw_line_to(cx, y);
    draw_line_to(cx, cy);
}

void draw_beam(q_ui16 len, q_si16 angle)
{
    set_up_once();
    if (len < 2) return;
    const q_fl64 a = radians(angle);
    // Scaled by kisk like the arcs but not turned by bet. With kisk 1, length 10 at 90 degrees
    // ends 10 rows above the current point.
    draw_line_to(at(x_old, pix(len * std::cos(a))), at(y_old, -pix(len * kisk * std::sin(a))));
}

void draw_circle(q_ui16 rad)
{
    set_up_once();
    // Integer circle stepping over one octant, with d deciding when y drops. Radius 3 plots (0,
    // 3), (1, 3) and then the diagonal (2, 2) after the loop; radius 0 plots nothing.
    q_si16 y = q_si16(rad), d = q_si16(3 - 2 * rad), x = 0;
    while (y > x) {
        plot_circle(x, y);
        if (d < 0)
            d = q_si16(d + 4 * x + 6);
        else {
            d = q_si16(d + 4 * (x - y) + 10);
            --y;
        }
        ++x;
    }
    if (y != 0) plot_circle(y, y);
}

void draw_set_ratio(q_fl64 k) { kratio = k; }
q_fl64 draw_get_ratio() { return kratio; }
void draw_set_isk(q_fl64 k) { kisk = k; }
q_fl64 draw_get_isk() { return kisk; }

void set_isk()
{
    // Cleared so that set_up_once does not measure again.
    kinit = 0;
    // The largest offset below one half that still rounds a value just
    // under a half down: 0.499999999999999 in double precision.
    for (q_fl64 x = 1; 0.5 - x < 0.5; x *= 0.1) k05 = 0.5 - 10 * x;
    const q_ui16 w = get_maxx(), h = get_maxy();
    // With get_maxx 800 and get_maxy 600 this gives 0.75 * 1.35 = 1.0125; the constant avoids
    // dividing by a zero width.
    kisk = w && h ? q_fl64(h) / w * 270 * 0.005 : 0.737324;
}

void draw_my_arc(q_ui16 radx, q_ui16 rady, q_si16 s_a, q_si16 e_a)
{
    set_up_once();
    if (radx < 2 || rady < 2) return;
    q_fl64 a = radians(s_a), end = radians(e_a);
    // The angles are ordered, so 350 to 10 draws the long way, from 10 up to 350.
    if (a > end) std::swap(a, end);
    q_fl64 t = std::max(radx, rady);
    if (kisk > 1) t *= kisk;
    // About one pixel of travel at the largest radius: radius 100 steps by 0.01 radian, some 629
    // points for a full turn. The radius check above keeps 1 / t within asin's domain.
    const q_fl64 step = std::asin(1 / t);
    int dx, dy;
    for (; a < end; a += step) {
        arc_point(radx, rady, a, dx, dy);
        set_pixel(at(x_old, dx), at(y_old, dy), color);
    }
    // One more point at the first step at or past the end, so equal angles still set a pixel.
    arc_point(radx, rady, a, dx, dy);
    set_pixel(at(x_old, dx), at(y_old, dy), color);
}

void draw_my_circle(q_ui16 rad) { draw_my_arc(rad, rad, 0, 360); }

void draw_my_ellips(q_ui16 radx, q_ui16 rady)
{
    // Must run before kisk is replaced; otherwise the nested arc's first-time set-up would
    // overwrite the 1.0.
    set_up_once();
    const q_fl64 saved = kisk;
    kisk = 1.0;
    draw_my_arc(radx, rady, 0, 360);
    kisk = saved;
}

void draw_my_set_bet(q_si16 b)
{
    bet = b;
    // Cached here so that arc_point need not recompute them for each pixel.
    bet_cos = std::cos(radians(b));
    bet_sin = std::sin(radians(b));
}

q_si16 draw_my_get_bet() { return bet; }

void draw_my_sector(q_ui16 radx, q_ui16 rady, q_si16 s_a, q_si16 e_a)
{
    if (radx < 2 || rady < 2) return;
    // Saved because draw_line below moves the current point to the arc's end. The arc is drawn
    // first, while the centre is still current, and the first radius starts from the raster pen
    // there.
    const Point c{x_old, y_old};
    draw_my_arc(radx, rady, s_a, e_a);
    const Point s = on_arc(c, radx, rady, s_a), e = on_arc(c, radx, rady, e_a);
    draw_line_to(s.x, s.y);
    draw_line(e.x, e.y, c.x, c.y);
    draw_move_to(c.x, c.y);
}

void draw_my_segment(q_ui16 radx, q_ui16 rady, q_si16 s_a, q_si16 e_a)
{
    if (radx < 2 || rady < 2) return;
    const Point c{x_old, y_old};
    draw_my_arc(radx, rady, s_a, e_a);
    const Point s = on_arc(c, radx, rady, s_a), e = on_arc(c, radx, rady, e_a);
    draw_line(e.x, e.y, s.x, s.y);
    draw_move_to(c.x, c.y);
}

void draw_my_layer(q_ui16 radx1, q_ui16 rady1, q_ui16 radx2, q_ui16 rady2, q_si16 s_a, q_si16 e_a)
{
    if (radx1 < 2 || rady1 < 2 || radx2 < 2 || rady2 < 2) return;
    const Point c{x_old, y_old};
    // Both arcs precede the joining lines, since draw_line would shift their centre.
    draw_my_arc(radx1, rady1, s_a, e_a);
    draw_my_arc(radx2, rady2, s_a, e_a);
    const Point s1 = on_arc(c, radx1, rady1, s_a), e1 = on_arc(c, radx1, rady1, e_a);
    const Point s2 = on_arc(c, radx2, rady2, s_a), e2 = on_arc(c, radx2, rady2, e_a);
    draw_line(s2.x, s2.y, s1.x, s1.y);
    draw_line(e2.x, e2.y, e1.x, e1.y);
    draw_move_to(c.x, c.y);
}

void calc_coord(q_ui16 radx, q_ui16 rady, q_si16 angl)
{
    int dx, dy;
    arc_point(radx, rady, radians(angl), dx, dy);
    // Offsets from the centre, already turned and scaled; they stay until the next calc_coord,
    // which sectors, segments and layers also call.
    xx = q_si16(dx);
    yy = q_si16(dy);
}

q_si16 calc_xx() { return xx; }
q_si16 calc_yy() { return yy; }
