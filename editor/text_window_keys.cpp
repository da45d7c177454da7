// The key dispatcher of the text window, typing, cursor keys and the mouse.
#include <algorithm>
#include <cstdint>
#include "editor/text_window.h"
#include "platform/call_trace.h"
#include "platform/code_tables.h"
#include "platform/file_dialog.h"
#include "platform/scan_codes.h"
#include "platform/unicode_pages.h"

void T_win::in_upr_chr(q_ui8 sc, q_ui8 flg_shift, q_ui8 flg_cntrl, q_ui8 flg_alt)
{
    Call_trace tr("void T_win::in_upr_chr(q_ui8 sc,q_ui8 flg_shift,q_ui8 flg_cntrl,q_ui8 flg_alt)");
    Edit_pass ep(*this, !is_word_erase(sc, flg_cntrl, flg_alt));
    Key_pass kp;
    if (!key_command(kp, sc, flg_shift, flg_cntrl, flg_alt)) return;
    if (!key_chord(kp, sc, flg_shift, flg_cntrl, flg_alt)) return;
    closing(kp);
}

bool T_win::key_command(Key_pass &kp, q_ui8 sc, q_ui8 flg_shift, q_ui8 flg_cntrl, q_ui8 flg_alt)
{
    if (wrap && !flg_alt && wrap_key(kp, sc, flg_shift, flg_cntrl)) return true;
    switch (sc) {
    case sc_f6:
        if (!flg_shift && !flg_cntrl && !flg_alt) toggle_wrap(kp);
        return true;
    case sc_tab:
        before_move(kp);
        k_x = q_si16(std::clamp(flg_shift ? k_x - n_c / 4 : k_x + n_c / 4, 0, n_c - 1));
        light_cur();
        return true;
    case sc_enter: key_enter(kp); return true;
    case sc_f2: return key_save(flg_shift, flg_cntrl, flg_alt);
    case sc_f3: return key_load(kp, flg_shift, flg_cntrl, flg_alt);
    case sc_f7: return key_mark(kp, flg_shift);
    case sc_f9: return key_blk_copy(kp, flg_cntrl);
    case sc_f10: return key_blk_move(kp, flg_shift, flg_cntrl);
    case sc_home: key_home(kp, flg_cntrl); return true;
    case sc_end: key_end(kp, flg_cntrl); return true;
    case sc_page_up:
    case sc_page_down: key_page(kp, sc, flg_shift, flg_cntrl); return true;
    case sc_left:
    case sc_right:
        if (flg_cntrl && !flg_alt) {
            word_move(kp, sc == sc_right);
            return true;
        }
        [[fallthrough]];
    case sc_up:
    case sc_down:
        before_move(kp);
        if (sc == sc_up) --k_y;
        if (sc == sc_down) ++k_y;
        if (sc == sc_left) --k_x;
        if (sc == sc_right) ++k_x;
        settle(kp);
        return true;
    case sc_f11: return copy_to(Clip_target::clipboard);
    case sc_f12: paste_from(kp, Clip_target::clipboard); return true;
    default: return true;
    }
}

bool T_win::key_chord(Key_pass &kp, q_ui8 sc, q_ui8 flg_shift, q_ui8 flg_cntrl, q_ui8 flg_alt)
{
    // Undo and redo go by the Shift key itself: Caps Lock turns neither
    // into the other.
    if (sc == sc_z && flg_cntrl && !flg_alt) {
        undo_step(kp, flg_shift_key != 0);
        return true;
    }
    // Caps Lock may have turned Shift on: these two go by Ctrl alone.
    if (flg_cntrl && !flg_alt && sc == sc_5) return toggle_utf8(kp);
    if (flg_cntrl && !flg_alt && sc == sc_0) return guess_code(kp);
    // The keys added since take the Shift key itself.
    if (flg_cntrl && !flg_alt && sc == sc_s) return key_save(flg_shift, 0, 0);
    if (is_word_erase(sc, flg_cntrl, flg_alt)) return word_erase(kp, sc == sc_delete);
    if (flg_cntrl && !flg_shift && !flg_alt) {
        if (sc >= sc_1 && sc <= sc_4) return convert(kp, q_ui8(sc - sc_1));
        if (sc == sc_y) return key_ctrl_y(kp);
        if (sc == sc_a) return mark_all(kp);
        if (sc == sc_x) return cut_block(kp);
        if (sc == sc_c) in_upr_chr(sc_f11, 0, 0, 0);
        if (sc == sc_v) in_upr_chr(sc_f12, 0, 0, 0);
    }
    if (flg_alt && !flg_shift && !flg_cntrl) {
        // Alt+Q leaves only once the text is safely written.
        if (sc == sc_q && save_text()) q_exit();
        if (sc == sc_z || sc == sc_x) {
            drop_journal();  // leaving without saving: the changes are given up
            q_exit();
        }
        if (sc == sc_d) count_words();
    }
    return true;
}

// Must run before k_x or k_y change: while a block is being marked (flg_blk is 1) closing() needs
// the old cell to know which rows to draw again.
void T_win::before_move(Key_pass &kp)
{
    hide_cur();
    if (flg_blk == 1) {
        kp.flg_bl = 1;
        kp.k_y_old = k_y;
        kp.k_x_old = k_x;
    }
}

// Brings a cursor that has left the area back to its edge and scrolls the view by one instead.
// With 25 rows, k_y = 25 becomes 24 and n_est grows by one.
void T_win::settle(Key_pass &kp)
{
    int moved = 0;  // rows the view went down the text
    if (k_y < 0) {
        k_y = 0;
        if (n_est > 0) {
            --n_est;
            s_e = s_e->seek_str(-1, 1);
            moved = -1;
        }
    } else if (k_y >= n_st) {
        k_y = q_si16(n_st - 1);
        // The view may go down until the bottom sentinel, line all_s + 1, is its top row.
        if (n_est < all_s + 1) {
            ++n_est;
            s_e = s_e->seek_str(1, 1);
            moved = 1;
        }
    }
    if (k_x < 0) {
        k_x = 0;
        if (n_left > 0) {
            --n_left;
            kp.flg_ref = 1;
        }
    } else if (k_x >= n_c) {
        k_x = q_si16(n_c - 1);
        ++n_left;
        kp.flg_ref = 1;
    }
    // Taken from s_e only now, after s_e has followed n_est.
    s_tek = s_e->seek_str(k_y, 1);
    // Moving the drawn rows is tried only when nothing else calls for a full redraw; a sideways
    // scroll changes every row, and scroll_rows() may also fail.
    if (moved && (kp.flg_ref || !scroll_rows(moved))) kp.flg_ref = 1;
    if (!kp.flg_ref) light_cur();
}

// Repeated presses go in stages: to the left edge of the view, then to column 0 of the line, then
// to its first character above a space. The next press returns to column 0.
void T_win::key_home(Key_pass &kp, q_ui8 flg_cntrl)
{
    before_move(kp);
    if (flg_cntrl) {
        n_est = 0;
        n_left = 0;
        // Row 0 shows the top sentinel here, so the cursor goes to row 1, the first text line.
        k_y = 1;
        k_x = 0;
        set_view();
        kp.flg_ref = 1;
        return;
    }
    if (k_x != 0) {
        k_x = 0;
    } else if (n_left != 0) {
        n_left = 0;
        kp.flg_ref = 1;
    } else {
        q_ui16 len = s_tek->get_len(), first = 0;
        const Q_char *ch = s_tek->get_char(0);
        while (first < len && q_ui16(ch[first]) <= 32) ++first;
        // An indent wider than the area leaves the cursor at column 0 rather than outside the
        // view.
        k_x = first < n_c ? q_si16(first) : 0;
    }
    if (!kp.flg_ref) light_cur();
}

void T_win::key_end(Key_pass &kp, q_ui8 flg_cntrl)
{
    before_move(kp);
    if (flg_cntrl) {
        // The old top line and its number are kept before n_est changes, so that set_view() gets a
        // matching pair to start from.
        Q_str *view = s_e;
        q_ui32 was = n_est;
        if (all_s + 2 > n_st) {
            n_est = all_s + 2 - n_st;
            k_y = q_si16(n_st - 2);
        } else {
            n_est = 0;
            k_y = q_si16(all_s);
        }
        n_left = 0;
        k_x = 0;
        kp.flg_ref = 1;
        set_view(view, was);
        return;
    }
    // The first press only goes to the last column of the view; a press from there looks for the
    // end of the line.
    if (k_x < n_c - 1) {
        k_x = q_si16(n_c - 1);
    } else {
        int len = s_tek->get_len();
        if (k_x + n_left < len) {
            // Keeps the cursor on the last column and slides the text under it: with k_x = 79 and
            // a length of 200, n_left becomes 121 and the cursor stands just after the last
            // character.
            n_left = q_ui16(len - k_x);
            kp.flg_ref = 1;
        } else {
            // The line ends left of the view, so the view moves back to show its last character. A
            // length of 10 gives n_left = 9 and k_x = 1; an empty line gives 0 for both.
            if (n_left > len) {
                n_left = q_ui16(std::max(len - 1, 0));
                kp.flg_ref = 1;
            }
            k_x = q_si16(len - n_left);
        }
    }
    if (!kp.flg_ref) light_cur();
}

// With Ctrl the cursor goes to the first or last text row and the view stays. Otherwise the view
// moves and the cursor keeps its row; a full page of 25 rows moves 24 lines, so one line of the
// old page remains in sight.
void T_win::key_page(Key_pass &kp, q_ui8 sc, q_ui8 flg_shift, q_ui8 flg_cntrl)
{
    if (flg_cntrl) {
        if (flg_blk == 1)
            kp.flg_ref = 1;
        else
            hide_cur();
        int row;
        if (sc == sc_page_up)
            row = n_est == 0 ? 1 : 0;
        else
            row = n_st + n_est >= all_s ? int(all_s) - int(n_est) : n_st - 1;
        // The last text line may lie just below the view, or the bottom
        // sentinel above it: the cursor still stays inside the area.
        k_y = q_si16(std::clamp(row, 0, n_st - 1));
        set_view(s_e, n_est);
        if (flg_blk != 1) light_cur();
        return;
    }
    // A one-row area still pages by one line.
    q_ui32 p = std::max<q_ui32>(flg_shift ? n_st / 2 : n_st, 1);
    Q_str *view = s_e;
    q_ui32 was = n_est;
    if (sc == sc_page_up)
        n_est = n_est < p ? 0 : n_est - p + 1;
    else if (n_st + n_est + p < all_s)
        n_est = n_est + p - 1;
    else if (all_s + 2 > n_st)
        n_est = all_s + 2 - n_st;
    else
        n_est = 0;
    kp.flg_ref = 1;
    set_view(view, was);
}

void T_win::key_enter(Key_pass &kp)
{
    if (cur_line() > all_s + 1) return;
    // The line splits in two; on a sentinel a new empty line appears.
    bool real = !s_tek->is_sentinel();
    q_ui32 ln = real ? cur_line() : below_cursor();
    if (real) hist.keep(ln, 1, s_tek);
    Q_str *old = s_tek;
    const q_ui16 row = q_ui16(k_y), col = q_ui16(cur_col()), left = n_left;
    s_tek = s_tek->split(col);
    if (real)
        hist.now(s_tek != old ? 2 : 1);
    else if (s_tek != old)
        hist.inserted(ln, 1);
    ++all_s;
    ++k_y;
    k_x = 0;
    n_left = 0;
    if (cur_line() == all_s + 1) {
        --k_y;
        if (k_y == 0) s_e = s_tek;
    }
    if (k_y >= n_st) {
        k_y = q_si16(n_st - 1);
        ++n_est;
        s_e = s_e->seek_str(1, 1);
    }
    // Where the view stays as it was, only the rows below the cut move.
    if (!real || s_tek == old || left || k_y != row + 1 || !split_rows(row, col)) kp.flg_ref = 1;
}

bool T_win::key_ctrl_y(Key_pass &kp)
{
    if (cur_line() == 0 || cur_line() >= all_s + 1) return false;
    // take() cuts the line out of the text, so s_tek, and s_e if it was the top row, must not be
    // used again until set_view() has run.
    all_s -= hist.take(cur_line(), 1, s_tek);
    kp.flg_ref = 1;
    set_view();
    return true;
}

void T_win::key_click(Key_pass &kp, q_ui16 col, q_ui16 row)
{
    hide_cur();
    if (flg_blk == 1) kp.flg_ref = 1;
    if (wrap) {
        place_at_row(row, col);
        wrap_settle(kp);
        return;
    }
    // Below the text the cursor goes to the bottom sentinel, where what is
    // typed starts a new last line.
    if (n_est + row > all_s + 1) row = q_ui16(all_s + 1 - n_est);
    k_x = q_si16(col);
    k_y = q_si16(row);
    // A click on an edge cell scrolls one step towards that edge.
    if (k_x == 0)
        k_x = -1;
    else if (k_x >= n_c - 1)
        ++k_x;
    if (k_y == 0)
        k_y = -1;
    else if (k_y >= n_st - 1)
        ++k_y;
    settle(kp);
}

void T_win::closing(Key_pass &kp)
{
    // Off the text lines the block being marked still ends at the cursor's
    // line and column: the rows it reaches are redrawn whole.
    if (kp.flg_bl && (cur_line() == 0 || cur_line() > all_s)) {
        kp.flg_bl = 0;
        kp.flg_ref = 1;
    }
    if (kp.flg_bl && !kp.flg_ref && flg_blk == 1) {
        if (kp.k_y_old != k_y) {
            if (cur_line() >= blk_s1 || k_y > kp.k_y_old) {
                s_tek = s_e->seek_str(kp.k_y_old, 1);
                put_str(q_ui16(kp.k_y_old), 0, 1);
            }
            s_tek = s_e->seek_str(k_y, 1);
            put_str(q_ui16(k_y), 0, 1);
            light_cur();
        }
        if (kp.k_x_old != k_x && flg_blk_type == 1) {
            s_tek = s_e;
            for (q_ui16 ns = 0; ns < n_st; ++ns, s_tek = s_tek->seek_str(1, 1))
                if (blk_test(ns, 1)) put_str(ns, 0, 1);
            s_tek = s_e->seek_str(k_y, 1);
            light_cur();
        }
    }
    if (kp.flg_ref) {
        refresh_str();
        light_cur();
    }
    view_pos();
    view_str();
    view_all();
}

void T_win::in_chr(q_ui8 sc, q_ui8 c)
{
    Call_trace tr("void T_win::in_chr(q_ui8 sc,q_ui8 c)");
    if (sc != sc_delete && sc != sc_backspace) {
        if (flg_lang == 1) c = Q_code::eng_to_rus(c);
        q_ui8 stored[3];
        const q_ui16 n = to_stored(&c, 1, stored);
        if (!typing_begins()) return;
        insert_stored(cur_col(), stored, n);
        typing_ends();
        return;
    }
    q_ui32 ln = cur_line();
    if (ln == 0 || ln >= all_s + 1) return;
    edit_begin();
    q_ui16 col = cur_col(), len = s_tek->get_len();
    if (sc == sc_delete)
        delete_at(col, len);
    else
        backspace(col);
    column_marking_follows();
    view_pos();
    view_str();
    view_all();
    edit_end();
}

void T_win::in_unicode(char32_t u)
{
    Call_trace tr("void T_win::in_unicode(char32_t u)");
    if (form.utf8 && form.raw) {
        // Kept as UTF-8 bytes: the character goes in as its own, as a paste does.
        const std::string b = utf8_of_char(u);
        if (!typing_begins()) return;
        insert_stored(cur_col(), reinterpret_cast<const q_ui8 *>(b.data()), q_ui16(b.size()));
        typing_ends();
        return;
    }
    q_ui8 b = page_byte(flg_code, u);
    // A UTF-8 text moves to a page that holds the character and the rest.
    const int page = b || !form.utf8 ? -1 : page_holding_with(pages_holding(u));
    if (!b && page < 0) {
        page_lacks(u);
        return;
    }
    if (!typing_begins()) return;
    if (page >= 0) {
        move_to_page(q_ui8(page));
        b = page_byte(flg_code, u);
    }
    insert_stored(cur_col(), &b, 1);
    typing_ends();
}

void T_win::column_marking_follows()
{
    // A column block being marked ends at the cursor's column: its other
    // rows follow the cursor.
    if (flg_blk == 1 && flg_blk_type == 1) {
        refresh_str();
        light_cur();
    }
}

bool T_win::typing_begins()
{
    q_ui32 ln = cur_line();
    if (ln > all_s + 1) return false;
    edit_begin();
    if (ln == 0 || ln == all_s + 1) {
        // Nothing typed is dropped: a sentinel first gets a line of its
        // own, as Enter makes it, and the character goes into that.
        Key_pass kp;
        key_enter(kp);
        refresh_str();
    }
    return true;
}

void T_win::typing_ends()
{
    column_marking_follows();
    view_pos();
    view_str();
    view_all();
    edit_end();
}

void T_win::delete_at(q_ui16 col, q_ui16 len)
{
    q_ui32 ln = cur_line();
    if (col < len) {
        const q_ui32 before = hist.edits();
        hist.keep_run(Undo_history::run_erase, ln, s_tek);
        s_tek->del_c(col, 1);
        layout.changed(s_tek, before, hist.edits());
        put_str(q_ui16(k_y), q_ui16(k_x), 1);
        light_cur();
        return;
    }
    if (ln == all_s && col == 0) {
        hist.take(ln, 1, s_tek);
    } else if (ln < all_s) {
        // Pad the line to the cursor so the next line joins there.
        static const q_ui8 space = ' ';
        hist.keep(ln, 2, s_tek);
        Q_str *padded = s_tek->ins_c(col, const_cast<q_pui8>(&space), 0, 1);
        if (!padded) return;
        s_tek = padded;
        s_tek->del_c(col, 1);
        Q_str *joined = s_tek->append();
        if (!joined) {
            set_view();
            return;
        }
        s_tek = joined;
        hist.now(1);
    } else {
        return;
    }
    if (all_s) --all_s;
    n_est = std::min(n_est, all_s);
    set_view();
    refresh_str();
    light_cur();
}

void T_win::backspace(q_ui16 col)
{
    if (col == 0) {
        if (wrap) back_across_pieces();
        return;
    }
    const q_ui32 before = hist.edits();
    hist.keep_run(Undo_history::run_erase, cur_line(), s_tek);
    bool scrolled = k_x == 0;
    if (scrolled)
        --n_left;
    else
        --k_x;
    s_tek->del_c(cur_col(), 1);
    layout.changed(s_tek, before, hist.edits());
    if (scrolled)
        refresh_str();
    else
        put_str(q_ui16(k_y), q_ui16(k_x), 1);
    light_cur();
}

void T_win::back_across_pieces()
{
    // The file line goes on from the piece before: its last character goes.
    Q_str *s = s_tek;
    q_ui32 ln = cur_line();
    do {
        if (!Wrap_layout::continues(s->up)) return;
        s = s->up;
        --ln;
    } while (s->get_len() == 0);
    const q_ui32 before = hist.edits();
    hist.keep_run(Undo_history::run_erase, ln, s);
    s->del_c(q_ui16(s->get_len() - 1), 1);
    layout.changed(s, before, hist.edits());
    put_str(q_ui16(k_y), 0, 1);
    light_cur();
}

void T_win::insert_stored(q_ui16 col, const q_ui8 *stored, q_ui16 n)
{
    const q_ui32 before = hist.edits();
    hist.keep_run(Undo_history::run_typing, cur_line(), s_tek);
    Q_str *grown = s_tek->ins_c(col, stored, 0, n);
    if (!grown) return;
    s_tek = grown;
    // Typing moves the rows of its line and of the pieces after it only.
    layout.changed(s_tek, before, hist.edits());
    if (k_y == 0) s_e = s_tek;
    put_str(q_ui16(k_y), q_ui16(k_x), 1);
    k_x = q_si16(k_x + n);
    if (wrap) {
        if (wrap_fit()) refresh_str();
    } else if (k_x >= n_c) {
        n_left = q_ui16(n_left + k_x - (n_c - 1));
        k_x = q_si16(n_c - 1);
        refresh_str();
    }
    light_cur();
}

void T_win::scroll_view(int rows, int cols)
{
    Call_trace tr("void T_win::scroll_view(int rows,int cols)");
    hist.end_run();
    if (wrap) {
        hide_cur();
        wrap_view(rows);
        show_new_view();
        return;
    }
    const q_ui32 line = cur_line(), col = cur_col();
    // Down to the last page, as Page Down goes; a view already further
    // down (the arrows take it there) is not pulled back.
    const std::int64_t last = std::max<std::int64_t>(std::int64_t(all_s) + 2 - n_st, 0);
    const std::int64_t top = std::clamp<std::int64_t>(std::int64_t(n_est) + rows, 0,
                                                      std::max<std::int64_t>(last, n_est));
    const std::int64_t left = std::clamp<std::int64_t>(std::int64_t(n_left) + cols, 0, 0xFFFF - n_c);
    if (top == std::int64_t(n_est) && left == n_left) return;
    n_est = q_ui32(top);
    n_left = q_ui16(left);
    k_y = q_si16(std::clamp<std::int64_t>(std::int64_t(line) - top, 0, n_st - 1));
    k_x = q_si16(std::clamp<std::int64_t>(std::int64_t(col) - left, 0, n_c - 1));
    show_new_view();
}

bool T_win::in_drag(q_ui16 x1, q_ui16 y1, q_ui16 x2, q_ui16 y2, bool columns)
{
    Call_trace tr("bool T_win::in_drag(q_ui16 x1,q_ui16 y1,q_ui16 x2,q_ui16 y2,bool columns)");
    if (!wt.in(x1, y1) || !wt.in(x2, y2)) return false;
    hist.end_run();
    const q_ui16 c1 = std::min<q_ui16>((x1 - wt.x1) / xxt, n_c - 1),
                 r1 = std::min<q_ui16>((y1 - wt.y1) / yyt, n_st - 1);
    const q_ui16 c2 = std::min<q_ui16>((x2 - wt.x1) / xxt, n_c - 1),
                 r2 = std::min<q_ui16>((y2 - wt.y1) / yyt, n_st - 1);
    if (c1 == c2 && r1 == r2) return false;
    if (wrap) return wrap_drag(r1, c2, r2, columns);
    // Only text lines belong to a block: the sentinels and the rows below
    // the text are cut off.
    const q_ui32 first = std::max<q_ui32>(n_est + std::min(r1, r2), 1);
    const q_ui32 last = std::min<q_ui32>(n_est + std::max(r1, r2), all_s);
    if (first > last) return false;
    flg_blk = 2;
    flg_blk_type = columns ? 1 : 0;
    blk_s1 = first;
    blk_s2 = last;
    blk_c1 = q_ui16(n_left + std::min(c1, c2));
    blk_c2 = q_ui16(n_left + std::max(c1, c2));
    k_x = q_si16(c2);
    k_y = q_si16(r2);
    show_new_view();
    return true;
}

void T_win::paste_selection()
{
    Call_trace tr("void T_win::paste_selection(void)");
    Edit_pass ep(*this);
    Key_pass kp;
    paste_from(kp, Clip_target::primary);
    closing(kp);
}

void T_win::in_mouse(q_ui16 mx, q_ui16 my, q_ui16)
{
    Call_trace tr("void T_win::in_mouse(q_ui16 mx,q_ui16 my,q_ui16 k)");
    if (!wt.in(mx, my)) return;
    hist.end_run();
    // The cell goes on whole: a wide window has more than 255 columns.
    Key_pass kp;
    key_click(kp, q_ui16((mx - wt.x1) / xxt), q_ui16((my - wt.y1) / yyt));
    closing(kp);
}
