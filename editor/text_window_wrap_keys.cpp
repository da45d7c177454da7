// The cursor keys, clicks, drags and the wheel while lines wrap: they go by
// screen rows, and across the pieces of a long file line.
#include <algorithm>
#include "editor/text_window.h"
#include "platform/message_line.h"
#include "platform/scan_codes.h"

void T_win::wrap_settle(Key_pass &kp)
{
    s_tek = s_e->seek_str(k_y, 1);
    if (wrap_fit() && (kp.flg_ref || !wrap_scrolled(fit_down))) kp.flg_ref = 1;
    if (!kp.flg_ref) light_cur();
}

void T_win::wrap_to_col(q_ui32 col)
{
    n_left = 0;
    k_x = q_si16(std::min<q_ui32>(col, Q_str::len_max));
}

void T_win::wrap_to(Q_str *s, int ln, q_ui32 col)
{
    s_tek = s;
    k_y = q_si16(ln);
    wrap_to_col(col);
}

void T_win::cursor_rows(int d)
{
    Wrap_row w = cursor_wrap_row(cur_col());
    // Up and Down onto a shorter row keep the column they were asked for
    // for the next one.
    const bool going_on = goal.x >= 0 && goal.line == cur_line() && goal.col == cur_col();
    const int x = going_on ? goal.x : k_x;
    for (; d > 0 && row_down(w); --d) {}
    for (; d < 0 && row_up(w); ++d) {}
    cursor_on_row(w, x);
    goal.x = x;
}

void T_win::view_rows(int d)
{
    view_on_a_row();
    if (d > 0) {
        // Down to the last page at most: the bottom sentinel in the last row.
        int rows = rows_of(s_e) - e_row;
        for (Q_str *s = s_e; !s->is_bottom() && rows < d + n_st; s = s->down) rows += rows_of(s->down);
        d = std::min(d, std::max(rows - n_st, 0));
    }
    Wrap_row t{s_e, 0, e_row};
    for (; d > 0 && row_down(t); --d) {}
    for (; d < 0 && row_up(t); ++d) {}
    s_e = t.s;
    n_est = q_ui32(n_est + t.ln);
    k_y = q_si16(k_y - t.ln);
    e_row = t.r;
    e_row_line = n_est;
}

void T_win::wrap_centre()
{
    s_e = s_tek;
    n_est = cur_line();
    k_y = 0;
    e_row = 0;
    e_row_line = n_est;
    wrap_fit();
    view_rows(screen_row(cursor_wrap_row(cur_col())) - n_st / 2);
}

void T_win::place_at_row(q_ui16 row, q_ui16 col)
{
    view_on_a_row();
    Wrap_row w{s_e, 0, e_row};
    for (q_ui16 i = 0; i < row && row_down(w); ++i) {}
    cursor_on_row(w, col);
}

bool T_win::wrap_key(Key_pass &kp, q_ui8 sc, q_ui8 flg_shift, q_ui8 flg_cntrl)
{
    const q_ui32 col = cur_col();
    bool vertical = false;
    switch (sc) {
    case sc_up:
    case sc_down:
        before_move(kp);
        cursor_rows(sc == sc_down ? 1 : -1);
        vertical = true;
        break;
    case sc_left:
    case sc_right: {
        if (flg_cntrl) return false;
        if (sc == sc_right) {
            before_move(kp);
            wrap_to_col(col + 1);
            break;
        }
        // Left from a piece's start goes on in the piece before it.
        Q_str *s = s_tek;
        int ln = k_y;
        q_ui32 c = col;
        while (c == 0 && Wrap_layout::continues(s->up)) {
            s = s->up;
            --ln;
            c = s->get_len();
        }
        if (c == 0) return true;
        before_move(kp);
        wrap_to(s, ln, c - 1);
        break;
    }
    case sc_tab: {
        // A quarter of the area along the line, onto the next row or the
        // one before when the row ends first.
        before_move(kp);
        const Wrap_row w = cursor_wrap_row(q_ui16(col));
        const int x = std::clamp(flg_shift ? k_x - n_c / 4 : k_x + n_c / 4, 0, n_c - 1);
        int lines = 0;
        const Row_place at = step_along(row_start(w), q_ui32(x), lines);
        wrap_to(at.s, w.ln + lines, at.col);
        break;
    }
    case sc_home:
    case sc_end: {
        if (flg_cntrl) return false;
        before_move(kp);
        const Wrap_row w = cursor_wrap_row(q_ui16(col));
        Row_place end;
        const bool more = row_next(w, end);
        const int last = more ? int(along(row_start(w), end.s, end.col)) - 1 : n_c - 1;
        // The row's start or end, then the line's (all its pieces); Home
        // a third time goes to the line's first letter.
        Q_str *s = s_tek;
        int ln = k_y;
        if (sc == sc_end) {
            for (; Wrap_layout::continues(s); s = s->down) ++ln;
            const Row_place line_end{s, s->is_sentinel() ? q_ui16(0) : s->get_len()};
            const int x = std::min<int>(int(along(row_start(w), line_end.s, line_end.col)), last);
            if (k_x != x)
                cursor_on_row(w, x);
            else
                wrap_to(line_end.s, ln, line_end.col);
        } else if (k_x != 0) {
            cursor_on_row(w, 0);
        } else if (w.r != 0 || Wrap_layout::continues(w.s->up)) {
            for (; Wrap_layout::continues(s->up); s = s->up) --ln;
            wrap_to(s, ln, 0);
        } else {
            const q_ui16 len = w.s->is_sentinel() ? 0 : w.s->get_len();
            const Q_char *ch = w.s->get_char(0);
            q_ui16 first = 0;
            while (first < len && q_ui16(ch[first]) <= 32) ++first;
            wrap_to(w.s, w.ln, first);
        }
        break;
    }
    case sc_page_up:
    case sc_page_down: {
        if (flg_blk == 1)
            kp.flg_ref = 1;
        else
            hide_cur();
        const int d = sc == sc_page_down ? 1 : -1;
        if (flg_cntrl) {
            place_at_row(d > 0 ? q_ui16(n_st - 1) : 0, q_ui16(k_x));
            break;
        }
        // A one-row area still pages by one row.
        const int p = std::max(flg_shift ? n_st / 2 : n_st - 1, 1);
        cursor_rows(d * p);
        view_rows(d * p);
        vertical = true;
        kp.flg_ref = 1;
        break;
    }
    default: return false;
    }
    wrap_settle(kp);
    if (vertical) {
        goal.line = cur_line();
        goal.col = cur_col();
    } else {
        goal.x = -1;
    }
    return true;
}

void T_win::wrap_view(int rows)
{
    const q_ui16 col = q_ui16(k_x);
    view_rows(rows);
    // The cursor stays where it was unless the view left it.
    const int row = k_y < 0 ? -1 : screen_row(cursor_wrap_row(cur_col()));
    if (row < 0)
        place_at_row(0, col);
    else if (row >= n_st)
        place_at_row(q_ui16(n_st - 1), col);
    else
        s_tek = s_e->seek_str(k_y, 1);
}

bool T_win::wrap_drag(q_ui16 r1, q_ui16 c2, q_ui16 r2, bool columns)
{
    if (columns) {
        show_message("Column blocks are not marked while lines wrap (F6)");
        return true;
    }
    place_at_row(r1, 0);
    const q_ui32 l1 = cur_line();
    place_at_row(r2, c2);
    const q_ui32 l2 = cur_line();
    const q_ui32 first = std::max<q_ui32>(std::min(l1, l2), 1), last = std::min<q_ui32>(std::max(l1, l2), all_s);
    if (first > last) return false;
    flg_blk = 2;
    flg_blk_type = 0;
    blk_s1 = first;
    blk_s2 = last;
    show_new_view();
    return true;
}
