/*
 * Keeps a rectangle as two ordered corners, which in and refresh use without checking the order
 * again. The fields are public, so code that changes them must keep that order itself.
 */
#include "graphics/coord.h"
#include "graphics/primitives.h"
#include "platform/diagnostics.h"

Coord::Coord() : x1(0), y1(0), x2(0), y2(0)
{
    static const char p_name[] = "Coord::Coord(void)";
    qcheck(1, 0, p_name);
    qcheck(2, 0, p_name);
}

// Each axis is ordered separately, so any two opposite corners will do: (9, 2) and (3, 8) give (3,
// 2) and (9, 8).
Coord::Coord(q_ui16 xx1, q_ui16 yy1, q_ui16 xx2, q_ui16 yy2)
    : x1(xx1 < xx2 ? xx1 : xx2), y1(yy1 < yy2 ? yy1 : yy2), x2(xx1 < xx2 ? xx2 : xx1), y2(yy1 < yy2 ? yy2 : yy1)
{
    static const char p_name[] = "Coord::Coord(q_ui16 xx1,q_ui16 yy1,q_ui16 xx2,q_ui16 yy2)";
    qcheck(1, 0, p_name);
    qcheck(2, 0, p_name);
}

Coord::Coord(q_pui16 pi) : x1(pi[0]), y1(pi[1]), x2(pi[2]), y2(pi[3])
{
    static const char p_name[] = "Coord::Coord(q_pui16 pi)";
    qcheck(1, 0, p_name);
    // Swaps the copied members; the caller's array is left as it was.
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
