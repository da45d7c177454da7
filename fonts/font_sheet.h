// The font viewer: a PNG contact sheet of every code of a font with its
// hexadecimal number, and a sample of text in the font's own cell grid
// (for 8x14 the 10 x 18 text grid of the editor, box drawing included).
#pragma once
#include <string>

// font: "8x14", "sans", "litt" or the name of a CHR file; scale from 1 to 16.
// Returns 0, or 1 with the reason on standard error.
int write_font_sheet(const std::string &out_png, const std::string &font, int scale);
