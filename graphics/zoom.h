// The hosts' zoom (window pixels a picture pixel, each way): where it starts
// on a high-DPI screen, and the window a zoom step asks for, so that a zoom
// grows the window where the screen has room instead of shrinking the
// layout inside it.
#pragma once

inline constexpr int max_zoom = 16;                           // as --zoom allows
inline constexpr int zoom_floor_w = 640, zoom_floor_h = 480;  // the layout a zoom never shrinks below

// The zoom a screen of dpi dots an inch asks for: 96 a step, to the nearest
// whole zoom, at least 1.
int zoom_for_dpi(int dpi);
// The largest zoom up to want (at least 1) at which a w x h layout fits
// room_w x room_h window pixels.
int fitting_zoom(int want, int w, int h, int room_w, int room_h);

// The window's client size at zoom z for the layout lw x lh now shown,
// room_w x room_h at most: the layout keeps its size where the room allows
// and never becomes smaller than 640 x 480 (or than it is, when smaller).
// False when z cannot be had so.
bool zoomed_client(int z, int lw, int lh, int room_w, int room_h, int &w, int &h);
