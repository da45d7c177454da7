// Keyboard polling in the manner of the PC BIOS keyboard service, over the
// host's key state and message queue. A packed key is sc * 256 + c.
#pragma once
#include "platform/types.h"

// 1 when the key of scan code sc is down now; flg non-zero tells the left and
// right Shift, Ctrl and Alt keys apart.
q_ui8 test_key(q_ui8 sc, q_ui8 flg);

// i = 1: take one pending key message, non-zero if there was one;
// i = 2: discard all pending key and mouse input, 0;
// any other i: wait for a key and return it packed.
q_ui16 bioskeyq(q_ui16 i);

// The character of a key on the US layout, with Shift when shift is set; 0
// for a key without one.
q_ui8 us_key_char(q_ui8 sc, bool shift);

// Waits for a key: its scan code, and its character or 0 for a control key.
void bioskeyq(q_ui8 &sc, q_ui8 &c);
