// The file-name dialog and the request to end the program.
#pragma once
#include "platform/types.h"

// Asks for a file to open (flg 0) or to save (flg 1), offering the name in
// p. On a choice the chosen path is in p (n bytes with its NUL) and the
// result is the offset of the name after the last path separator; 0 when
// cancelled or when the path does not fit, and p is then unchanged.
q_ui16 get_fname(q_pchr p, q_ui16 n, q_ui8 flg);
// Asks the message loop to end the program; returns at once.
void q_exit();
