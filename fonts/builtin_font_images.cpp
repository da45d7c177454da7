/*
 * Defines the three font images as one zero byte each, size 0.
 */
#include "fonts/builtin_fonts.h"
q_ui8 f8x14_chr[1] = {0};
const q_ui32 f8x14_chr_size = 0;
q_ui8 sans_chr[1] = {0};
const q_ui32 sans_chr_size = 0;
q_ui8 litt_chr[1] = {0};
const q_ui32 litt_chr_size = 0;
