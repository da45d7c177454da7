// The cursor keys, clicks, drags and the wheel while lines wrap: they go by
// screen rows.
#include <algorithm>
#include "editor/text_window.h"
#include "editor/wrap_rows.h"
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

q_ui16 T_win::row_end(q_ui16 r, bool last_col)
{
    // A row that goes on in the next ends at its last character; the
    // line's last row at the line's end.
    if (r + 1u < row_starts.size()) return q_ui16(row_starts[r + 1] - row_starts[r] - (last_col ? 1 : 0));
    return q_ui16(std::min<int>(s_tek->get_len() - row_starts[r], n_c - 1));
}

bool T_win::cursor_rows(int d)
{
    bool view_moved = false;
    for (; d > 0; --d) {
        lay_out(s_tek);
        const q_ui16 r = wrap_row_of(row_starts, n_left);
        if (r + 1u < row_starts.size()) {
            n_left = row_starts[r + 1];
        } else if (cur_line() < all_s + 1) {
            ++k_y;
            s_tek = s_tek->down;
            n_left = 0;
        } else {
            break;
        }
    }
    for (; d < 0; ++d) {
        lay_out(s_tek);
        const q_ui16 r = wrap_row_of(row_starts, n_left);
        if (r > 0) {
            n_left = row_starts[r - 1];
            continue;
        }
        if (cur_line() == 0) break;
        s_tek = s_tek->up;
        if (k_y > 0) {
            --k_y;
        } else {
            // The view goes up with the cursor: the line's last row on top.
            s_e = s_tek;
            view_moved = true;
            --n_est;
            e_row_line = n_est;
            e_row = q_ui16(rows_of(s_tek) - 1);
        }
        lay_out(s_tek);
        n_left = row_starts.back();
    }
    // The column stays on the screen, within the row.
    lay_out(s_tek);
    const q_ui16 r = wrap_row_of(row_starts, n_left);
    if (r + 1u < row_starts.size()) k_x = std::min<q_si16>(k_x, q_si16(row_end(r, true)));
    return view_moved;
}

void T_win::view_rows(int d)
{
    if (e_row_line != n_est) e_row = 0;
    if (d > 0) {
        // Down to the last page at most: the bottom sentinel in the last row.
        int rows = rows_of(s_e) - e_row;
        for (Q_str *s = s_e; !s->is_bottom() && rows < d + n_st; s = s->down) rows += rows_of(s->down);
        d = std::min(d, std::max(rows - n_st, 0));
    }
    for (; d > 0 && !s_e->is_bottom(); --d) {
        if (e_row + 1 < rows_of(s_e)) {
            ++e_row;
        } else {
            s_e = s_e->down;
            ++n_est;
            --k_y;
            e_row = 0;
        }
    }
    for (; d < 0 && (n_est > 0 || e_row > 0); ++d) {
        if (e_row > 0) {
            --e_row;
        } else {
            s_e = s_e->up;
            --n_est;
            ++k_y;
            e_row = q_ui16(rows_of(s_e) - 1);
        }
    }
    e_row_line = n_est;
}

void T_win::place_at_row(q_ui16 row, q_ui16 col)
{
    Q_str *s = s_e;
    q_ui16 ln = 0, r = e_row;
    for (q_ui16 i = 0; i < row; ++i) {
        if (r + 1 < rows_of(s)) {
            ++r;
        } else if (!s->is_bottom()) {
            s = s->down;
            ++ln;
            r = 0;
        }
    }
    k_y = q_si16(ln);
    s_tek = s;
    lay_out(s);
    n_left = row_starts[r];
    k_x = q_si16(std::min(col, row_end(r, true)));
    if (r + 1u == row_starts.size()) k_x = q_si16(std::min<int>(col, n_c - 1));
}

bool T_win::wrap_key(Key_pass &kp, q_ui8 sc, q_ui8 flg_shift, q_ui8 flg_cntrl)
{
    const q_ui32 col = cur_col();
    switch (sc) {
    case sc_up:
    case sc_down:
        before_move(kp);
        if (cursor_rows(sc == sc_down ? 1 : -1)) kp.flg_ref = 1;
        break;
    case sc_left:
    case sc_right:
        if (flg_cntrl) return false;
        if (sc == sc_left && col == 0) return true;
        before_move(kp);
        wrap_to_col(sc == sc_left ? col - 1 : col + 1);
        break;
    case sc_home:
    case sc_end: {
        if (flg_cntrl) return false;
        before_move(kp);
        lay_out(s_tek);
        const q_ui16 r = wrap_row_of(row_starts, n_left), end = row_end(r, true);
        const q_ui16 len = s_tek->is_sentinel() ? 0 : s_tek->get_len();
        // The row's start or end, then the line's; Home a third time goes
        // to the line's first letter.
        if (sc == sc_end) {
            if (k_x != end)
                k_x = q_si16(end);
            else
                wrap_to_col(len);
        } else if (k_x != 0) {
            k_x = 0;
        } else if (n_left != 0) {
            wrap_to_col(0);
        } else {
            const Q_char *ch = s_tek->get_char(0);
            q_ui16 first = 0;
            while (first < len && q_ui16(ch[first]) <= 32) ++first;
            wrap_to_col(first);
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
        kp.flg_ref = 1;
        break;
    }
    default: return false;
    }
    wrap_settle(kp);
    return true;
}

void T_win::wrap_view(int rows)
{
    lay_out(s_tek);
    const q_ui16 col = q_ui16(k_x);
    view_rows(rows);
    // The cursor stays where it was unless the view left it.
    const int row = k_y < 0 ? -1 : cursor_row(wrap_row_of(row_starts, n_left));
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
