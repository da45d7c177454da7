/*
 * Builds filled shapes from the line and curve primitives. Triangles have their corners sorted by
 * row and are swept upwards between two edges, tracked either by pixel accumulators or by integer
 * interpolation. Round shapes are stacks of outlines whose radii change step by step, so they rely
 * on the current point staying at the centre from one outline to the next. Box and triangle rows
 * drawn through draw_line move that point instead.
 */
#include "graphics/fills.h"
#include <algorithm>
#include <cstdlib>
#include <utility>
#include "graphics/primitives.h"

namespace {

struct Vertex {
    int x, y;
};

// Vertex 1 lowest on the screen (largest y), vertex 3 highest.
void order_by_row(Vertex &v1, Vertex &v2, Vertex &v3)
{
    // Three compare-and-swaps sort by falling y: rows 5, 9, 7 become 9, 5, 7 and then 9, 7, 5.
    if (v1.y < v2.y) std::swap(v1, v2);
    if (v1.y < v3.y) std::swap(v1, v3);
    if (v2.y < v3.y) std::swap(v2, v3);
}

void row_line(int xa, int xb, int y) { draw_line(q_ui16(xa), q_ui16(y), q_ui16(xb), q_ui16(y)); }

// Walks one triangle edge upwards from its lower vertex, setting the
// edge's pixels row by row.
class Edge_walker {
public:
    Edge_walker(Vertex from, Vertex to)
        : xx(from.x), dx(std::abs(to.x - from.x)), dy(std::abs(to.y - from.y)), ix(to.x > from.x   ? 1
                                                                                   : to.x < from.x ? -1
                                                                                                   : 0),
          dis(std::max(dx, dy))
    {
    }
    int x() const { return xx; }
    void walk(int row)
    {
        // t counts the steps that stay within a row and carries over between calls, so a level
        // edge, where ye never passes dis, still ends. From (0, 4) to (2, 0) dis is 4, and x()
        // after successive rows is 0, 1, 1, 2.
        while (t <= dis + 1) {
            row_line(xx, xx, row);
            xe += dx;
            ye += dy;
            if (xe > dis) {
                xe -= dis;
                xx += ix;
            }
            if (ye > dis) {
                ye -= dis;
                return;
            }
            ++t;
        }
    }

private:
    int xx, xe = 0, ye = 0, t = 0;
    int dx, dy, ix, dis;
};

// Replaces only 0. A level edge passes -1 through, which still divides because its row offset is
// 0.
int at_least_one(int d) { return d == 0 ? 1 : d; }

// Radii stepped from (xt, yt) by (sx, sy) in proportion to (incx, incy):
// the larger increment + 1 figures, the last at the far radius pair.
template <class Draw> void step_radii(int xt, int yt, int incx, int incy, int sx, int sy, Draw draw)
{
    // Radii 4 and 2 stepped by -1 give (4, 2), (3, 2), (2, 1), (1, 1), (0, 0).
    const int dist = std::max(incx, incy);
    int xe = 0, ye = 0;
    for (int i = 0; i <= dist; ++i) {
        draw(q_ui16(xt), q_ui16(yt));
        xe += incx;
        ye += incy;
        if (xe >= dist) {
            xe -= dist;
            xt += sx;
        }
        if (ye >= dist) {
            ye -= dist;
            yt += sy;
        }
    }
}

}  // namespace

void fill_box(q_ui16 x1, q_ui16 y1, q_ui16 x2, q_ui16 y2)
{
    if (y1 > y2) std::swap(y1, y2);
    // The counter is an int so that the loop still ends when y2 is 65535.
    for (int y = y1; y <= y2; ++y) draw_line(x1, q_ui16(y), x2, q_ui16(y));
}

void fill_tr(q_ui16 x1, q_ui16 y1, q_ui16 x2, q_ui16 y2, q_ui16 x3, q_ui16 y3)
{
    Vertex v1{x1, y1}, v2{x2, y2}, v3{x3, y3};
    order_by_row(v1, v2, v3);
    Edge_walker a(v1, v2), b(v1, v3);
    for (int j = v1.y; j > v2.y; --j) {
        row_line(a.x(), b.x(), j);
        a.walk(j);
        b.walk(j);
    }
    // Only the short side restarts at the middle corner; b keeps its accumulators for the whole
    // long edge.
    a = Edge_walker(v2, v3);
    for (int j = v2.y; j >= v3.y; --j) {
        row_line(a.x(), b.x(), j);
        a.walk(j);
        b.walk(j);
    }
    if (v3.y == v2.y) row_line(v2.x, v3.x, v2.y);
}

void fill_tr_rows(int x1, int y1, int x2, int y2, int x3, int y3, void (*row)(int xa, int xb, int y))
{
    Vertex v1{x1, y1}, v2{x2, y2}, v3{x3, y3};
    order_by_row(v1, v2, v3);
    int dxa = v1.x - v2.x, dxb = v1.x - v3.x;
    // One less than the row difference, because positions are used one row late. From (10, 20) to
    // (0, 10) the divisor is 9, and row 10 gets 10 - 9 * 10 / 9 = 0, exactly the corner.
    int dya = at_least_one(v1.y - v2.y - 1);
    const int dyb = at_least_one(v1.y - v3.y - 1);
    // Each row is drawn with the edge positions computed after the row below.
    int xa = v1.x, xb = v1.x;
    for (int i = v1.y; i >= v2.y; --i) {
        row(xa, xb, i);
        xa = v1.x - (v1.y - i) * dxa / dya;
        xb = v1.x - (v1.y - i) * dxb / dyb;
    }
    xa = v2.x;
    dxa = v2.x - v3.x;
    dya = at_least_one(v2.y - v3.y - 1);
    // Row v2.y is handed out again here, so the callback must tolerate repeated rows.
    for (int i = v2.y; i >= v3.y; --i) {
        row(xa, xb, i);
        xa = v2.x - (v2.y - i) * dxa / dya;
        xb = v1.x - (v1.y - i) * dxb / dyb;
    }
    if (v3.y == v2.y) row(v2.x, v3.x, v2.y);
}

void fill_my_tr(q_ui16 x1, q_ui16 y1, q_ui16 x2, q_ui16 y2, q_ui16 x3, q_ui16 y3)
{
    fill_tr_rows(x1, y1, x2, y2, x3, y3, row_line);
}

void fill_circle(q_ui16 rad)
{
    for (q_si16 r = q_si16(rad); r >= 1; --r) draw_circle(q_ui16(r));
}

void fill_my_circle(q_ui16 rad)
{
    for (q_si16 r = q_si16(rad); r >= 1; --r) draw_my_circle(q_ui16(r));
}

void fill_my_ellips(q_ui16 radx, q_ui16 rady)
{
    if (radx < 2 || rady < 2) return;
    step_radii(radx, rady, radx, rady, -1, -1, [](q_ui16 rx, q_ui16 ry) { draw_my_ellips(rx, ry); });
}

void fill_my_sector(q_ui16 radx, q_ui16 rady, q_si16 s_a, q_si16 e_a)
{
    if (radx < 2 || rady < 2) return;
    // The outline comes first; it puts the current point back at the centre, which the arcs below
    // need.
    draw_my_sector(radx, rady, s_a, e_a);
    step_radii(radx, rady, radx, rady, -1, -1, [&](q_ui16 rx, q_ui16 ry) { draw_my_arc(rx, ry, s_a, e_a); });
}

void fill_my_layer(q_ui16 radx1, q_ui16 rady1, q_ui16 radx2, q_ui16 rady2, q_si16 s_a, q_si16 e_a)
{
    if (radx1 < 2 || rady1 < 2 || radx2 < 2 || rady2 < 2) return;
    const int dx = radx1 - radx2, dy = rady1 - rady2;
    const int sx = (dx > 0) - (dx < 0), sy = (dy > 0) - (dy < 0);
    draw_my_layer(radx1, rady1, radx2, rady2, s_a, e_a);
    // Steps from the second radius pair to the first, whichever is larger: (6, 8) to (10, 10)
    // passes (7, 8), (8, 9), (9, 9).
    step_radii(radx2, rady2, std::abs(dx), std::abs(dy), sx, sy,
               [&](q_ui16 rx, q_ui16 ry) { draw_my_arc(rx, ry, s_a, e_a); });
}
