// Undo and redo in the text window, and the saved state.
#include "editor/text_window.h"
#include "platform/call_trace.h"

Edit_state T_win::state() const
{
    return {n_est, all_s, n_left, k_x, k_y, flg_blk, flg_blk_type, flg_code, blk_s1, blk_s2, blk_c1, blk_c2, form};
}

void T_win::restore(const Undo_result &r)
{
    const Edit_state &s = r.state;
    n_est = s.n_est;
    all_s = s.all_s;
    n_left = s.n_left;
    k_x = s.k_x;
    k_y = s.k_y;
    flg_blk = s.flg_blk;
    flg_blk_type = s.flg_blk_type;
    blk_s1 = s.blk_s1;
    blk_s2 = s.blk_s2;
    blk_c1 = s.blk_c1;
    blk_c2 = s.blk_c2;
    // The page and the form the step's bytes were made in: a guess
    // (Ctrl+0) or a click on the page button since changed no byte, so
    // the bytes read right only in the page they had then.
    flg_code = s.flg_code;
    const bool form_changed = form.utf8 != s.form.utf8;
    form = s.form;
    if (form_changed) view_name();
    // The window may have shrunk since: the cursor stays inside it.
    if (k_y >= n_st) {
        n_est += q_ui32(k_y - (n_st - 1));
        k_y = q_si16(n_st - 1);
    }
    if (k_x >= n_c) {
        n_left = q_ui16(n_left + (k_x - (n_c - 1)));
        k_x = q_si16(n_c - 1);
    }
    set_view();
}

void T_win::undo_step(Key_pass &kp, bool redo_it)
{
    hist.end_run();
    if (!(redo_it ? hist.redo_steps() : hist.undo_steps())) return;
    hide_cur();
    const Edit_state was = state();
    Undo_result r;
    if (redo_it)
        hist.redo(r);
    else
        hist.undo(r);
    restore(r);
    // A change away from the view it was made in (a block deleted from
    // afar) is brought into view: the cursor goes to its first line.
    if (r.to < n_est || r.from >= n_est + n_st) {
        n_est = r.from > n_st / 2u ? r.from - n_st / 2u : 0;
        k_y = q_si16(r.from - n_est);
        set_view();
    }
    // A change inside one line with the same view and marks redraws that
    // row alone; anything else the whole area. A block being marked ends
    // at the cursor, so there the cursor's cell is one of its marks.
    const bool same_marks = was.flg_blk == flg_blk && was.flg_blk_type == flg_blk_type && was.blk_s1 == blk_s1 &&
                            was.blk_s2 == blk_s2 && was.blk_c1 == blk_c1 && was.blk_c2 == blk_c2 &&
                            (flg_blk != 1 || (was.k_x == k_x && was.k_y == k_y));
    bool same_view = was.n_est == n_est && was.n_left == n_left && was.all_s == all_s && same_marks &&
                     was.flg_code == flg_code;
    if (same_view && r.one_line && r.line >= n_est && r.line < n_est + n_st) {
        Q_str *cur = s_tek;
        s_tek = s_e->seek_str(q_si32(r.line - n_est), 1);
        put_str(q_ui16(r.line - n_est), 0, 1);
        s_tek = cur;
        light_cur();
    } else {
        kp.flg_ref = 1;
    }
}

void T_win::run_undo(bool redo_it)
{
    Edit_pass ep(*this);
    Key_pass kp;
    undo_step(kp, redo_it);
    closing(kp);
}

void T_win::undo()
{
    Call_trace tr("void T_win::undo(void)");
    run_undo(false);
}

void T_win::redo()
{
    Call_trace tr("void T_win::redo(void)");
    run_undo(true);
}

void T_win::end_typing_run() { hist.end_run(); }

void T_win::edit_begin() { hist.entry(state()); }

void T_win::edit_end()
{
    hist.close(state());
    if (hist.command_lines() >= journal_at_once_lines) journal_due = true;
    if (q_ui8(hist.changed()) != flg_mark) view_name();
}

q_ui32 T_win::below_cursor() const { return s_tek->is_bottom() ? all_s + 1 : cur_line() + 1; }
