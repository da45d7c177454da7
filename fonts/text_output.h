// Text output with the current font p_chr: a byte string from a top-left
// position, broken into lines, ended by a terminator or a count. The line
// advance is the font's standard height times its vertical scale, plus ylin.
#pragma once
#include "platform/types.h"

extern q_ui16 limit;  // the most bytes one call takes (10000 outside counted calls)

void out_txt(q_ui16 x, q_ui16 y, q_pchr p);               // LF breaks, NUL ends
void out_txt_0d0a(q_ui16 x, q_ui16 y, q_pui8 p);          // CR or CR LF breaks, NUL ends
void out_txt_s(q_ui16 x, q_ui16 y, q_pui8 p);             // LF breaks, '@' ends
void out_txt_nn(q_ui16 x, q_ui16 y, q_pui8 p, q_ui16 n);  // n bytes, no breaks
// The counted forms of the first three: at most n bytes.
void out_txt_n(q_ui16 x, q_ui16 y, q_pchr p, q_ui16 n);
void out_txt_n_0d0a(q_ui16 x, q_ui16 y, q_pui8 p, q_ui16 n);
void out_txt_n_s(q_ui16 x, q_ui16 y, q_pui8 p, q_ui16 n);
