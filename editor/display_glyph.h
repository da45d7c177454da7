// The glyph a stored character is drawn with, on the screen and on paper.
// Glyph numbers are those the fonts take (fonts/extra_glyphs.h): 0-255 the
// CP866 order, above it the extra glyphs, each a character of its own; a
// font without an extra glyph draws the nearest CP866 one.
#pragma once
#include "fonts/extra_glyphs.h"  // unicode_glyph, the one way from a character to its glyph; text_glyphs
#include "platform/types.h"

// The glyph of stored character ic of page, found through its Unicode code
// point; control codes, and every character of a CP866 text, draw as
// page_code(page, ic, 0).
q_ui16 display_glyph(q_ui8 page, q_ui16 ic);
