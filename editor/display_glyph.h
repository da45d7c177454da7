// The glyph a stored character is drawn with, on the screen and on paper.
#pragma once
#include <cstddef>
#include "platform/types.h"

// As page_code(page, ic, 0), except that the Windows-1251 characters the
// display code lacks (which that conversion makes blanks) get the nearest
// glyph the font has: << >> as < >, dashes as -, the ellipsis as a middle
// dot, quotes as " and ', and any other as a small square.
q_ui16 display_glyph(q_ui8 page, q_ui16 ic);

// The glyph of Unicode character u: the display code's own, else that of
// the Windows-1251 character (so quotes and dashes draw as above), else
// the small square; a control character is a blank.
q_ui8 unicode_glyph(char32_t u);
// The glyphs of a text of n bytes, UTF-8, or CP866 bytes when it is not
// valid UTF-8 (controls as blanks), into out (room for n); their count.
std::size_t text_glyphs(const char *text, std::size_t n, q_ui8 *out);
