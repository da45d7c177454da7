// Construction, geometry, status fields and the code-page conversion of T_win.
#include "editor/text_window.h"
#include <cmath>
#include <cstdio>
#include <cstring>
#include "editor/text_window_consts.h"
#include "platform/call_trace.h"
#include "editor/code_page.h"
#include "editor/window_title.h"
#include "fonts/extra_glyphs.h"
#include "platform/diagnostics.h"
#include "platform/host.h"
#include "platform/memory.h"
#include "platform/scan_codes.h"

namespace {
// The text's lines at the end of the run, still reachable, so that leak
// checkers count them as memory in use rather than lost.
Q_str *lines_at_exit = nullptr;
}  // namespace

T_win::T_win() : str_top(nullptr), str_blk(nullptr), str_bottom(str_top.down)
{
    Call_trace tr("T_win::T_win(void)");
    init();
    hist.ask_unrecorded = [] {
        const Question q{" Undo",
                         "This change cannot be undone: do it anyway? Y/N",
                         "",
                         {{sc_y, " Y-Yes"}, {sc_n, " N-No"}}};
        const int a = host().ask(q);
        return a < 0 ? -1 : a == 0 ? 1 : 0;
    };
}

T_win::~T_win()
{
    Call_trace tr("T_win::~T_win(void)");
    q_free(b0_s);
    b0_s = nullptr;
    if (text_at_exit && str_top.down) {
        // Freeing a large text line by line would take most of a second.
        lines_at_exit = str_top.down;
        Q_str::unlink_chain(lines_at_exit, str_bottom ? str_bottom : str_top.seek_str(0, 2));
    } else {
        str_top.erase_all();
    }
    // The block's copy is erased on both paths; text_at_exit spares only the text's own lines.
    str_blk.erase_all();
    q_free(buf_scroll);
    buf_scroll = nullptr;
    buf_scroll_size = 0;
}

void T_win::init()
{
    Call_trace tr("void T_win::init(void)");
    c_f1 = Col_rgb(0, 102, 153);
    c_c1 = Col_rgb(60, 250, 60);
    c_f2 = Col_rgb(0, 200, 102);
    c_c2 = Col_rgb(0, 0, 250);
    c_c3 = Col_rgb(200, 200, 200);
    c_f4 = Col_rgb(90, 150, 210);
    c_c4 = Col_rgb(0, 0, 0);
    c_f5 = Col_rgb(200, 250, 200);
    c_c5 = Col_rgb(0, 0, 50);
    w = Coord(20, 20, 100, 100);
    all_s = 0;
    wt = Coord(40, 40, 80, 80);
    xxt = 10;
    yyt = 18;
    mxt = myt = 1.0;
    xt0 = 1;
    yt0 = 7;
    s_e = s_tek = str_top.seek_str(0, 0);
    n_st = n_c = 1;
    n_left = 0;
    k_x = k_y = 0;
    n_est = 0;
    flg_blk = flg_blk_type = 0;
    blk_s1 = blk_s2 = 0;
    blk_c1 = blk_c2 = 0;
    flg_lang = 0;
    flg_code = 0;
    form = File_form();
    // A repeated init keeps the buffer it has and only resets the name. Without memory b0_s stays
    // null and name_label falls back to s_non.
    if (!b0_s) b0_s = static_cast<q_pui8>(q_alloc(name_buf_size, 1));
    if (!b0_s) {
        qwarning("void T_win::init(void)", "No memory for file patch", "", "", "", 0, 0);
        return;
    }
    std::memcpy(b0_s, s_non, sizeof s_non);
}

void T_win::set_size(q_ui16 xx1, q_ui16 yy1, q_ui16 xx2, q_ui16 yy2)
{
    Call_trace tr("void T_win::set_size(q_ui16 xx1,q_ui16 yy1,q_ui16 xx2,q_ui16 yy2)");
    w = Coord(xx1, yy1, xx2, yy2);
    wt = Coord(xx1 + 7, yy1 + status_bottom + 4, xx2 - 5, yy2 - 2);
    // Whole cells only: with x from 0 to 800 the text area is 7 to 795, so 788 / 10 gives 78
    // columns and 8 pixels are left over.
    n_st = (wt.y2 - wt.y1) / yyt;
    n_c = (wt.x2 - wt.x1) / xxt;
    // A window too small for one cell still keeps one row and column, so
    // the cursor always has a cell to stand on.
    if (n_st == 0) n_st = 1;
    if (n_c == 0) n_c = 1;
    if (k_y >= n_st) k_y = q_si16(n_st - 1);
    if (k_x >= n_c) k_x = q_si16(n_c - 1);
    // k_y may just have been pulled in, so the cursor's line is found again from s_e, which stays
    // in the first row.
    s_tek = s_e->seek_str(k_y, 1);
    btt_resize();
}

void T_win::fit_name_scale()
{
    // One size of lettering whatever letters the name holds: the height and
    // the line's place as for letters that reach as high and as low as any
    // (H and p), the width as the name needs, never wider than high.
    static const q_ui8 high_and_low[] = "H";  // only measured: never written
    const Button tall(b[0].x1, b[0].y1, b[0].x2, b[0].y2, c_f4, c_c4, const_cast<q_pchr>(high_and_low));
    q_fl64 mx, my, tall_mx, tall_my;
    b[0].get_mas(mx, my);
    tall.get_mas(tall_mx, tall_my);
    b[0].set_mas(std::min(mx, std::ceil(tall_my)), tall_my);
    b[0].y0 = tall.y0;
}

void T_win::format_status()
{
    std::snprintf(reinterpret_cast<char *>(b1_s), sizeof b1_s, "Pos %5.5lu",
                  static_cast<unsigned long>(cur_col() + 1u));
    std::snprintf(reinterpret_cast<char *>(b2_s), sizeof b2_s, "Str %5.5lu",
                  static_cast<unsigned long>(cur_line()));
    std::snprintf(reinterpret_cast<char *>(b3_s), sizeof b3_s, "All %5.5lu", static_cast<unsigned long>(all_s));
    // A number of more than five digits is fitted to its field anew, and
    // one of five again when it is back.
    const q_pui8 labels[] = {b1_s, b2_s, b3_s};
    for (int i = 0; i < 3; ++i) {
        const std::size_t n = std::strlen(reinterpret_cast<const char *>(labels[i]));
        if (n == fitted_len[i]) continue;
        fitted_len[i] = n;
        b[i + 1].set_str(labels[i]);
    }
}

void T_win::btt_resize()
{
    Call_trace tr("void T_win::btt_resize(void)");
    q_ui16 q = (w.x2 - w.x1) / 8;
    format_status();
    q_ui16 top = w.y1 + status_top, bottom = w.y1 + status_bottom;
    b[0] = Button(w.x1 + 6, top, 5 * q - 1, bottom, c_f4, c_c4, name_text());
    b[1] = Button(5 * q + 1, top, 6 * q - 1, bottom, c_f4, c_c4, b1_s);
    b[2] = Button(6 * q + 1, top, 7 * q - 1, bottom, c_f4, c_c4, b2_s);
    b[3] = Button(7 * q + 1, top, w.x2 - 5, bottom, c_f4, c_c4, b3_s);
    const q_pui8 labels[] = {b1_s, b2_s, b3_s};
    for (int i = 0; i < 3; ++i) fitted_len[i] = std::strlen(reinterpret_cast<const char *>(labels[i]));
    std::memset(shown_s, 0, sizeof shown_s);  // the new fields are not drawn yet
    fit_name_scale();
    show_title();
}

q_pchr T_win::name_label() { return b0_s ? b0_s : s_non; }

q_pchr T_win::name_text()
{
    // The change mark is drawn only: b0_s stays the name a save uses.
    flg_mark = hist.changed();
    name_field = place;
    if (flg_mark) name_field += '*';
    // The name's characters (a system's UTF-8 name) as the label draws them.
    name_field += label_text(reinterpret_cast<const char *>(name_label()));
    if (form.utf8) name_field += "  UTF-8";
    return reinterpret_cast<q_pchr>(name_field.data());
}

void T_win::view_name()
{
    Call_trace tr("void T_win::view_name(void)");
    b[0].set_str(name_text());
    fit_name_scale();
    b[0].refresh();
    show_title();
}

void T_win::show_title()
{
    if (has_host()) host().set_title(window_title(reinterpret_cast<const char *>(name_label()), flg_mark).c_str());
}

void T_win::view_pos()
{
    Call_trace tr("void T_win::view_pos(void)");
    show_field(1);
}

void T_win::view_str()
{
    Call_trace tr("void T_win::view_str(void)");
    show_field(2);
}

void T_win::view_all()
{
    Call_trace tr("void T_win::view_all(void)");
    show_field(3);
}

void T_win::show_field(int i)
{
    format_status();
    const q_pui8 labels[] = {b1_s, b2_s, b3_s};
    q_ui8 *shown = shown_s[i - 1];
    if (std::strcmp(reinterpret_cast<const char *>(labels[i - 1]), reinterpret_cast<const char *>(shown)) == 0)
        return;
    b[i].refresh();
    std::memcpy(shown, labels[i - 1], sizeof shown_s[0]);
}

q_ui16 T_win::code(q_ui16 ic, q_ui8 flg)
{
    Call_trace tr("q_ui16 T_win::code(q_ui16 ic,q_ui8 flg)");
    return page_code(flg_code, ic, flg);
}

q_ui16 T_win::in(q_ui16 x, q_ui16 y) { return w.in(x, y); }

// Set n_est and k_y first: s_e is found from the one, then s_tek from s_e and the other. Nothing
// is drawn here.
void T_win::set_view(Q_str *known, q_ui32 known_n)
{
    s_e = line(n_est, known, known_n);
    s_tek = s_e->seek_str(k_y, 1);
}

void T_win::show_new_view()
{
    set_view();
    refresh_str();
    light_cur();
    view_pos();
    view_str();
    view_all();
}

Q_str *T_win::line(q_ui32 n, Q_str *known, q_ui32 known_n)
{
    // The bottom sentinel's number is all_s + 1: three text lines are 1 to 3 and it is 4. So all_s
    // must already match the list.
    return index.line(&str_top, str_bottom, all_s + 1, n, known, known_n);
}

// The old bounds stay in blk_s1 to blk_c2 and mean nothing while flg_blk is 0; redrawing the
// highlight is left to the caller.
void T_win::unmark()
{
    flg_blk = 0;
    flg_blk_type = 0;
}
