// The main window controller: the one screen of the system.
#pragma once
#include "platform/types.h"

class M_win {
public:
    void refresh();                       // repaints the whole client area
    void key(q_ui8 sc, q_ui8 c);          // a key went down, or a modifier went up
    void mouse(q_ui16 mx, q_ui16 my, q_ui8 k);  // a button (1 left, 2 right, 3 middle) was released
    q_ui16 in_tik(q_ui16 y);              // 1: the tick may run with the arrow on the screen
    void tik();                           // the 5-second timer tick
    void in_command(q_ui8 code, void *p, q_ui32 n1, q_ui32 n2, q_ui32 n3, q_ui32 n4, q_ui32 n5);
    void set_lang_w95();                  // Shift+Alt becomes the language toggle
};

extern M_win mwin;
