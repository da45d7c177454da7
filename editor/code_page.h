// One character between a text's code page (flg_code: 0 Ansi, 1 Win1251,
// 2 KOI8, 3 ISO 8859-5; others as Ansi) and the display code, Ansi.
#pragma once
#include "platform/types.h"

// The pages' names, as the code-page button shows them.
inline constexpr const char *page_names[4] = {"Ansi", "Win1251", "Koi8", "Iso8859"};

// flg 0 stored to display, otherwise display to stored. A converted value is
// cut to 8 bits; an unconverted one is returned whole.
q_ui16 page_code(q_ui8 page, q_ui16 ic, q_ui8 flg);
