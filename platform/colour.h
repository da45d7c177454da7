// An RGB colour, shared by the drawing layer and the widgets.
#pragma once
#include "platform/types.h"

#pragma pack(push, 1)

// An RGB colour, passed by value.
class Col_rgb {
public:
    q_ui8 r, g, b;  // red, green, blue, 0 to 255 each

    Col_rgb() : r(0), g(0), b(0) {}
    Col_rgb(q_ui8 rr, q_ui8 gg, q_ui8 bb);
    Col_rgb(q_pui8 p);  // p[0], p[1], p[2]
};

#pragma pack(pop)
