// The glyph a stored character is drawn with, on the screen and on paper.
#pragma once
#include "platform/types.h"

// As page_code(page, ic, 0), except that the Windows-1251 characters the
// display code lacks (which that conversion makes blanks) get the nearest
// glyph the font has: << >> as < >, dashes as -, the ellipsis as a middle
// dot, quotes as " and ', and any other as a small square.
q_ui16 display_glyph(q_ui8 page, q_ui16 ic);
