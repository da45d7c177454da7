// The main window M_win: the one screen of the editor. It owns the text
// window, the two button bars, the print menus and the go-to-line dialog,
// routes every key and click, and runs the 5-second tick.
//   main_window_layout.cpp  construction, layout, labels, repaint
//   main_window_input.cpp   keys, modifiers, mouse, pop-ups, commands
//   main_window_tick.cpp    clock, function-key labels, auto-save
#pragma once
#include "editor/text_window.h"
#include "platform/date_time.h"
#include "platform/types.h"
#include "widgets/button.h"
#include "widgets/input_field.h"
#include "widgets/menu.h"

class M_win {
public:
    Col_rgb c_f1, c_c1;   // status button, inactive modifier buttons
    Col_rgb c_f2, c_c2;   // every other button
    Col_rgb c_f3;         // client background
    Col_rgb c_c3;
    Button b[17];         // top bar
    Button bh[15];        // bottom bar: Shift, Cntrl, Alt, F1..F12
    q_ui8 flg_menu;       // 0 none, 1 pop-up open, 2 choice under way
    q_ui16 menu_fun;      // 1 print font, 2 print resolution, 4 go-to-line
    Q_menu menu;
    Q_alt_f8 alt_f8;
    q_ui16 x_max, y_max;  // client size of the current layout
    T_win tw;
    q_ui8 flg_au;         // auto-save: 0 off, 3 not armed, other armed
    q_ui8 au_h;           // hour at the last arming
    q_si16 au_s;          // second of that hour when the next save is due
    q_ui8 flg_shift, flg_cntrl, flg_alt;
    q_ui8 flg_upr;        // polled keys: 0x80 (left) Shift, 0x40 right Shift, 0x10 Ctrl, 0x04 Alt

    M_win();
    ~M_win();
    void init();

    // Layout and painting.
    void btt_resize();
    void view_hs();       // function-key labels for the held modifiers
    void refresh();

    // Input.
    void key(q_ui8 sc, q_ui8 c);
    void key_test(q_ui8 flg);
    void mouse(q_ui16 mx, q_ui16 my, q_ui8 k);  // k: 1 left, 2 right, 3 middle
    void menu_choice(q_ui16 x, q_ui16 y);  // a click, or a key as (sc, 0)
    void set_lang_w95();
    void in_command(q_ui8 code, void *p, q_ui32 n1, q_ui32 n2, q_ui32 n3, q_ui32 n4, q_ui32 n5);

    // Timer.
    q_ui16 in_tik(q_ui16 y);  // 1: the tick may run with the arrow on the screen
    void tik();

private:
    void switch_lang();
    void view_code();  // relabels the code-page button after tw.flg_code
    void show_status(bool working);
    void close_popup();
};

extern M_win mwin;
extern DateTime dt;  // the clock the layout and the tick read
