// The drawing interface: a current point, two colours, lines, boxes and
// curves. The current point (draw_move_to) is the centre of circles and
// arcs; lines and boxes use the pen colour, curve pixels the palette index
// of draw_set_color. Angles are degrees, counter-clockwise on the screen.
#pragma once
#include "platform/types.h"

class Col_rgb;  // platform/colour.h

void draw_move_to(q_ui16 x, q_ui16 y);  // current point and pen position
q_ui16 draw_get_x();
q_ui16 draw_get_y();
void draw_line_to(q_ui16 x, q_ui16 y);  // from the pen; current point kept
void draw_line(q_ui16 x1, q_ui16 y1, q_ui16 x2, q_ui16 y2);

void draw_set_color(q_ui16 col);  // palette index and pen colour
q_ui16 draw_get_color();
void draw_set_color_rgb(q_ui8 R, q_ui8 G, q_ui8 B);  // pen colour only
void draw_get_color_rgb(q_ui8 &R, q_ui8 &G, q_ui8 &B);
void draw_set_col_rgb(Col_rgb c1);
void draw_get_col_rgb(Col_rgb &c1);

void draw_kvd(q_ui16 x1, q_ui16 y1, q_ui16 x2, q_ui16 y2);  // kvd
void draw_box(q_ui16 x, q_ui16 y);                          // outline from the current point
void draw_beam(q_ui16 len, q_si16 angle);
void draw_circle(q_ui16 rad);  // integer circle, stretched by kratio

void draw_set_ratio(q_fl64 k);
q_fl64 draw_get_ratio();
void draw_set_isk(q_fl64 k);
q_fl64 draw_get_isk();
// First-use set-up of the rounding offset and the aspect factor from the
// client size; the first beam or curve runs it.
void set_isk();

// Arc engine: an elliptical arc around the current point, corrected by the
// aspect factor and turned by the rotation. Nothing for a radius below 2.
void draw_my_arc(q_ui16 radx, q_ui16 rady, q_si16 s_a, q_si16 e_a);
void draw_my_circle(q_ui16 rad);
void draw_my_ellips(q_ui16 radx, q_ui16 rady);  // without the aspect factor
void draw_my_set_bet(q_si16 b);
q_si16 draw_my_get_bet();
// These leave the current point and the pen at the centre.
void draw_my_sector(q_ui16 radx, q_ui16 rady, q_si16 s_a, q_si16 e_a);
void draw_my_segment(q_ui16 radx, q_ui16 rady, q_si16 s_a, q_si16 e_a);
void draw_my_layer(q_ui16 radx1, q_ui16 rady1, q_ui16 radx2, q_ui16 rady2, q_si16 s_a, q_si16 e_a);
// The arc point's offset from the centre at angl, read with calc_xx/calc_yy.
void calc_coord(q_ui16 radx, q_ui16 rady, q_si16 angl);
q_si16 calc_xx();
q_si16 calc_yy();
