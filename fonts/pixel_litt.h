// The small form of LITT: letters drawn on whole pixels, for labels whose
// stroke letters would get a cell under about 6 pixels. Strokes scaled that
// far fall between pixels and run together ("F10-Blmove" became a smudge);
// these letters keep one pixel per stroke and one pixel between letters.
#pragma once
#include "platform/types.h"

namespace pixel_litt {

// Rows of every glyph: 7 down to the base line (capitals and ascenders),
// then 2 of descenders.
inline constexpr int height = 9;

// Width in pixels of the label text (CP866) with its leading and trailing
// blanks left out, or -1 when a character has no small glyph.
int width(q_pchr text);

// Draws the text as width measures it, its top-left at (x, y), in the
// current colour.
void draw(int x, int y, q_pchr text);

}  // namespace pixel_litt
