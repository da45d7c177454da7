// The drawing device behind every raster call, and the rule that picks it:
// while a print job is open everything goes to the job's page (no viewport,
// no clipping but the paper, lines in black); otherwise to the window's
// framebuffer through the viewport's origin and clip. Pen position, colour
// and clip persist between calls.
#pragma once
#include "platform/types.h"

class Print_sink;

// The open job's page, or null when drawing goes to the window.
Print_sink *print_job();
// Opens (a sink) or ends (null) the job; a new page target starts with its
// pen at (0, 0). Ownership stays with the caller.
void set_print_job(Print_sink *sink);

// While a job is open: the page's lines and pixels from now on are one
// character placed at (x, y), until device_glyph_end hands them to the job
// with the pen's move across.
void device_glyph_begin(q_si32 x, q_si32 y, char32_t text);
void device_glyph_end(q_si32 advance);

// Pen position of the current target, in logical coordinates.
void device_pen(q_si32 &x, q_si32 &y);
void device_move(q_si32 x, q_si32 y);

// Viewport of the window target: logical (0, 0) is device (ox, oy); with
// clip set, drawing stays inside device [x1, x2) x [y1, y2).
void device_set_origin(q_si32 ox, q_si32 oy);
void device_set_clip(bool on, q_si32 x1, q_si32 y1, q_si32 x2, q_si32 y2);

// Drawing in logical coordinates, clipped.
// A line of the current pen from (x1, y1) towards (x2, y2), leaving out
// (x2, y2) as the platform line does.
void device_line(q_si32 x1, q_si32 y1, q_si32 x2, q_si32 y2);
// A line of the current pen from the pen position to (x, y), both ends
// drawn (the end point in the pen's colour on its own, as a pixel); the pen
// moves to (x, y).
void device_line_to(q_si32 x, q_si32 y);
void device_pixel(q_si32 x, q_si32 y, q_ui32 rgb);
// n pixels of row y from column x: written (clipped), or read (white
// outside the picture and on paper). Colours as 0x00RRGGBB.
void device_write_row(q_si32 x, q_si32 y, q_si32 n, const q_ui32 *rgb);
void device_read_row(q_si32 x, q_si32 y, q_si32 n, q_ui32 *rgb);
// Columns [x1, x2) of row y in rgb (x1 <= x2).
void device_span(q_si32 x1, q_si32 x2, q_si32 y, q_ui32 rgb);
q_ui32 device_read(q_si32 x, q_si32 y);  // one pixel of device_read_row
// Columns [x1, x2) of rows [y1, y2) move by (dx, dy), as reading them and
// writing them there would (clipped; white read outside the picture);
// nothing on paper.
void device_move_rect(q_si32 x1, q_si32 y1, q_si32 x2, q_si32 y2, q_si32 dx, q_si32 dy);
