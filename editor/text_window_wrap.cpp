// Soft wrap (F6): a line longer than the text area is shown on as many rows
// as it needs, the pieces of a long file line joined (wrap_rows.h). The
// cursor keeps its line in k_y and its column in n_left + k_x, as without
// wrap: k_x is its column on the screen and n_left the rest, counted modulo
// 2^16 on a row that starts in an earlier piece. The view starts at row
// e_row of line n_est, a line that has rows. Rows are laid out only for the
// lines on the screen, each time they are drawn or walked.
#include <algorithm>
#include <cstdlib>
#include "editor/text_window.h"
#include "editor/display_glyph.h"
#include "fonts/builtin_fonts.h"
#include "graphics/graphics.h"

Wrap_layout &T_win::rows_now()
{
    layout.use(n_c, hist.edits());
    return layout;
}

void T_win::lay_out(Q_str *s) { rows_now().rows(s, row_starts); }

q_ui16 T_win::rows_of(Q_str *s)
{
    lay_out(s);
    return q_ui16(row_starts.size());
}

bool T_win::row_down(Wrap_row &w)
{
    if (w.r + 1u < rows_of(w.s)) {
        ++w.r;
        return true;
    }
    Q_str *s = w.s;
    int ln = w.ln;
    do {
        if (s->is_bottom()) return false;
        s = s->down;
        ++ln;
    } while (rows_of(s) == 0);
    w = {s, ln, 0};
    return true;
}

bool T_win::row_up(Wrap_row &w)
{
    if (w.r > 0) {
        --w.r;
        return true;
    }
    Q_str *s = w.s;
    int ln = w.ln;
    do {
        if (!s->up) return false;
        s = s->up;
        --ln;
    } while (rows_of(s) == 0);
    w = {s, ln, q_ui16(row_starts.size() - 1)};
    return true;
}

Row_place T_win::row_start(const Wrap_row &w)
{
    lay_out(w.s);
    return {w.s, row_starts[w.r]};
}

bool T_win::row_next(const Wrap_row &w, Row_place &end)
{
    lay_out(w.s);
    if (w.r + 1u < row_starts.size()) {
        end = {w.s, row_starts[w.r + 1]};
        return true;
    }
    return Wrap_layout::continues(w.s) && layout.next({w.s, row_starts[w.r]}, end);
}

q_ui32 T_win::along(Row_place from, const Q_str *s, q_ui16 col)
{
    q_ui32 n = 0;
    for (; from.s != s; from = {from.s->down, 0}) n += q_ui32(from.s->get_len() - from.col);
    return n + col - from.col;
}

Row_place T_win::step_along(Row_place p, q_ui32 x, int &lines)
{
    while (x >= q_ui32(p.s->get_len() - p.col) && Wrap_layout::continues(p.s)) {
        x -= q_ui32(p.s->get_len() - p.col);
        p = {p.s->down, 0};
        ++lines;
    }
    p.col = q_ui16(std::min<q_ui32>(p.col + x, Q_str::len_max));
    return p;
}

T_win::Wrap_row T_win::cursor_wrap_row(q_ui16 col)
{
    const Row_place h = rows_now().holding(s_tek, col);
    Wrap_row w{h.s, k_y, 0};
    for (const Q_str *s = s_tek; s != h.s; s = s->up) --w.ln;
    lay_out(h.s);
    w.r = wrap_row_of(row_starts, h.col);
    return w;
}

int T_win::screen_row(const Wrap_row &w)
{
    if (w.ln < 0) return -1;
    if (w.ln == 0) return int(w.r) - e_row;
    int row = rows_of(s_e) - e_row;
    Q_str *s = s_e->down;
    for (int i = 1; i < w.ln && s; ++i, s = s->down) row += rows_of(s);
    return row + w.r;
}

void T_win::cursor_on_row(const Wrap_row &w, int x)
{
    const Row_place start = row_start(w);
    Row_place end;
    // A row that goes on in the next ends at its last character; a file
    // line's last row at the area's edge.
    if (row_next(w, end)) x = std::min<int>(x, int(along(start, end.s, end.col)) - 1);
    x = std::clamp(x, 0, n_c - 1);
    int lines = 0;
    const Row_place at = step_along(start, q_ui32(x), lines);
    s_tek = at.s;
    k_y = q_si16(w.ln + lines);
    k_x = q_si16(x);
    n_left = q_ui16(at.col - x);
}

void T_win::toggle_wrap(Key_pass &kp)
{
    wrap = !wrap;
    e_row = 0;
    e_row_line = n_est;
    if (!wrap) {
        // Short pieces inside one row may have put the cursor's line
        // further down than the area has rows.
        if (k_y >= n_st) {
            n_est += q_ui32(k_y - (n_st - 1));
            k_y = q_si16(n_st - 1);
            set_view();
        }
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

bool T_win::view_on_a_row()
{
    if (e_row_line != n_est) {
        e_row = 0;
        e_row_line = n_est;
    }
    const q_ui16 rows = rows_of(s_e);
    if (rows == 0) {
        // A piece inside a row shows from the row's start.
        const Row_place h = rows_now().holding(s_e, 0);
        for (; s_e != h.s; s_e = s_e->up, --n_est) ++k_y;
        lay_out(s_e);
        e_row = wrap_row_of(row_starts, h.col);
    } else if (e_row >= rows) {
        e_row = q_ui16(rows - 1);
    } else {
        return false;
    }
    e_row_line = n_est;
    return true;
}

bool T_win::wrap_fit()
{
    fit_down = 0;
    bool moved = view_on_a_row();
    // The cursor at a piece's end stands at the next piece's start, on the
    // row that holds it.
    const Row_place at = Wrap_layout::settled({s_tek, cur_col()});
    for (; s_tek != at.s; s_tek = s_tek->down) ++k_y;
    const Wrap_row w = cursor_wrap_row(at.col);
    const q_ui32 x = along(row_start(w), s_tek, at.col);
    k_x = q_si16(std::min<q_ui32>(x, n_c - 1u));
    n_left = q_ui16(at.col - (x - q_ui32(k_x)) - k_x);
    if (w.ln < 0 || (w.ln == 0 && w.r < e_row)) {
        // Above the view: the view goes up to the cursor's row.
        int up = 0;
        for (Wrap_row v = w; up < n_st && !(v.s == s_e && v.r == e_row) && row_down(v);) ++up;
        fit_down = moved || up >= n_st ? 0 : -up;
        s_e = w.s;
        n_est = q_ui32(n_est + w.ln);
        k_y = q_si16(k_y - w.ln);
        e_row = w.r;
        e_row_line = n_est;
        return true;
    }
    // The cursor's row below the area: the view goes down as many rows.
    int below = screen_row(w) - (n_st - 1);
    fit_down = moved ? 0 : std::max(below, 0);
    if (below > 0) moved = true;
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
    }
    // A row ended where a piece without rows of its own follows.
    while (rows_of(s_e) == 0 && !s_e->is_bottom()) {
        s_e = s_e->down;
        ++n_est;
        --k_y;
    }
    e_row_line = n_est;
    return moved;
}

void T_win::wrap_refresh(int first, int end, Row_draw how)
{
    row_drawn.resize(n_st);
    std::fill(row_drawn.begin() + std::clamp(first, 0, int(n_st)),
              row_drawn.begin() + std::clamp(end, 0, int(n_st)), 0);
    Q_str *s = s_e;
    int row = -int(e_row);
    shown_rows.clear();
    for (q_ui16 ns = 0; s && row < n_st; ++ns, s = s->down) {
        const int at = row;
        s_tek = s;
        row = wrap_put(ns, row, first, end, how);
        shown_rows.push_back(q_ui16(row - at));
        if (s->is_bottom()) break;
    }
}

int T_win::wrap_put(q_ui16 ns, int row, int first, int end, Row_draw how)
{
    lay_out(s_tek);
    const std::vector<q_ui16> rows = row_starts;
    const bool pieces = Wrap_layout::continues(s_tek);
    f_8x14.set_scale(mxt, myt);
    for (std::size_t r = 0; r < rows.size(); ++r, ++row) {
        if (row < first || row >= end || row >= n_st) continue;
        const Row_place p{s_tek, rows[r]};
        Row_place stop;
        bool more = r + 1 < rows.size();
        if (more)
            stop = {s_tek, rows[r + 1]};
        else if (pieces)
            more = layout.next(p, stop);
        wrap_put_row(ns, p, r > 0 || Wrap_layout::continues(s_tek->up), more ? &stop : nullptr, row, how);
    }
    return row;
}

void T_win::wrap_put_row(q_ui32 ns, Row_place p, bool continuation, const Row_place *stop, int row, Row_draw how)
{
    // What the row shows: each cell's character and whether it is lit,
    // and the part of each piece in it (for the spelling).
    q_ui8 m = flg_blk ? blk_test(ns, 1) : 0;
    bool cols = m && flg_blk_type == 1;
    const bool lit = m && !cols;  // the row's background
    row_cells.clear();
    row_pieces.clear();
    row_pieces.push_back({p.s, p.col, p.col, 0});
    for (;;) {
        if (stop && p == *stop) break;
        if (p.col >= p.s->get_len()) {
            if (!Wrap_layout::continues(p.s)) break;
            // The next piece of the file line: its own block membership.
            p = {p.s->down, 0};
            row_pieces.push_back({p.s, 0, 0, int(row_cells.size())});
            m = flg_blk ? blk_test(++ns, 1) : 0;
            cols = m && flg_blk_type == 1;
            continue;
        }
        const bool in = cols && blk_test(p.col, 2);
        row_cells.push_back({q_ui16(*p.s->get_char(p.col)), in || (m && !cols)});
        row_pieces.back().to = ++p.col;
    }
    // A row drawn as it is shown already stays (typing redraws only the
    // rows it changed).
    std::uint64_t h = 1469598103934665603ull ^ (continuation ? 2u : 0u) ^ (lit ? 4u : 0u);
    for (const Row_cell &c : row_cells) h = (h ^ (c.ch * 2u + c.on)) * 1099511628211ull;
    h |= 1;  // 0 is a row not known to be drawn
    if (how == Row_draw::changed && std::size_t(row) < row_drawn.size() && row_drawn[row] == h) return;
    if (std::size_t(row) < row_drawn.size()) row_drawn[row] = h;
    const q_ui16 y = q_ui16(wt.y1 + row * yyt);
    if (lit || how != Row_draw::on_clear) {
        draw_set_col_rgb(lit ? c_f2 : c_f1);
        kvd(wt.x1, y, wt.x2, q_ui16(y + yyt - 1));
    }
    // A continuation row's mark in the left margin.
    if (continuation || how != Row_draw::on_clear) {
        draw_set_col_rgb(continuation ? c_c1 : c_f1);
        draw_line(w.x1 + 1, y + yyt / 4, w.x1 + 1, y + yyt - yyt / 4);
        draw_line(w.x1 + 2, y + yyt / 4, w.x1 + 2, y + yyt - yyt / 4);
    }
    for (std::size_t i = 0; i < row_cells.size(); ++i) {
        const q_ui16 x = q_ui16(wt.x1 + i * xxt);
        if (row_cells[i].on != lit) {
            draw_set_col_rgb(row_cells[i].on ? c_f2 : c_f1);
            kvd(x, y, q_ui16(x + xxt), q_ui16(y + yyt - 1));
        }
        draw_set_col_rgb(row_cells[i].on ? c_c2 : c_c1);
        f_8x14.set_xy(q_ui16(x + xt0), q_ui16(y + yt0));
        f_8x14.put_char(display_glyph(flg_code, row_cells[i].ch));
    }
    for (const Row_piece &r : row_pieces) spell_marks(r.s, y, r.from, r.to, r.from - r.cell);
}

void T_win::wrap_put_line(q_ui16 ns)
{
    Q_str *const keep = s_tek;
    // The pieces of a long file line wrap together: all of its lines on
    // the screen are drawn again.
    q_ui16 first = ns, last = ns;
    Q_str *top = s_tek;
    for (; first > 0 && Wrap_layout::continues(top->up); --first) top = top->up;
    for (Q_str *s = s_tek; last + 1u < shown_rows.size() && Wrap_layout::continues(s); s = s->down) ++last;
    // A line whose rows grew or shrank moves the rows below it.
    bool same = last < shown_rows.size();
    Q_str *s = top;
    for (q_ui16 i = first; same && i <= last; ++i, s = s->down) same = rows_of(s) == shown_rows[i];
    if (!same) {
        wrap_refresh(0, n_st, Row_draw::over);
        s_tek = keep;
        return;
    }
    int row = -int(e_row);
    for (q_ui16 i = 0; i < first; ++i) row += shown_rows[i];
    s = top;
    for (q_ui16 i = first; i <= last; ++i, s = s->down) {
        s_tek = s;
        row = wrap_put(i, row, 0, n_st, Row_draw::changed);
    }
    s_tek = keep;
}

bool T_win::wrap_scrolled(int d)
{
    // With a block marked, rows change their highlight as the view moves.
    if (d == 0 || std::abs(d) >= n_st || flg_blk) return false;
    const int n = std::abs(d);
    const q_ui16 top = wt.y1, bottom = q_ui16(wt.y1 + n_st * yyt);
    const q_ui16 from = d > 0 ? q_ui16(top + n * yyt) : top, to = d > 0 ? bottom : q_ui16(bottom - n * yyt);
    const q_si16 dy = q_si16(-d * yyt);
    move_image(wt.x1, from, wt.x2, to, 0, dy);
    move_image(w.x1 + 1, from, w.x1 + 3, to, 0, dy);
    // The new rows, on a clear background (below them, past the last
    // whole row, down to the frame).
    const q_ui16 y1 = d > 0 ? q_ui16(bottom - n * yyt) : top, y2 = d > 0 ? wt.y2 : q_ui16(top + n * yyt - 1);
    const q_ui16 margin_end = d > 0 ? q_ui16(w.y2 - 1) : y2;
    draw_set_col_rgb(c_f1);
    kvd(wt.x1, y1, wt.x2, y2);
    draw_line(w.x1 + 1, y1, w.x1 + 1, margin_end);
    draw_line(w.x1 + 2, y1, w.x1 + 2, margin_end);
    // What each row shows moves with it.
    row_drawn.resize(n_st);
    if (d > 0)
        std::rotate(row_drawn.begin(), row_drawn.begin() + n, row_drawn.end());
    else
        std::rotate(row_drawn.rbegin(), row_drawn.rbegin() + n, row_drawn.rend());
    Q_str *cursor = s_tek;
    if (d > 0)
        wrap_refresh(n_st - d, n_st, Row_draw::on_clear);
    else
        wrap_refresh(0, n, Row_draw::on_clear);
    s_tek = cursor;
    return true;
}

void T_win::wrap_cell(bool cursor)
{
    if (wrap_fit()) {
        wrap_refresh(0, n_st, Row_draw::over);
        s_tek = s_e->seek_str(k_y, 1);
    }
    const int row = screen_row(cursor_wrap_row(cur_col()));
    if (row < 0 || row >= n_st) return;
    // The cell no longer shows what its row was drawn with.
    if (std::size_t(row) < row_drawn.size()) row_drawn[row] = 0;
    const q_ui16 x = q_ui16(wt.x1 + k_x * xxt), y = q_ui16(wt.y1 + row * yyt);
    const q_ui8 inblock = blk_test(0, 0);
    draw_set_col_rgb(cursor ? c_f5 : inblock ? c_f2 : c_f1);
    kvd(x, y, x + xxt, q_ui16(y + yyt - 1));
    if (cur_line() >= all_s + 2 || cur_col() >= s_tek->get_len()) return;
    f_8x14.set_scale(mxt, myt);
    f_8x14.set_xy(x + xt0, y + yt0);
    draw_set_col_rgb(cursor ? c_c5 : inblock ? c_c2 : c_c1);
    f_8x14.put_char(display_glyph(flg_code, q_ui16(*s_tek->get_char(cur_col()))));
    spell_marks(s_tek, y, cur_col(), q_ui16(cur_col() + 1), int(cur_col()) - k_x);
}
