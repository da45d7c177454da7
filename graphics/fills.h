// Filled figures, drawn with the primitives (lines in the pen colour,
// curve pixels in the palette index); discs and rings are centred on the
// current point.
#pragma once
#include "platform/types.h"

// All four edges included; the current point ends at (x1, max(y1, y2)).
void fill_box(q_ui16 x1, q_ui16 y1, q_ui16 x2, q_ui16 y2);
// Triangle by walking its edges pixel by pixel.
void fill_tr(q_ui16 x1, q_ui16 y1, q_ui16 x2, q_ui16 y2, q_ui16 x3, q_ui16 y3);
// Triangle by interpolating its edges row by row (the arrow's fill).
void fill_my_tr(q_ui16 x1, q_ui16 y1, q_ui16 x2, q_ui16 y2, q_ui16 x3, q_ui16 y3);
// The rows of that fill, each handed to row(xa, xb, y), for callers whose
// corners may lie off the screen (negative) and who clip the rows themselves.
void fill_tr_rows(int x1, int y1, int x2, int y2, int x3, int y3, void (*row)(int xa, int xb, int y));
void fill_circle(q_ui16 rad);
void fill_my_circle(q_ui16 rad);
void fill_my_ellips(q_ui16 radx, q_ui16 rady);
void fill_my_sector(q_ui16 radx, q_ui16 rady, q_si16 s_a, q_si16 e_a);
void fill_my_layer(q_ui16 radx1, q_ui16 rady1, q_ui16 radx2, q_ui16 rady2, q_si16 s_a, q_si16 e_a);
