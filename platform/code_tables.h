// The byte tables of the keyboard and the code pages: scan code to the US
// key, Shift forms, the English and Russian layouts, and conversion between
// "ansi" (code page 866, the display code) and the other three code pages.
#pragma once
#include "platform/types.h"

class Q_code {
public:
    static q_ui8 sc_to_key(q_ui8 sc);   // set-1 scan code to the unshifted US character, or 0
    static q_ui8 key_to_up(q_ui8 c);    // a character's Shift form
    static q_ui8 key_to_down(q_ui8 c);  // its unshifted form
    static q_ui8 eng_to_rus(q_ui8 c);   // US key to the Russian letter on it
    static q_ui8 rus_to_eng(q_ui8 c);
    static q_ui8 win1251_to_ansi(q_ui8 c);
    static q_ui8 ansi_to_win1251(q_ui8 c);
    static q_ui8 koi8_to_ansi(q_ui8 c);
    static q_ui8 ansi_to_koi8(q_ui8 c);
    static q_ui8 iso8859_to_ansi(q_ui8 c);
    static q_ui8 ansi_to_iso8859(q_ui8 c);
};
