// Commands that come with data: load a named file, print, go to a line.
#include <algorithm>
#include <array>
#include "editor/display_glyph.h"
#include "editor/text_window.h"
#include "editor/text_window_consts.h"
#include "fonts/builtin_fonts.h"
#include "graphics/graphics.h"
#include "platform/call_trace.h"
#include "platform/scan_codes.h"

namespace {
// Commands arrive as a code with a pointer and numbers. A load is replayed as an F3 key press,
// while printing and line jumps run directly. Printing walks the lines from the top sentinel down
// and lays their characters out in fixed cells, wrapping and breaking pages itself. A jump places
// the view around the target line, and the variant with a column builds on it.
enum : q_ui8 { cmd_load = 61, cmd_print = 240, cmd_go_to = 241 };

// Printer resolutions of the resolution choices 1, 2, 4, 5 and 6; the
// others print at 300 dots per inch.
q_ui32 choice_dpi(q_ui32 n2)
{
    switch (n2) {
    case 1: return 75;
    case 2: return 150;
    case 4: return 600;
    case 5: return 1200;
    case 6: return 2400;
    default: return 300;
    }
}
}  // namespace

void T_win::in_command(q_ui8 code, void *p, q_ui32 n1, q_ui32 n2, q_ui32, q_ui32, q_ui32)
{
    Call_trace tr("void T_win::in_command(q_ui8 code,void *p,q_ui32 n1,q_ui32 n2,q_ui32 n3,"
                  "q_ui32 n4,q_ui32 n5)");
    Edit_pass ep(*this);
    if (code == cmd_load && p) {
        std::array<q_ui8, name_max + 1> name{};
        copy_name(name.data(), p);
        name_cmd = name.data();
        // The three 255s select the branch of key_load that takes name_cmd. It points into the
        // local array, so it is cleared before that array goes away.
        in_upr_chr(sc_f3, 255, 255, 255);
        name_cmd = nullptr;
    } else if (code == cmd_print) {
        print_text(n1, n2);
    } else if (code == cmd_go_to) {
        go_to_line(n1);
    }
}

void T_win::print_text(q_ui32 n1, q_ui32 n2)
{
    q_ui32 r = choice_dpi(n2);
    if (!print_open(q_ui16(r))) return;
    Font_chr *f = &f_sans;
    q_fl64 scale = 1.2;
    q_ui32 dx = 30, dy = 36;
    switch (q_ui8(n1)) {
    case 1:
        f = &f_litt;
        scale = 1.0;
        dx = 6;
        dy = 8;
        break;
    case 2:
        f = &f_8x14;
        dx = xxt;
        dy = yyt;
        break;
    default: break;
    }
    q_ui32 x_max = 2350 * r / 300, y_max = 3150 * r / 300;
    // Multiplying first matters in integers, as 75 / 300 is 0. At 600 dpi the 30 by 36 cell
    // becomes 60 by 72.
    if (n1 == 3) {
        scale = 1.2 * r / 300;
        dx = dx * r / 300;
        dy = dy * r / 300;
    }
    if (q_ui8(n1) == 2)
        f->set_scale(mxt, myt);
    else
        f->set_scale(scale, scale);
    draw_set_col_rgb(c_c4);
    const q_ui32 left = 50;
    q_ui32 x = left, y = yyt + dy;
    f->set_xy(q_ui16(x), q_ui16(y));
    Q_str *s = &str_top;
    for (q_ui32 i = 0; i < all_s; ++i) {
        s = s->seek_str(1, 1);
        q_ui16 len = s->get_len();
        const Q_char *ch = s->get_char(0);
        for (q_ui16 j = 0; j < len; ++j) {
            if (x + dx >= x_max) {
                x = left;
                y += dy;
                f->set_xy(q_ui16(x), q_ui16(y));
            }
            // Tested after the wrap, which may itself have moved y too low. Only a character gets
            // here, so trailing empty lines start no page.
            if (y + dy >= y_max) {
                x = left;
                y = yyt + dy;
                print_next_page();
                f->set_xy(q_ui16(x), q_ui16(y));
            }
            if (dx) f->set_xy(q_ui16(x), q_ui16(y));
            f->put_char(display_glyph(flg_code, q_ui16(ch[j])));
            x += dx;
        }
        x = left;
        y += dy;
        f->set_xy(q_ui16(x), q_ui16(y));
    }
    print_close();
}

void T_win::go_to(q_ui32 n, q_ui16 col)
{
    // Must come first, as it zeroes n_left and k_x. If n_c is 80, column 100 then gives n_left 60
    // and k_x 40.
    go_to_line(n);
    if (col >= n_c) n_left = q_ui16(col - n_c / 2);
    k_x = q_si16(col - n_left);
    view_pos();
}

void T_win::go_to_line(q_ui32 n1)
{
    Q_str *view = s_e;
    q_ui32 was = n_est;
    n_left = 0;
    k_x = 0;
    q_ui32 target = std::min(n1, all_s), half = n_st / 2u;
    if (target > half) {
        n_est = target - half;
        k_y = q_si16(half);
    } else {
        n_est = 0;
        k_y = q_si16(target);
    }
    set_view(view, was);
    if (wrap) wrap_centre();
    view_pos();
    view_str();
    view_all();
}
