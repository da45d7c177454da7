#include "widgets/input_field.h"

Q_inp::Q_inp(q_ui16, q_ui16, q_ui16, q_ui16, q_ui8 mode, Col_rgb, Col_rgb)
{
    init();
    flg_mode = mode;
}

Q_inp::~Q_inp() {}

void Q_inp::init()
{
    max = 50;
    num = 0;
    for (int i = 0; i < 55; ++i) sbuf[i] = 0;
    sbuf[0] = ' ';
    c_f1 = Col_rgb(110, 70, 255);
    c_t1 = Col_rgb(180, 185, 150);
    flg_mode = 0;
    pb = nullptr;
}

void Q_inp::resize() {}

void Q_inp::refresh() {}

q_ui16 Q_inp::inp(q_ui8, q_ui16) { return 0; }

q_ui32 Q_inp::get_dig() { return 0; }

q_pchr Q_inp::get_chr() { return sbuf; }

Q_alt_f8::Q_alt_f8() { init(); }

Q_alt_f8::~Q_alt_f8() { del(0); }

void Q_alt_f8::init()
{
    pinp = nullptr;
    c_f1 = Col_rgb(110, 70, 255);
    c_t1 = Col_rgb(180, 185, 150);
    w = Coord();
}

q_ui16 Q_alt_f8::make(q_ui16, q_ui16, q_ui16, q_ui16, Col_rgb, Col_rgb) { return 1; }

void Q_alt_f8::del(q_ui8) { init(); }

void Q_alt_f8::refresh() {}

q_ui32 Q_alt_f8::inp(q_ui8, q_ui16) { return 0xFFFFFFFF; }
