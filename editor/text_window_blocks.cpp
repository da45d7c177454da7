// Blocks: marking (F7), copy and unmark (F9), move and delete (F10), and the
// block operations they use.
#include <algorithm>
#include <utility>
#include <vector>
#include "editor/text_window.h"
#include "platform/call_trace.h"
#include "platform/message_line.h"

namespace {
// Characters of s at columns c1 .. c1 + w - 1, spaces past its end.
std::vector<Q_char> columns_of(Q_str *s, q_ui16 c1, q_ui16 w)
{
    std::vector<Q_char> seg(w, Q_char(q_ui8(' ')));
    q_ui16 len = s->get_len();
    const Q_char *ch = s->get_char(0);
    for (q_ui16 i = 0; i < w && c1 + i < len; ++i) seg[i] = ch[c1 + i];
    return seg;
}
}  // namespace

q_ui32 T_win::blk_lines() const
{
    // Line edits do not renumber the block, so its end may lie past the
    // text; only lines that still exist take part.
    if (blk_s1 == 0 || blk_s1 > all_s) return 0;
    return std::min(blk_s2, all_s) - blk_s1 + 1;
}

bool T_win::key_mark(Key_pass &kp, q_ui8 flg_shift)
{
    q_ui32 ln = cur_line();
    if (ln == 0 || ln > all_s) return false;
    if (flg_blk != 1 && flg_shift && wrap) {
        show_message("Column blocks are not marked while lines wrap (F6)");
        return true;
    }
    if (flg_blk != 1) {
        if (flg_blk == 2) kp.flg_ref = 1;
        flg_blk = 1;
        flg_blk_type = flg_shift ? 1 : 0;
        blk_s1 = ln;
        blk_c1 = cur_col();
        if (!kp.flg_ref) {
            put_str(q_ui16(k_y), 0, 1);
            light_cur();
        }
        return true;
    }
    flg_blk = 2;
    blk_s2 = ln;
    blk_c2 = cur_col();
    if (blk_s1 > blk_s2) std::swap(blk_s1, blk_s2);
    if (blk_c1 > blk_c2) std::swap(blk_c1, blk_c2);
    offer_block();
    return true;
}

q_ui32 T_win::target_line() const { return std::max<q_ui32>(cur_line(), 1); }

bool T_win::target_in_block() const { return target_line() >= blk_s1 && target_line() <= blk_s2; }

bool T_win::key_blk_copy(Key_pass &kp, q_ui8 flg_cntrl)
{
    if (flg_cntrl) {
        unmark();
        kp.flg_ref = 1;
        return true;
    }
    if (flg_blk != 2 || cur_line() > all_s + 1) return false;
    // The copy lands on line 1 when the cursor is on the top sentinel, so
    // the block is in the way exactly when that line lies in it.
    if (target_in_block()) blk_int_fill();
    blk_copy();
    blk_set_gr();
    kp.flg_ref = 1;
    return true;
}

bool T_win::key_blk_move(Key_pass &kp, q_ui8 flg_shift, q_ui8 flg_cntrl)
{
    if (flg_blk != 2) return false;
    if (flg_cntrl) {
        blk_del();
        if (hist.refused()) return true;  // the block stays as it was
        unmark();
        kp.flg_ref = 1;
        return true;
    }
    q_ui32 cur = cur_line();
    q_ui16 col = cur_col();
    // From the top sentinel a copy leaves the block's last row out, so a
    // move would lose it: neither kind of block moves there.
    if (cur == 0 || cur > all_s + 1) return false;
    q_ui32 n = blk_lines();
    if (flg_blk_type == 1) {
        bool in_rows = target_in_block();
        bool shared = !in_rows && target_line() < blk_s1 && target_line() + copy_rows() > blk_s1;
        if (in_rows && col >= blk_c1 && col <= blk_c2) return false;
        if ((in_rows || shared) && col <= blk_c2) {
            // Inserting the copy first would shift the block's own columns
            // in the shared rows: keep the block, remove it, then insert.
            blk_int_fill();
            blk_remove(flg_shift);
            blk_copy_from(true);
        } else if (in_rows) {
            blk_int_fill();
            blk_copy();
            blk_remove(flg_shift);
            if (flg_shift) {
                // The copy's row closed up by the block's width: follow it
                // (while lines wrap, to its column: wrap_fit finds the row).
                const int width = blk_c2 - blk_c1 + 1;
                int x = k_x - width;
                if (wrap) {
                    wrap_to_col(q_ui32(std::max(0, int(cur_col()) - width)));
                } else {
                    if (x < 0) {
                        n_left = q_ui16(std::max(0, int(n_left) + x));
                        x = 0;
                    }
                    k_x = q_si16(x);
                }
            }
        } else {
            blk_copy();
            blk_remove(flg_shift);
        }
    } else if (cur >= blk_s1 && cur <= blk_s2) {
        return false;
    } else if (cur < blk_s1) {
        blk_copy();
        blk_s1 += n;
        blk_s2 += n;
        blk_del();
    } else {
        blk_copy();
        blk_del();
        int y = k_y - int(n);
        if (y < 0) {
            n_est = q_ui32(std::max<std::int64_t>(0, std::int64_t(n_est) + y));
            y = 0;
        }
        k_y = q_si16(y);
        set_view();
    }
    blk_set_gr();
    kp.flg_ref = 1;
    return true;
}

void T_win::blk_remove(q_ui8 flg_close)
{
    if (flg_close)
        blk_del();
    else
        blk_1_clear();
}

Q_str *T_win::blk_int_fill()
{
    Call_trace tr("Q_str * T_win::blk_int_fill(void)");
    if (flg_blk != 2) return nullptr;
    Q_str *dst = str_blk.erase_all();
    Q_str *src = line(blk_s1);
    q_ui16 w = q_ui16(blk_c2 - blk_c1 + 1);
    for (q_ui32 i = 0, n = blk_lines(); i < n; ++i, src = src->seek_str(1, 1)) {
        if (flg_blk_type == 1) {
            std::vector<Q_char> seg = columns_of(src, blk_c1, w);
            dst = dst->ins(reinterpret_cast<q_pui8>(seg.data()), w, 1);
        } else {
            dst = dst->ins(reinterpret_cast<q_pui8>(src->get_char(0)), src->get_len(), 1);
        }
    }
    return str_blk.seek_str(1, 1);
}

q_ui32 T_win::copy_rows() const
{
    q_ui32 n = blk_lines();
    if (n && cur_line() == 0) --n;
    if (flg_blk_type == 1) n = std::min<q_ui32>(n, all_s + 1 - std::min(target_line(), all_s + 1));
    return n;
}

void T_win::blk_copy()
{
    Call_trace tr("void T_win::blk_copy(void)");
    blk_copy_from(target_in_block());
}

void T_win::blk_copy_from(bool scratch)
{
    if (flg_blk != 2) return;
    q_ui32 t = target_line();
    if (cur_line() == 0 && blk_lines() <= 1) {
        unmark();
        return;
    }
    q_ui32 n = copy_rows();
    q_ui16 c1 = scratch ? 0 : blk_c1, w = q_ui16(blk_c2 - blk_c1 + 1);
    Q_str *src = scratch ? str_blk.seek_str(1, 1) : line(blk_s1);
    if (flg_blk_type == 0) {
        Q_str *at = line(t - 1);
        for (q_ui32 i = 0; i < n; ++i, src = src->seek_str(1, 1))
            at = at->ins(reinterpret_cast<q_pui8>(src->get_char(0)), src->get_len(), 1);
        hist.inserted(t, n);
        all_s += n;
    } else {
        q_ui16 col = cur_col();
        if (!hist.keep(t, n)) return;
        Q_str *row = line(t);
        for (q_ui32 i = 0; i < n; ++i, src = src->seek_str(1, 1)) {
            std::vector<Q_char> seg = columns_of(src, c1, w);
            Q_str *grown = row->ins_c(col, reinterpret_cast<q_pui8>(seg.data()), 1, w);
            if (grown) row = grown;
            row = row->seek_str(1, 1);
        }
    }
    set_view();
}

void T_win::blk_set_gr()
{
    Call_trace tr("void T_win::blk_set_gr(void)");
    if (flg_blk != 2) return;
    q_ui32 t = target_line(), n = copy_rows();
    if (n == 0) return;  // nothing was copied: the block stays where it was
    if (cur_line() == 0) {
        ++k_y;
        set_view();
    }
    blk_s1 = t;
    blk_s2 = t + n - 1;
    q_ui16 col = cur_col();
    blk_c2 = q_ui16(blk_c2 - blk_c1 + col);
    blk_c1 = col;
}

void T_win::blk_del()
{
    Call_trace tr("void T_win::blk_del(void)");
    if (flg_blk != 2) return;
    q_ui32 n = blk_lines();
    if (flg_blk_type == 1) {
        if (!hist.keep(blk_s1, n)) return;
        Q_str *s = line(blk_s1);
        for (q_ui32 i = 0; i < n; ++i, s = s->seek_str(1, 1)) s->del_c(blk_c1, q_ui16(blk_c2 - blk_c1 + 1));
    } else {
        all_s -= hist.take(blk_s1, n);
        // A view that started in the deleted lines would lie past the text.
        n_est = std::min(n_est, all_s);
    }
    set_view();
}

void T_win::blk_1_clear()
{
    Call_trace tr("void T_win::blk_1_clear(void)");
    if (flg_blk != 2 || flg_blk_type != 1) return;
    static const q_ui8 space = ' ';
    if (!hist.keep(blk_s1, blk_lines())) return;
    Q_str *s = line(blk_s1);
    for (q_ui32 i = 0, n = blk_lines(); i < n; ++i, s = s->seek_str(1, 1)) {
        q_ui16 last = std::min<q_ui16>(blk_c2, s->get_len());
        for (q_ui32 pos = blk_c1; pos <= last; ++pos) {
            Q_str *grown = s->set_c(q_ui16(pos), const_cast<q_pui8>(&space), 0, 1);
            if (grown) s = grown;
        }
    }
    // set_c may have moved lines to larger nodes.
    set_view();
}

bool T_win::mark_all(Key_pass &kp)
{
    if (all_s == 0) return false;
    flg_blk = 2;
    flg_blk_type = 0;
    blk_s1 = 1;
    blk_s2 = all_s;
    kp.flg_ref = 1;
    offer_block();
    return true;
}

bool T_win::cut_block(Key_pass &kp)
{
    // Without a block F11 copies the whole text; a cut of it all would be
    // too much to do on a slip of the finger.
    if (flg_blk != 2 || blk_lines() == 0) {
        show_message("No block is marked: F7 marks one, Ctrl+A the whole text");
        return false;
    }
    // What cannot be copied is not deleted.
    if (!copy_to(Clip_target::clipboard)) return false;
    blk_del();
    unmark();
    kp.flg_ref = 1;
    return true;
}
