// The three fonts built into the program: their CHR images (made by
// tools/make_fonts) and the global font objects over them.
#pragma once
#include "fonts/stroke_font.h"

extern q_ui8 f8x14_chr[];  // the editor's text font, 10 x 18 cells at scale 1
extern const q_ui32 f8x14_chr_size;
extern q_ui8 sans_chr[];  // simplex sans serif, for printing
extern const q_ui32 sans_chr_size;
extern q_ui8 litt_chr[];  // small simplex, stretched on every button label
extern const q_ui32 litt_chr_size;
// Their extension tables: the glyphs beyond the CHR images (docs/fonts.md).
extern const q_ui8 f8x14_chr_ext[];
extern const q_ui32 f8x14_chr_ext_size;
extern const q_ui8 sans_chr_ext[];
extern const q_ui32 sans_chr_ext_size;
extern const q_ui8 litt_chr_ext[];
extern const q_ui32 litt_chr_ext_size;

// Defined in app/globals.cpp in this order, so that f_litt is current.
extern Font_chr f_8x14;
extern Font_chr f_sans;
extern Font_chr f_litt;
