// The current drawing colour and the 256-entry palette. Our device is a
// 32-bit framebuffer, so pens and brushes are just the current colour:
// changing it costs nothing beyond storing it.
#pragma once
#include <array>
#include "platform/types.h"

// The standard VGA palette: 256 triples of red, green, blue.
extern const std::array<q_ui8, 768> Std_Pal_256;

// Start-up: the working palette and its reference copy become Std_Pal_256
// (all flags clear), then rebuild_pal.
void load_std_pal();

// Current colour. The index form takes entry col of the working palette
// (values above 255 mean 255, like set_pal).
void setcolor_win(q_ui8 R, q_ui8 G, q_ui8 B);
void setcolor_win(q_ui16 col);
void getcolor_win(q_ui8 &R, q_ui8 &G, q_ui8 &B);
void rebuild_pen();    // the pen takes the current colour
void rebuild_brush();  // the brush takes the current colour
// The palette that index colours draw with becomes the working palette.
void rebuild_pal();

// Working palette. Every set marks its entries changed in the reference
// copy and rebuilds the palette; a block that would pass entry 255 sets
// nothing but still rebuilds. Entry numbers above 255 mean 255; reads stop
// at entry 255.
void set_pal(q_ui16 n, q_ui8 R, q_ui8 G, q_ui8 B);
void set_pal_blk(q_ui16 n, q_ui16 num, const q_ui8 *p);  // num RGB triples
void set_pal_blk_one_p(q_ui16 n, q_ui16 num, q_ui8 R, q_ui8 G, q_ui8 B);
void get_pal(q_ui16 n, q_ui8 *R, q_ui8 *G, q_ui8 *B);
void get_pal_blk(q_ui16 n, q_ui16 num, q_ui8 *p);
inline void set_pal_p(q_ui16 n, q_ui8 R, q_ui8 G, q_ui8 B) { set_pal(n, R, G, B); }
inline void set_pal_blk_p(q_ui16 n, q_ui16 num, const q_ui8 *p) { set_pal_blk(n, num, p); }
inline void get_pal_p(q_ui16 n, q_ui8 *R, q_ui8 *G, q_ui8 *B) { get_pal(n, R, G, B); }
inline void get_pal_blk_p(q_ui16 n, q_ui16 num, q_ui8 *p) { get_pal_blk(n, num, p); }
// Entry n (0..255) of the working palette takes the colour, unmarked and
// without a rebuild: how a picture file's colour table arrives.
void put_pal_entry(q_ui16 n, q_ui8 R, q_ui8 G, q_ui8 B);
// Commits the working palette as the reference copy and clears the marks.
void reset_pal();

// Mode of find_pal_index: 2 plain distance (default), 3 squared
// components, 4 also weighed by correlation; any other mode finds 0.
void set_pal_flg(q_ui8 flg);
// The working palette's entry nearest to the colour; ties go to the lowest.
q_ui16 find_pal_index(q_ui8 R, q_ui8 G, q_ui8 B);

// For the raster device: colours as 0x00RRGGBB.
q_ui32 pen_rgb();
q_ui32 brush_rgb();
q_ui32 pal_rgb(q_ui16 col);  // entry col of the palette last rebuilt
