#include "widgets/menu.h"

Q_menu::Q_menu() { init(); }

Q_menu::~Q_menu() { del(0); }

void Q_menu::init()
{
    buf = nullptr;
    size = 0;
    c_f1 = Col_rgb(110, 70, 255);
    c_t1 = Col_rgb(180, 185, 150);
    w = Coord();
    num = 0;
    nv = 0;
    pt = nullptr;
    pb = nullptr;
}

q_ui16 Q_menu::make(q_ui16, q_ui16, q_ui16, q_ui16, q_ui16, q_pchr *, Col_rgb, Col_rgb) { return 2; }

void Q_menu::del(q_ui8) { init(); }

void Q_menu::refresh() {}

q_ui16 Q_menu::choice(q_ui16, q_ui16) { return 0xFFFF; }
