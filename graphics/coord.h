// A screen rectangle of the window, the base of every widget.
#pragma once
#include "platform/types.h"

#pragma pack(push, 1)

// A window rectangle; the constructors keep x1 <= x2 and y1 <= y2.
class Coord {
public:
    q_ui16 x1, y1, x2, y2;  // top left and bottom right corners, both inside

    Coord();
    Coord(q_ui16 xx1, q_ui16 yy1, q_ui16 xx2, q_ui16 yy2);
    Coord(q_pui16 pi);  // pi[0..3] = x1, y1, x2, y2
    // 1 when (x, y) lies inside, edges and corners included, else 0.
    q_ui16 in(q_ui16 x, q_ui16 y) const;
    // Fills the rectangle with the current drawing colour.
    void refresh();
};

#pragma pack(pop)
