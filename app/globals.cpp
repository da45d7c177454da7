// Every global object of the program, in the order the editor needs them
// built (one translation unit, so C++ keeps this order).
#include "app/main_window.h"
#include "fonts/builtin_fonts.h"
#include "graphics/arrow.h"
#include "platform/date_time.h"

Font_chr f_8x14(f8x14_chr, f8x14_chr_size, f8x14_chr_ext, f8x14_chr_ext_size);
Font_chr f_sans(sans_chr, sans_chr_size, sans_chr_ext, sans_chr_ext_size);
Font_chr f_litt(litt_chr, litt_chr_size, litt_chr_ext, litt_chr_ext_size);  // built last: the current font
M_win mwin;
Strelka st(30, 25);
DateTime dt;  // the main window's clock
