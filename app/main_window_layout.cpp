// M_win construction, the layout of both button bars for any client size,
// the function-key relabelling and the full repaint.
#include "app/main_window.h"
#include "app/main_window_labels.h"
#include "graphics/graphics.h"
#include "platform/call_trace.h"
#include "widgets/modal_box.h"

namespace {
// Top and bottom edges of the two upper rows of buttons. The bottom bar reuses yy1 and yy2 as
// distances up from y_max.
const q_ui16 yy1 = 2, yy2 = 14, yy3 = 16, yy4 = 28;
q_ui8 c_old = 0;  // modifier combination the function-key labels show
}  // namespace

M_win::M_win() : c_f1(0, 0, 0), c_c1(0, 0, 0), c_f2(0, 0, 0), c_c2(0, 0, 0), c_f3(0, 0, 0), c_c3(0, 0, 0)
{
    const Call_trace trace("M_win::M_win(void)");
    init();
    texts.push_back(std::make_unique<T_win>());  // the spare of the first text's place
    fill_key_labels();
    set_key_typer(&M_win::box_typed);
}

M_win::~M_win() { const Call_trace trace("M_win::~M_win(void)"); }

void M_win::init()
{
    const Call_trace trace("void M_win::init(void)");
    c_f1 = Col_rgb(110, 70, 255);
    c_c1 = Col_rgb(180, 185, 150);
    c_f2 = Col_rgb(90, 150, 210);
    c_c2 = Col_rgb(0, 0, 0);
    c_f3 = Col_rgb(0, 102, 153);
    c_c3 = Col_rgb(60, 200, 60);
    flg_menu = 0;
    menu_fun = 0;
    // A size of zero differs from that of a real window, so the first refresh lays the buttons
    // out.
    x_max = 0;
    y_max = 0;
    flg_au = 1;
    flg_shift = flg_cntrl = flg_alt = flg_upr = 0;
}

// Rebuilds the buttons of both bars from x_max and y_max, which refresh sets just before the call.
// The clock text is written first because b[14] is built on it.
void M_win::btt_resize()
{
    const Call_trace trace("void M_win::btt_resize(void)");
    dt.get();
    dt.str_print(reinterpret_cast<char *>(b14_s));

    // Whole-pixel columns, with the remainder left to the last ones. For x_max = 799, w is 79:
    // b[0] spans 1 to 78, the clock 554 to 798, and below it b[15] and b[16] meet around xxx =
    // 676.
    const q_ui16 w = x_max / 10;
    for (q_ui16 i = 0; i < 6; ++i) {
        const q_ui16 x1 = w * i + 1, x2 = w * i + w - 1;
        b[2 * i] = Button(x1, yy1, x2, yy2, c_f2, c_c2, b_ps[2 * i]);
        b[2 * i + 1] = Button(x1, yy3, x2, yy4, c_f2, c_c2, b_ps[2 * i + 1]);
    }
    // A setting outside its label table falls back to entry 0 instead of indexing past the end.
    const q_ui8 lang = tw.flg_lang < 2 ? tw.flg_lang : 0;
    const q_ui8 code = tw.flg_code < 5 ? tw.flg_code : 0;
    b[12] = Button(6 * w + 1, yy1, 7 * w - 1, yy2, c_f2, c_c2, b12_s[lang]);
    b[13] = Button(6 * w + 1, yy3, 7 * w - 1, yy4, c_f2, c_c2, b13_s[code]);
    b[14] = Button(7 * w + 1, yy1, x_max - 1, yy2, c_f2, c_c2, b_ps[14]);
    const q_ui16 xxx = 7 * w + (x_max - 7 * w) / 2;
    b[15] = Button(7 * w + 1, yy3, xxx - 1, yy4, c_f1, c_c1, b_ps[15]);
    b[16] = Button(xxx + 1, yy3, x_max - 1, yy4, c_f2, c_c2, b_ps[16]);

    // Fifteen columns, the last one stretched to the edge: for x_max = 799 they step by 53 and
    // bh[14] runs from 743 to 798. y5 lies below y6, as both are measured up from the bottom.
    const q_ui16 w15 = x_max / 15, y5 = y_max - yy1, y6 = y_max - yy2;
    const q_ui8 held[3] = {flg_shift, flg_cntrl, flg_alt};
    for (q_ui16 j = 0; j < 3; ++j) {
        // A held modifier has its two colours exchanged.
        const Col_rgb f = held[j] ? c_c1 : c_f1, t = held[j] ? c_f1 : c_c1;
        bh[j] = Button(w15 * j + 1, y5, w15 * j + w15 - 1, y6, f, t, bh_ps[j]);
    }
    for (q_ui16 j = 3; j < 14; ++j) bh[j] = Button(w15 * j + 1, y5, w15 * j + w15 - 1, y6, c_f2, c_c2, bh_ps[j]);
    bh[14] = Button(14 * w15 + 1, y5, x_max - 1, y6, c_f2, c_c2, bh_ps[14]);
}

// The bar of the key labels, from below the text window's frame down.
Coord M_win::message_strip() const { return Coord(0, q_ui16(y_max - yy2 - 1), x_max, y_max); }

void M_win::view_hs()
{
    const Call_trace trace("void M_win::view_hs(void)");
    // Index of the label layer: Shift and Alt give 1 + 4 = 5. The flags must be 0 or 1, or the
    // index leaves the eight layers.
    const q_ui8 c = q_ui8(flg_shift + 2 * flg_cntrl + 4 * flg_alt);
    if (c != c_old) {
        c_old = c;
        for (int j = 3; j < 15; ++j) bh[j].set_str(bh03_s[j - 3][c]);
        for (int j = 3; j < 15; ++j) bh[j].refresh();
    }
}

// Paints from back to front: background, buttons, text, then an open pop-up, which would be
// covered if drawn earlier. The layout is redone just when the client size has changed.
void M_win::refresh()
{
    const Call_trace trace("void M_win::refresh(void)");
    const q_ui16 x_m = get_maxx(), y_m = get_maxy();
    if (x_m != x_max || y_m != y_max) {
        x_max = x_m;
        y_max = y_m;
        btt_resize();
        // The text window ends at y_max - 17, clear of the message strip that starts at y_max -
        // 15.
        tw.set_size(2, yy4 + 3, x_max - 3, y_max - yy2 - 3);
    }
    draw_set_col_rgb(c_f3);
    // Around the text area only: the text window fills that itself (a
    // screen of 4K is 33 MB, and filling it twice is most of a repaint).
    const Coord &a = tw.text_area();
    // An area that is empty or reaches outside the window gets the plain full fill. The y1 test
    // below keeps y1 - 1 from wrapping to 65535 when the area starts at row 0.
    if (a.x1 < a.x2 && a.y1 <= a.y2 && a.x2 <= x_max && a.y2 <= y_max) {
        if (a.y1 > 0) kvd(0, 0, x_max, q_ui16(a.y1 - 1));
        if (a.y2 < y_max) kvd(0, q_ui16(a.y2 + 1), x_max, y_max);
        kvd(0, a.y1, a.x1, a.y2);
        kvd(a.x2, a.y1, x_max, a.y2);
    } else {
        kvd(0, 0, x_max, y_max);
    }
    for (Button &k : b) k.refresh();
    for (Button &k : bh) k.refresh();
    tw.refresh();
    key_test(0);
    if (flg_menu) {
        // menu_fun tells which object draws the pop-up. The find test is a range, so the values
        // from pop_find to pop_replace_ask must stay together in their enumeration.
        if (menu_fun == pop_goto)
            alt_f8.refresh();
        else if (menu_fun >= pop_find && menu_fun <= pop_replace_ask)
            box.refresh();
        else if (menu_fun == pop_help)
            help.refresh();
        else
            menu.refresh();
    }
}
