/*
 * Picks whole-number zooms from the screen's dots an inch and its free room, and sizes the window
 * to match.
 */
#include "graphics/zoom.h"
#include <algorithm>

// Adding half a step rounds: 143 gives 1, 144 gives 2.
int zoom_for_dpi(int dpi) { return std::clamp((dpi + 48) / 96, 1, max_zoom); }

int fitting_zoom(int want, int w, int h, int room_w, int room_h)
{
    int z = std::clamp(want, 1, max_zoom);
    while (z > 1 && (w * z > room_w || h * z > room_h)) --z;
    return z;
}

bool zoomed_client(int z, int lw, int lh, int room_w, int room_h, int &w, int &h)
{
    if (z < 1 || z > max_zoom) return false;
    w = std::min(lw * z, std::max(room_w, 0));
    h = std::min(lh * z, std::max(room_h, 0));
    return w / z >= std::min(lw, zoom_floor_w) && h / z >= std::min(lh, zoom_floor_h);
}
