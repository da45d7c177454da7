// M_win message line: the message of show_message, one row of LITT
// letters over the bar of the key labels.
#include <algorithm>
#include <cstring>
#include "app/main_window.h"
#include "editor/display_glyph.h"
#include "fonts/builtin_fonts.h"
#include "graphics/graphics.h"
#include "platform/message_line.h"

namespace {
constexpr q_fl64 scale_y = 1.75;     // 14 pixels from the top of a capital to the lowest descender
constexpr q_fl64 scale_x_max = 1.5;  // a short message keeps the letters' own shape
constexpr q_ui16 margin = 4;         // pixels left and right of the text
const Col_rgb ink(255, 255, 255);
}  // namespace

void M_win::draw_message()
{
    const char *text = message_text();
    const Coord s = message_strip();
    if (!*text || s.x2 <= s.x1 + 2 * margin) return;
    q_ui16 glyphs[message_max];
    const std::size_t n = text_glyphs(text, std::strlen(text), glyphs);
    Font_chr &f = f_litt;
    q_ui32 units = 0;
    q_si16 w = 0, h = 0;
    for (std::size_t i = 0; i < n; ++i) {
        f.get_standart_size(glyphs[i], &w, &h);
        units += q_ui32(w);
    }
    // As wide as the letters are, narrower where a long message needs it.
    const q_ui16 room = q_ui16(s.x2 - s.x1 - 2 * margin);
    const q_fl64 kx = units ? std::min(scale_x_max, q_fl64(room) / units) : scale_x_max;
    f.get_standart_size(' ', &w, &h);
    const int top = s.y1 + std::max(0, (s.y2 - s.y1 + 1 - int(h * scale_y)) / 2);
    draw_set_col_rgb(c_f1);
    kvd(s.x1, s.y1, s.x2, s.y2);
    draw_set_col_rgb(ink);
    f.set_scale(kx, scale_y);
    // Each letter placed from the start: the pen's whole pixels would add
    // up the rounding of every advance and push the end out of the strip.
    units = 0;
    for (std::size_t i = 0; i < n; ++i) {
        f.set_xy(q_ui16(s.x1 + margin + int(units * kx + 0.5)), q_ui16(top));
        f.put_char(glyphs[i]);
        f.get_standart_size(glyphs[i], &w, &h);
        units += q_ui32(w);
    }
}

void M_win::end_message()
{
    if (!message_end()) return;
    // What the strip covered, drawn as the repaint draws it.
    const Coord s = message_strip();
    draw_set_col_rgb(c_f3);
    kvd(s.x1, s.y1, s.x2, s.y2);
    for (Button &k : bh) k.refresh();
}

bool M_win::message_click(q_ui16 x, q_ui16 y)
{
    // The label under the line is out of sight: a click there is for the
    // message alone.
    const bool on_line = *message_text() && message_strip().in(x, y);
    end_message();
    return on_line;
}
