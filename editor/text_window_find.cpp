// Find and replace in the text window: a match becomes a one-row column
// block with the cursor on its first character.
#include <algorithm>
#include "editor/text_search.h"
#include "editor/text_window.h"
#include "platform/call_trace.h"
#include "platform/diagnostics.h"

namespace {
// Before: a position that comes earlier in the text.
bool before(q_ui32 line_a, q_ui32 col_a, q_ui32 line_b, q_ui32 col_b)
{
    return line_a < line_b || (line_a == line_b && col_a < col_b);
}
}  // namespace

Text_search T_win::searcher(const Find_request &rq)
{
    q_ui8 stored[3 * find_max];
    const q_ui16 n = to_stored(rq.pattern, rq.n < find_max ? rq.n : find_max, stored);
    return Text_search(stored, n, flg_code, rq.exact);
}

Text_pos T_win::cursor_pos()
{
    Text_pos p;
    if (cur_line() <= all_s) {
        p.s = s_tek;
        p.line = cur_line();
        p.col = cur_col();
    }
    return p;
}

T_win::Find_result T_win::find(const Find_request &rq, bool backwards)
{
    Call_trace tr("q_ui8 T_win::find(Find_request &rq,q_ui8 backwards)");
    hist.end_run();  // typing after a find is a step of its own
    const Text_search s = searcher(rq);
    if (s.empty()) return Find_result::empty;
    return shown(s, backwards ? s.backward(str_top, cursor_pos()) : s.forward(str_top, cursor_pos(), false));
}

T_win::Find_result T_win::find_first(const Find_request &rq)
{
    const Text_search s = searcher(rq);
    if (s.empty()) return Find_result::empty;
    return shown(s, s.forward(str_top, cursor_pos(), true));
}

T_win::Find_result T_win::shown(const Text_search &s, const Text_match &m)
{
    if (!m.found) return Find_result::not_found;
    show_match(m, s.size());
    return m.wrapped ? Find_result::wrapped : Find_result::found;
}

void T_win::show_match(const Text_match &m, q_ui16 n)
{
    const q_ui32 line = m.first.line;
    const q_ui16 col = m.first.col;
    hide_cur();
    if (line < n_est || line >= n_est + n_st) {
        // Out of view: the line goes to the middle row, as Alt+F8 puts it.
        const q_ui32 half = n_st / 2;
        n_est = line > half ? line - half : 0;
    }
    k_y = q_si16(line - n_est);
    if (col < n_left || col + n > n_left + n_c) n_left = col + n <= n_c ? 0 : q_ui16(col - n_c / 4);
    k_x = q_si16(col - n_left);
    s_tek = m.first.s;
    s_e = s_tek->seek_str(-k_y, 1);
    if (wrap) {
        // The lines above may take more rows than the area has.
        view_on_a_row();
        const int row = screen_row(cursor_wrap_row(col));
        if (row < 0 || row >= n_st) wrap_centre();
    }
    if (m.last.line == line) {
        flg_blk = 2;
        flg_blk_type = 1;
        blk_s1 = blk_s2 = line;
        blk_c1 = col;
        blk_c2 = m.last.col;
    } else {
        // A column block cannot hold both ends of a match across a piece cut.
        unmark();
    }
    refresh_str();
    light_cur();
    view_pos();
    view_str();
    view_all();
}

q_ui16 T_win::cursor_y()
{
    const int row = wrap ? std::max(screen_row(cursor_wrap_row(cur_col())), 0) : k_y;
    return q_ui16(wt.y1 + row * yyt);
}

T_win::Replacement T_win::replacement(const q_ui8 *with, q_ui16 n)
{
    Replacement r;
    r.n = to_stored(with, n < find_max ? n : find_max, r.stored);
    return r;
}

Q_str *T_win::replace_match(const Text_match &m, const Replacement &with, bool warn, bool &done)
{
    static const char p_name[] =
        "Q_str *T_win::replace_match(Text_match &m,q_ui8 *with,q_ui16 n,q_ui8 warn,q_ui8 &done)";
    Call_trace tr(p_name);
    Q_str *const was = m.first.s, *s = was;
    const bool one_line = m.last.s == was;
    // What the first line holds afterwards: its text before the match, the
    // text after it when the match ends there, and the replacement.
    const q_ui32 tail = one_line ? s->len - m.last.col - 1u : 0u;
    const q_ui16 k = with.n;
    done = q_ui32(m.first.col) + tail + k <= Q_str::len_max;
    if (!done) {
        if (warn) qwarning(p_name, "Line too long", "", "", "", 0, 0);
        return s;
    }
    // A match on one line: the history takes the line, the text a copy.
    if (one_line ? !hist.keep_line(m.first.line, s)
                 : !hist.keep(m.first.line, m.last.line - m.first.line + 1, s)) {
        done = false;  // refused: the run ends here
        return s;
    }
    if (one_line) {
        s->del_c(m.first.col, q_ui16(m.last.col - m.first.col + 1));
    } else {
        // The match's end goes from the later pieces, its start from the
        // first one; the pieces stay as they are.
        for (Q_str *p = s->down; p != m.last.s; p = p->down) p->del_c(0, p->len);
        m.last.s->del_c(0, q_ui16(m.last.col + 1));
        s->del_c(m.first.col, q_ui16(s->len - m.first.col));
    }
    Q_str *grown = k ? s->ins_c(m.first.col, with.stored, 0, k) : s;
    if (s_tek == was || s_tek == s) s_tek = grown;
    if (s_e == was || s_e == s) s_e = grown;
    return grown;
}

q_ui32 T_win::replaced(const Text_match &m, const Replacement &with, q_ui16 size)
{
    ++run.count;
    // A change before the run's end on its own line moves that end.
    if (run.wrapped && m.first.line == run.stop_line) run.stop_col += q_ui32(with.n) - size;
    // The search goes on after the stored replacement (several bytes a
    // letter in a text kept as UTF-8): never inside it.
    return m.first.col + q_ui32(with.n);
}

bool T_win::run_next(const Text_search &ts, Q_str *s, q_ui32 line, q_ui32 col)
{
    Text_pos from;
    from.s = s;
    from.line = line;
    from.col = q_ui16(col < Q_str::len_max ? col : Q_str::len_max);
    Text_match m = ts.forward(str_top, from, true);
    if (!m.found || (run.wrapped && m.wrapped)) return false;
    if (m.wrapped) run.wrapped = true;
    if (run.wrapped && !before(m.first.line, m.first.col, run.stop_line, run.stop_col)) return false;
    run.m = m;
    return true;
}

T_win::Find_result T_win::replace_first(const Find_request &rq)
{
    Call_trace tr("q_ui8 T_win::replace_first(Find_request &rq)");
    hist.end_run();
    run = Replace_run();
    run.search = searcher(rq);
    const Text_search &ts = run.search;
    if (ts.empty()) return Find_result::empty;
    const Text_pos at = cursor_pos();
    if (at.s) {
        run.stop_line = at.line;
        run.stop_col = at.col;
    } else {
        run.stop_line = 1;
    }
    if (!run_next(ts, at.s ? at.s : str_top.down, at.s ? at.line : 1, at.col)) return Find_result::not_found;
    show_match(run.m, ts.size());
    return Find_result::found;
}

T_win::Find_result T_win::replace_next(const q_ui8 *with, q_ui16 n, bool replace)
{
    Call_trace tr("q_ui8 T_win::replace_next(q_ui8 *with,q_ui16 n,q_ui8 replace)");
    Edit_pass ep(*this);
    const Text_search &ts = run.search;
    const Text_match m = run.m;
    Q_str *s = m.first.s;
    q_ui32 col = m.first.col + 1u;
    if (replace) {
        bool done = false;
        const Replacement r = replacement(with, n);
        s = replace_match(m, r, true, done);
        if (done) col = replaced(m, r, ts.size());
    }
    unmark();
    if (!run_next(ts, s, m.first.line, col)) {
        refresh_str();
        light_cur();
        return Find_result::not_found;
    }
    show_match(run.m, ts.size());
    return Find_result::found;
}

void T_win::replace_rest(const q_ui8 *with, q_ui16 n)
{
    Call_trace tr("void T_win::replace_rest(q_ui8 *with,q_ui16 n)");
    Edit_pass ep(*this);
    const Text_search &ts = run.search;
    const Replacement r = replacement(with, n);
    bool warned = false;
    for (;;) {
        const Text_match m = run.m;
        bool done = false;
        // One warning for the run, not a box for every long line.
        Q_str *s = replace_match(m, r, !warned, done);
        q_ui32 col = m.first.col + 1u;
        if (done)
            col = replaced(m, r, ts.size());
        else
            warned = true;
        if (hist.refused() || !run_next(ts, s, m.first.line, col)) break;
    }
    // The cursor stays at the last match the run reached.
    unmark();
    const q_ui32 line = run.m.first.line;
    if (line < n_est || line >= n_est + n_st) n_est = line > n_st / 2u ? line - n_st / 2u : 0;
    k_y = q_si16(line - n_est);
    k_x = q_si16(run.m.first.col >= n_left && run.m.first.col < n_left + n_c ? run.m.first.col - n_left : 0);
    if (run.m.first.col < n_left || run.m.first.col >= n_left + n_c) n_left = run.m.first.col;
    show_new_view();
}
