// Soft wrap (F6): a line longer than the text area is shown on as many rows
// as it needs. The cursor keeps its line in k_y and its column in
// n_left + k_x, as without wrap: n_left is the first column of the
// cursor's row and k_x its column on that row. The view row_starts at row e_row
// of line n_est. Rows are laid out only for the lines on the screen, each
// time they are drawn or walked.
#include <algorithm>
#include "editor/text_window.h"
#include "editor/wrap_rows.h"
#include "editor/display_glyph.h"
#include "fonts/builtin_fonts.h"
#include "graphics/graphics.h"

void T_win::lay_out(Q_str *s) { wrap_rows(s->get_char(0), s->get_len(), n_c, row_starts); }

q_ui16 T_win::rows_of(Q_str *s)
{
    lay_out(s);
    return q_ui16(row_starts.size());
}

void T_win::toggle_wrap(Key_pass &kp)
{
    wrap = !wrap;
    e_row = 0;
    e_row_line = n_est;
    if (!wrap) {
        // The column stays; the sideways view shows it from its row's start.
        const q_ui32 col = cur_col();
        n_left = 0;
        k_x = 0;
        cursor_to_col(kp, col);
    }
    kp.flg_ref = 1;
}

void T_win::set_wrap(bool on)
{
    if (on == wrap) return;
    Key_pass kp;
    toggle_wrap(kp);
}

bool T_win::wrap_fit()
{
    bool moved = false;
    fit_down = 0;
    if (e_row_line != n_est) {
        e_row = 0;
        e_row_line = n_est;
    }
    // The cursor on the row that holds its column.
    lay_out(s_tek);
    const q_ui32 col = cur_col();
    const q_ui16 r = wrap_row_of(row_starts, col);
    n_left = row_starts[r];
    k_x = q_si16(std::min<q_ui32>(col - n_left, n_c - 1u));
    const q_ui16 e_rows = rows_of(s_e);
    if (e_row >= e_rows) {
        e_row = q_ui16(e_rows - 1);
        moved = true;
    }
    if (k_y == 0 && r < e_row) {
        e_row = r;
        return true;
    }
    // The cursor's row below the area: the view goes down as many rows.
    int below = cursor_row(r) - (n_st - 1);
    fit_down = moved ? 0 : std::max(below, 0);
    while (below > 0) {
        const int left = rows_of(s_e) - e_row;
        if (below < left) {
            e_row = q_ui16(e_row + below);
            break;
        }
        below -= left;
        s_e = s_e->down;
        ++n_est;
        --k_y;
        e_row = 0;
        moved = true;
    }
    e_row_line = n_est;
    return moved || below > 0;
}

int T_win::cursor_row(q_ui16 r)
{
    if (k_y == 0) return int(r) - e_row;
    int row = rows_of(s_e) - e_row;
    Q_str *s = s_e->down;
    for (int i = 1; i < k_y && s; ++i, s = s->down) row += rows_of(s);
    return row + r;
}

void T_win::wrap_refresh(int first)
{
    Q_str *s = s_e;
    int row = -int(e_row);
    shown_rows.clear();
    for (q_ui16 ns = 0; s && row < n_st; ++ns, s = s->down) {
        const int at = row;
        s_tek = s;
        row = wrap_put(ns, row, first);
        shown_rows.push_back(q_ui16(row - at));
        if (s->is_bottom()) break;
    }
}

int T_win::wrap_put(q_ui16 ns, int row, int first)
{
    lay_out(s_tek);
    const std::vector<q_ui16> rows = row_starts;
    const q_ui16 len = s_tek->get_len();
    const Q_char *ch = s_tek->get_char(0);
    const q_ui8 m = flg_blk ? blk_test(ns, 1) : 0;
    const bool cols = m && flg_blk_type == 1;
    f_8x14.set_scale(mxt, myt);
    for (std::size_t r = 0; r < rows.size(); ++r, ++row) {
        if (row < first || row >= n_st) continue;
        const q_ui16 y = q_ui16(wt.y1 + row * yyt);
        draw_set_col_rgb(m && !cols ? c_f2 : c_f1);
        kvd(wt.x1, y, wt.x2, q_ui16(y + yyt - 1));
        // A continuation row's mark in the left margin.
        draw_set_col_rgb(r ? c_c1 : c_f1);
        draw_line(w.x1 + 1, y + yyt / 4, w.x1 + 1, y + yyt - yyt / 4);
        draw_line(w.x1 + 2, y + yyt / 4, w.x1 + 2, y + yyt - yyt / 4);
        const q_ui16 end = r + 1 < rows.size() ? rows[r + 1] : len;
        q_ui16 x = q_ui16(wt.x1 + xt0);
        for (q_ui16 col = rows[r]; col < end; ++col, x = q_ui16(x + xxt)) {
            const bool in = cols && blk_test(col, 2);
            if (in) {
                draw_set_col_rgb(c_f2);
                kvd(q_ui16(x - xt0), y, q_ui16(x - xt0 + xxt), q_ui16(y + yyt - 1));
            }
            draw_set_col_rgb(in || (m && !cols) ? c_c2 : c_c1);
            f_8x14.set_xy(x, q_ui16(y + yt0));
            f_8x14.put_char(display_glyph(flg_code, q_ui16(ch[col])));
        }
    }
    return row;
}

void T_win::wrap_put_line(q_ui16 ns)
{
    // A line whose rows grew or shrank moves the rows below it.
    if (ns >= shown_rows.size() || rows_of(s_tek) != shown_rows[ns]) {
        Q_str *keep = s_tek;
        wrap_refresh(0);
        s_tek = keep;
        return;
    }
    int row = -int(e_row);
    Q_str *s = s_e;
    for (q_ui16 i = 0; i < ns; ++i, s = s->down) row += shown_rows[i];
    wrap_put(ns, row, 0);
}

bool T_win::wrap_scrolled(int d)
{
    // With a block marked, rows change their highlight as the view moves.
    if (d <= 0 || d >= n_st || flg_blk) return false;
    const q_ui16 top = wt.y1, bottom = q_ui16(wt.y1 + n_st * yyt), kept = q_ui16(top + d * yyt);
    move_image(wt.x1, kept, wt.x2, bottom, 0, q_si16(-d * yyt));
    move_image(w.x1 + 1, kept, w.x1 + 3, bottom, 0, q_si16(-d * yyt));
    const q_ui16 y = q_ui16(bottom - d * yyt);
    draw_set_col_rgb(c_f1);
    kvd(wt.x1, y, wt.x2, wt.y2);
    draw_line(w.x1 + 1, y, w.x1 + 1, w.y2 - 1);
    draw_line(w.x1 + 2, y, w.x1 + 2, w.y2 - 1);
    Q_str *cursor = s_tek;
    wrap_refresh(n_st - d);
    s_tek = cursor;
    return true;
}

void T_win::wrap_cell(bool cursor)
{
    if (wrap_fit()) {
        wrap_refresh(0);
        s_tek = s_e->seek_str(k_y, 1);
    }
    lay_out(s_tek);
    const int row = cursor_row(wrap_row_of(row_starts, n_left));
    if (row < 0 || row >= n_st) return;
    const q_ui16 x = q_ui16(wt.x1 + k_x * xxt), y = q_ui16(wt.y1 + row * yyt);
    const q_ui8 inblock = blk_test(0, 0);
    draw_set_col_rgb(cursor ? c_f5 : inblock ? c_f2 : c_f1);
    kvd(x, y, x + xxt, q_ui16(y + yyt - 1));
    if (cur_line() >= all_s + 2 || cur_col() >= s_tek->get_len()) return;
    f_8x14.set_scale(mxt, myt);
    f_8x14.set_xy(x + xt0, y + yt0);
    draw_set_col_rgb(cursor ? c_c5 : inblock ? c_c2 : c_c1);
    f_8x14.put_char(display_glyph(flg_code, q_ui16(*s_tek->get_char(cur_col()))));
}
