// Pen, pixels, the viewport, boxes and the drawing area's size. All
// coordinates are logical: relative to the viewport origin when one is set.
#pragma once
#include "platform/types.h"

void moveto_win(q_ui16 x, q_ui16 y);
// Line from the pen position to (x, y), both end points drawn; the pen
// stays at (x, y). The end point is set in the current colour on its own.
// A line steps one pixel along its longer axis and takes the nearest pixel
// on the other; an exact tie goes to the smaller coordinate, so a line and
// its reverse cover the same pixels.
void lineto_win(q_ui16 x, q_ui16 y);
void get_xy_win(q_ui16 &x, q_ui16 &y);

void set_pixel(q_ui16 x, q_ui16 y, q_ui16 col);  // palette entry col
void set_pixel(q_ui16 x, q_ui16 y, q_ui8 R, q_ui8 G, q_ui8 B);
void get_pixel(q_ui16 x, q_ui16 y, q_ui8 &R, q_ui8 &G, q_ui8 &B);
q_ui16 get_pixel(q_ui16 x, q_ui16 y);  // find_pal_index of the pixel

// Client width and height (640 x 480 at start); 0 before the window exists.
q_ui16 get_maxx();
q_ui16 get_maxy();

// Origin moves to (x1, y1) and drawing is clipped to device columns
// x1..x2-1, rows y1..y2-1. x1 = 0xFFFF ends clipping; the origin stays.
void set_viewport(q_ui16 x1, q_ui16 y1, q_ui16 x2, q_ui16 y2);
void get_viewport(q_ui16 &x1, q_ui16 &y1, q_ui16 &x2, q_ui16 &y2);

// Box in the current colour: rows y1..y2 (either order), columns from x1
// up to but not including x2. The pen position is kept.
void kvd(q_ui16 x1, q_ui16 y1, q_ui16 x2, q_ui16 y2);
// A thin wavy line in columns x1 up to but not including x2, within rows
// y..y+2, in the current colour; its phase follows x, so pieces drawn
// apart join into one wave.
void wave(q_ui16 x1, q_ui16 x2, q_ui16 y);
// Box in the brush colour: [x1, x2) x [y1, y2) after ordering both pairs.
void kvd_pat(q_ui16 x1, q_ui16 y1, q_ui16 x2, q_ui16 y2);
