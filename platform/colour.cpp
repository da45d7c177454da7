/*
 * Stores three channel bytes unchanged and reports the entry and exit of each construction to
 * qcheck.
 */
#include "platform/colour.h"
#include "platform/diagnostics.h"

Col_rgb::Col_rgb(q_ui8 rr, q_ui8 gg, q_ui8 bb) : r(rr), g(gg), b(bb)
{
    static const char p_name[] = "Col_rgb::Col_rgb(q_ui8 rr,q_ui8 gg,q_ui8 bb)";
    qcheck(1, 0, p_name);
    qcheck(2, 0, p_name);
}

// Reads three bytes, so p cannot be null.
Col_rgb::Col_rgb(q_pui8 p) : r(p[0]), g(p[1]), b(p[2])
{
    static const char p_name[] = "Col_rgb::Col_rgb(q_pui8 p)";
    qcheck(1, 0, p_name);
    qcheck(2, 0, p_name);
}
