// Drawing of the text window: frame, rows, the cursor cell, block membership
// and the screen scroll.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include "editor/display_glyph.h"
#include "editor/spelling.h"
#include "editor/text_window.h"
#include "editor/text_window_consts.h"
#include "fonts/builtin_fonts.h"
#include "graphics/graphics.h"
#include "platform/call_trace.h"
#include "platform/memory.h"

namespace {
const Col_rgb c_spell(255, 70, 70);  // the wave under an unknown word, on either background
}  // namespace

void T_win::refresh()
{
    Call_trace tr("void T_win::refresh(void)");
    // The text area is filled once, by refresh_str below: nothing drawn
    // before it shows there.
    draw_set_col_rgb(c_c3);
    draw_move_to(w.x1, w.y1);
    draw_box(w.x2, w.y2);
    draw_line(w.x1 + 3, w.y1, w.x1 + 3, w.y2);
    draw_line(w.x2 - 3, w.y1, w.x2 - 3, w.y2);
    draw_line(w.x1 + 3, w.y1 + status_bottom + 2, w.x2 - 3, w.y1 + status_bottom + 2);
    // The labels of the text shown: another may have been taken since.
    format_status();
    b[0].set_str(name_text());
    fit_name_scale();
    for (Button &f : b) f.refresh();
    std::memcpy(shown_s[0], b1_s, sizeof shown_s[0]);
    std::memcpy(shown_s[1], b2_s, sizeof shown_s[1]);
    std::memcpy(shown_s[2], b3_s, sizeof shown_s[2]);
    refresh_str();
    light_cur();
}

void T_win::refresh_str()
{
    Call_trace tr("void T_win::refresh_str(void)");
    draw_set_col_rgb(c_f1);
    kvd(wt.x1, wt.y1, wt.x2, wt.y2);
    const q_ui16 top = w.y1 + status_bottom + 2, bottom = w.y2 - 1;
    // The long-line marks of rows that no longer show a line go too.
    draw_line(w.x2 - 1, top, w.x2 - 1, bottom);
    draw_line(w.x2 - 2, top, w.x2 - 2, bottom);
    if (wrap) {
        // No sideways view; the rows draw their own marks in the margin.
        draw_line(w.x1 + 1, top, w.x1 + 1, bottom);
        draw_line(w.x1 + 2, top, w.x1 + 2, bottom);
        s_tek = s_e->seek_str(k_y, 1);
        wrap_fit();
        wrap_refresh(0, n_st, Row_draw::on_clear);
        s_tek = s_e->seek_str(k_y, 1);
        return;
    }
    s_tek = s_e;
    std::int64_t rows = std::min<std::int64_t>(n_st, std::int64_t(all_s) + 2 - n_est);
    for (std::int64_t i = 0; i < rows; ++i) {
        put_str(q_ui16(i), 0, 0);
        s_tek = s_tek->seek_str(1, 1);
    }
    draw_set_col_rgb(n_left ? c_c1 : c_f1);
    draw_line(w.x1 + 1, top, w.x1 + 1, bottom);
    draw_line(w.x1 + 2, top, w.x1 + 2, bottom);
    s_tek = s_e->seek_str(k_y, 1);
}

void T_win::put_str(q_ui16 ns, q_ui16 nc, q_ui8 flg_cl)
{
    Call_trace tr("void T_win::put_str(q_ui16 ns,q_ui16 nc,q_ui8 flg_cl)");
    if (wrap) return wrap_put_line(ns);
    if (ns > n_st || int(nc) - int(n_left) > int(n_c)) return;
    // A change inside a word marks or unmarks it whole: the row is drawn
    // again from its start.
    if (spelling().on && flg_cl) nc = 0;
    q_ui16 x = nc > n_left ? q_ui16(wt.x1 + (nc - n_left) * xxt) : wt.x1;
    q_ui16 y = q_ui16(wt.y1 + ns * yyt);
    q_ui8 m = 0;
    if (flg_cl || flg_blk) {
        if (flg_blk_type == 0 && flg_blk) m = blk_test(ns, 1);
        draw_set_col_rgb(m ? c_f2 : c_f1);
        // The row's own pixels only: the next row's top is not redrawn.
        kvd(x, y, wt.x2, q_ui16(y + yyt - 1));
    }
    if (flg_blk_type == 1 && blk_test(ns, 1)) {
        m = 2;
        draw_set_col_rgb(c_f2);
        for (q_ui16 i = std::max(nc, n_left) - n_left; i < n_c; ++i) {
            if (!blk_test(i + n_left, 2)) continue;
            q_ui16 cx = q_ui16(wt.x1 + i * xxt);
            kvd(cx, y, cx + xxt, q_ui16(y + yyt - 1));
        }
    }
    x += xt0;
    y += yt0;
    nc = std::max(nc, n_left);
    q_ui16 len = s_tek->get_len();
    Q_char *ch = s_tek->get_char(0);
    draw_set_col_rgb(n_left + n_c < len ? c_c1 : c_f1);
    draw_line(w.x2 - 1, y - yt0, w.x2 - 1, y - yt0 + yyt - 1);
    draw_line(w.x2 - 2, y - yt0, w.x2 - 2, y - yt0 + yyt - 1);
    len = q_ui16(std::min<int>(len, n_left + n_c));
    draw_set_col_rgb(m == 1 ? c_c2 : c_c1);
    f_8x14.set_scale(mxt, myt);
    for (q_ui16 col = nc; col < len; ++col) {
        if (m == 2) draw_set_col_rgb(blk_test(col, 2) ? c_c2 : c_c1);
        f_8x14.set_xy(x, y);
        f_8x14.put_char(display_glyph(flg_code, q_ui16(ch[col])));
        x += xxt;
    }
    spell_marks(s_tek, q_ui16(y - yt0), n_left, q_ui16(n_left + n_c), n_left);
}

void T_win::refresh_fresh_marks()
{
    if (wrap) {
        refresh_str();
    } else {
        Q_str *const cursor = s_tek;
        s_tek = s_e;
        std::vector<Spell_word> words;
        const std::int64_t rows = std::min<std::int64_t>(n_st, std::int64_t(all_s) + 2 - n_est);
        for (std::int64_t i = 0; i < rows; ++i, s_tek = s_tek->seek_str(1, 1)) {
            spell_words(s_tek->get_char(0), s_tek->get_len(), flg_code, words);
            for (const Spell_word &w : words)
                if (spelling().fresh(w)) {
                    put_str(q_ui16(i), 0, 1);
                    break;
                }
        }
        s_tek = cursor;
    }
    spelling().clear_fresh();
    light_cur();
}

void T_win::spell_marks(Q_str *s, q_ui16 y, q_ui16 from, q_ui16 to, int left)
{
    if (!spelling().on || from >= to) return;
    const Q_char *line = s->get_char(0);
    q_ui16 a = from, b = to;
    widen_to_words(line, s->get_len(), flg_code, a, b);
    std::vector<Spell_word> unknown;
    spelling().unknown_words(line + a, q_ui16(b - a), flg_code, unknown);
    if (unknown.empty()) return;
    draw_set_col_rgb(c_spell);
    for (const Spell_word &u : unknown) {
        const q_ui16 c1 = std::max<q_ui16>(q_ui16(a + u.col), from),
                     c2 = std::min<q_ui16>(q_ui16(a + u.col + u.len), to);
        if (c1 >= c2) continue;
        wave(q_ui16(wt.x1 + (c1 - left) * xxt), q_ui16(wt.x1 + (c2 - left) * xxt), q_ui16(y + yyt - 3));
    }
}

void T_win::draw_cell(bool cursor)
{
    if (wrap) return wrap_cell(cursor);
    q_ui16 x = q_ui16(wt.x1 + k_x * xxt), y = q_ui16(wt.y1 + k_y * yyt);
    q_ui8 inblock = blk_test(0, 0);
    draw_set_col_rgb(cursor ? c_f5 : inblock ? c_f2 : c_f1);
    kvd(x, y, x + xxt, q_ui16(y + yyt - 1));
    if (cur_line() >= all_s + 2 || k_x >= int(s_tek->get_len()) - int(n_left)) return;
    f_8x14.set_scale(mxt, myt);
    f_8x14.set_xy(x + xt0, y + yt0);
    draw_set_col_rgb(cursor ? c_c5 : inblock ? c_c2 : c_c1);
    f_8x14.put_char(display_glyph(flg_code, q_ui16(*s_tek->get_char(cur_col()))));
    spell_marks(s_tek, y, q_ui16(cur_col()), q_ui16(cur_col() + 1), n_left);
}

void T_win::hide_cur()
{
    Call_trace tr("void T_win::hide_cur(void)");
    draw_cell(false);
}

void T_win::light_cur()
{
    Call_trace tr("void T_win::light_cur(void)");
    draw_cell(true);
}

// flg selects what is tested: 0 the cursor cell, 1 view row n, 2 text column n. Mode 2 ignores the
// line, so callers test the row first.
q_ui8 T_win::blk_test(q_ui32 n, q_ui8 flg)
{
    Call_trace tr("q_ui8 T_win::blk_test(q_ui32 n,q_ui8 flg)");
    if (flg_blk == 0) return 0;
    if (flg != 2) {
        q_ui32 s1 = blk_s1, s2 = blk_s2;
        if (flg_blk == 1) {
            s1 = std::min(blk_s1, cur_line());
            s2 = std::max(blk_s1, cur_line());
        }
        q_ui32 ln = flg == 1 ? n + n_est : cur_line();
        if (ln == 0 || ln > all_s || ln < s1 || ln > s2) return 0;
        if (flg == 1 || flg_blk_type != 1) return 1;  // a line block has no columns to test
    } else if (flg_blk_type != 1) {
        return 0;
    }
    q_ui32 c1 = blk_c1, c2 = blk_c2;
    if (flg_blk == 1) {
        c1 = std::min<q_ui32>(blk_c1, cur_col());
        c2 = std::max<q_ui32>(blk_c1, cur_col());
    }
    q_ui32 col = flg == 2 ? n : cur_col();
    return col >= c1 && col <= c2;
}

q_ui8 T_win::scroll(Coord k, q_si16 x, q_si16 y)
{
    Call_trace tr("q_ui8 T_win::scroll(Coord k,q_si16 x,q_si16 y)");
    // The contents move by (-x, -y) within k: the part that stays inside k
    // is copied, the rest of k keeps what it showed.
    int sx1 = k.x1 + std::max<int>(x, 0), sy1 = k.y1 + std::max<int>(y, 0);
    int sx2 = k.x2 + std::min<int>(x, 0), sy2 = k.y2 + std::min<int>(y, 0);
    if (sx1 >= sx2 || sy1 >= sy2) return 0;
    q_ui32 size = image_size(q_ui16(sx1), q_ui16(sy1), q_ui16(sx2), q_ui16(sy2));
    // The buffer is kept between calls and only grows. Its size is zeroed before the allocation,
    // so after a failure, reported as 1, the next call allocates again.
    if (buf_scroll_size < size) {
        q_free(buf_scroll);
        buf_scroll_size = 0;
        buf_scroll = static_cast<q_pui8>(q_alloc(size, 1));
        if (!buf_scroll) return 1;
        buf_scroll_size = size;
    }
    get_image(q_ui16(sx1), q_ui16(sy1), q_ui16(sx2), q_ui16(sy2), buf_scroll);
    put_image(q_ui16(k.x1 + std::max<int>(-x, 0)), q_ui16(k.y1 + std::max<int>(-y, 0)), buf_scroll, 0);
    return 0;
}

bool T_win::scroll_rows(int d)
{
    Call_trace tr("bool T_win::scroll_rows(int d)");
    // With a block marked, rows change their highlight as the view moves;
    // rows past the bottom sentinel are left as they were by a repaint.
    if (wrap || flg_blk || std::int64_t(n_est) + n_st - 1 > std::int64_t(all_s) + 1) return false;
    const q_ui16 top = wt.y1, bottom = q_ui16(wt.y1 + n_st * yyt);
    // The rows that stay in view, with the long-line marks at the right
    // edge; the rest of the frame does not change along the rows.
    const q_ui16 from = d > 0 ? q_ui16(top + yyt) : top, to = d > 0 ? bottom : q_ui16(bottom - yyt);
    const q_si16 dy = q_si16(-d * yyt);
    if (from < to) {
        move_image(wt.x1, from, wt.x2, to, 0, dy);
        move_image(w.x2 - 2, from, w.x2, to, 0, dy);
    }
    const q_ui16 row = d > 0 ? q_ui16(n_st - 1) : 0, y = q_ui16(wt.y1 + row * yyt);
    draw_set_col_rgb(c_f1);
    kvd(wt.x1, y, wt.x2, q_ui16(y + yyt - 1));
    Q_str *cursor = s_tek;
    s_tek = s_e->seek_str(row, 1);
    put_str(row, 0, 0);
    s_tek = cursor;
    return true;
}

bool T_win::split_rows(q_ui16 row, q_ui16 col)
{
    Call_trace tr("bool T_win::split_rows(q_ui16 row,q_ui16 col)");
    // With a block marked, rows change their highlight as lines move.
    if (wrap || flg_blk || row + 1 >= n_st) return false;
    const q_ui16 from = q_ui16(wt.y1 + (row + 1) * yyt), to = q_ui16(wt.y1 + (n_st - 1) * yyt);
    if (from < to) {
        move_image(wt.x1, from, wt.x2, to, 0, q_si16(yyt));
        move_image(w.x2 - 2, from, w.x2, to, 0, q_si16(yyt));
    }
    Q_str *cursor = s_tek;
    s_tek = s_e->seek_str(row, 1);
    put_str(row, col, 1);
    s_tek = s_tek->seek_str(1, 1);
    put_str(q_ui16(row + 1), 0, 1);
    s_tek = cursor;
    light_cur();
    return true;
}
