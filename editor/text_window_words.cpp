// Word moves and word deletes: Ctrl+Left, Ctrl+Right, Ctrl+Backspace and
// Ctrl+Delete. A word is a run of letters and digits of the text's page.
#include <algorithm>
#include "editor/code_page.h"
#include "editor/text_window.h"
#include "platform/scan_codes.h"

bool T_win::word_char(q_ui16 ch) const
{
    // A text kept as its own UTF-8 bytes: every byte of a letter is high.
    if (form.raw && ch >= 0x80) return true;
    const q_ui16 d = page_code(flg_code, ch, 0);
    return (d >= '0' && d <= '9') || (d >= 'A' && d <= 'Z') || (d >= 'a' && d <= 'z') ||
           (d >= 0x80 && d <= 0xAF) || (d >= 0xE0 && d <= 0xF1) || d > 0xFF;
}

q_ui16 T_win::text_len() { return s_tek->is_sentinel() ? 0 : s_tek->get_len(); }

q_ui16 T_win::word_before(q_ui16 col)
{
    const Q_char *ch = s_tek->get_char(0);
    col = std::min(col, text_len());
    while (col > 0 && !word_char(q_ui16(ch[col - 1]))) --col;
    while (col > 0 && word_char(q_ui16(ch[col - 1]))) --col;
    return col;
}

q_ui16 T_win::word_after(q_ui16 col)
{
    const Q_char *ch = s_tek->get_char(0);
    const q_ui16 len = text_len();
    while (col < len && word_char(q_ui16(ch[col]))) ++col;
    while (col < len && !word_char(q_ui16(ch[col]))) ++col;
    return col;
}

void T_win::cursor_to_col(Key_pass &kp, q_ui32 col)
{
    if (wrap) {
        wrap_to_col(col);
        if (wrap_fit()) kp.flg_ref = 1;
        return;
    }
    col = std::min<q_ui32>(col, 0xFFFFu - n_c);
    if (col < n_left) {
        n_left = q_ui16(col);
        kp.flg_ref = 1;
    } else if (col >= q_ui32(n_left) + n_c) {
        n_left = q_ui16(col - n_c + 1);
        kp.flg_ref = 1;
    }
    k_x = q_si16(col - n_left);
}

void T_win::word_move(Key_pass &kp, bool right)
{
    before_move(kp);
    const q_ui32 ln = cur_line();
    const q_ui16 col = cur_col(), len = text_len();
    // At the line's end (or start) the move goes on to the next line's
    // start (or the line before's end), as the arrows go to the next row.
    if (right && col >= len && ln < all_s) {
        cursor_to_col(kp, 0);
        ++k_y;
    } else if (!right && col == 0 && ln > 1) {
        cursor_to_col(kp, s_tek->seek_str(-1, 1)->get_len());
        --k_y;
    } else {
        cursor_to_col(kp, right ? word_after(col) : word_before(col));
    }
    settle(kp);
}

bool T_win::is_word_erase(q_ui8 sc, q_ui8 flg_cntrl, q_ui8 flg_alt)
{
    return flg_cntrl && !flg_alt && (sc == sc_backspace || sc == sc_delete);
}

bool T_win::word_erase(Key_pass &kp, bool forward)
{
    const q_ui32 ln = cur_line();
    if (ln == 0 || ln > all_s) return false;
    const q_ui16 col = cur_col(), len = s_tek->get_len();
    // At the line's end Ctrl+Delete joins the next line as Delete does;
    // at its start Ctrl+Backspace does nothing, as Backspace.
    if (forward && col >= len) {
        delete_at(col, len);
        return true;
    }
    const q_ui16 from = forward ? col : word_before(col);
    const q_ui16 to = forward ? word_after(col) : std::min(col, len);
    if (from == col && to <= from) return false;
    before_move(kp);  // a column block being marked follows the cursor
    if (to > from) {
        hist.keep_run(Undo_history::run_word_erase, ln, s_tek);
        s_tek->del_c(from, q_ui16(to - from));
    }
    cursor_to_col(kp, from);
    if (!kp.flg_ref) {
        put_str(q_ui16(k_y), 0, 1);
        light_cur();
    }
    return true;
}
