// One text traded between two windows: the editor holds several texts and
// shows one in its text window; the others wait in windows never drawn.
#include <utility>
#include "editor/text_window.h"

namespace {
// A view that stood on a list head stands on the head it traded to.
Q_str *own_head(Q_str *s, Q_str *from, Q_str *to) { return s == from ? to : s; }
}  // namespace

void T_win::take_text(T_win &o)
{
    using std::swap;
    Q_str::trade_heads(str_top, o.str_top);
    layout.forget();  // what it knows of rows belongs to the lines that left
    o.layout.forget();
    hist.trade(o.hist);
    swap(b0_s, o.b0_s);
    swap(all_s, o.all_s);
    swap(str_bottom, o.str_bottom);
    swap(index, o.index);
    swap(s_tek, o.s_tek);
    swap(s_e, o.s_e);
    s_tek = own_head(s_tek, &o.str_top, &str_top);
    s_e = own_head(s_e, &o.str_top, &str_top);
    o.s_tek = own_head(o.s_tek, &str_top, &o.str_top);
    o.s_e = own_head(o.s_e, &str_top, &o.str_top);
    swap(n_left, o.n_left);
    swap(k_x, o.k_x);
    swap(k_y, o.k_y);
    swap(n_est, o.n_est);
    swap(flg_blk, o.flg_blk);
    swap(flg_blk_type, o.flg_blk_type);
    swap(blk_s1, o.blk_s1);
    swap(blk_s2, o.blk_s2);
    swap(blk_c1, o.blk_c1);
    swap(blk_c2, o.blk_c2);
    swap(flg_code, o.flg_code);
    swap(form, o.form);
    swap(named, o.named);
    swap(noname_ours, o.noname_ours);
    swap(disk, o.disk);
    swap(disk_page, o.disk_page);
    swap(disk_utf8, o.disk_utf8);
    swap(journal_path, o.journal_path);
    swap(journal_edits, o.journal_edits);
    swap(journal_next, o.journal_next);
    swap(journal_due, o.journal_due);
    swap(journal_synced, o.journal_synced);
    swap(journal_synced_at, o.journal_synced_at);
    swap(other_editor, o.other_editor);
    swap(flg_mark, o.flg_mark);
    swap(run, o.run);
    swap(due, o.due);
    swap(waiting_file, o.waiting_file);
    swap(file_event, o.file_event);
    note = nullptr;
    // The text was last shown in a window of another size: the cursor
    // keeps its line and column, and the view moves to hold it.
    if (k_y >= n_st || k_x >= n_c) {
        if (k_y >= n_st) {
            n_est += q_ui32(k_y - (n_st - 1));
            k_y = q_si16(n_st - 1);
        }
        if (k_x >= n_c) {
            n_left = q_ui16(n_left + k_x - (n_c - 1));
            k_x = q_si16(n_c - 1);
        }
        set_view();
    }
}
