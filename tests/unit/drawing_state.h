// The drawing layer's global state as a fresh program has it, for fixtures
// that draw: all tests share one process, and a test may leave a viewport,
// a print job, colours or a text limit behind.
#pragma once
#include "fonts/text_output.h"
#include "graphics/device.h"
#include "graphics/graphics.h"

// No print job (one a failed test left open is dropped, not closed: its
// sink may refer to that test's locals), no viewport, the window's pen and
// the current point at (0, 0), the standard palette with plain-distance
// lookup, palette entry 15 as the colour, the aspect factor as first use
// sets it from the current client size, no stretch or rotation, and the
// full text limit. The current font is the caller's to choose.
inline void reset_drawing_state()
{
    set_print_job(nullptr);
    set_viewport(0, 0, 0, 0);
    set_viewport(0xFFFF, 0, 0, 0);
    load_std_pal();
    set_pal_flg(2);
    draw_set_color(15);
    set_isk();
    draw_set_ratio(1.0);
    draw_my_set_bet(0);
    draw_move_to(0, 0);
    limit = 10000;
}
