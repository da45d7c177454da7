// Reading the stroke steps of a CHR glyph: two bytes per step, never past
// the end of the image.
#pragma once
#include "platform/types.h"

enum class Chr_op { move, draw, end };

struct Chr_step {
    Chr_op op;
    q_si16 x, y;   // font units, y upwards
    q_ui8 b0, b1;  // the raw bytes
};

// 7-bit two's complement: 0x40..0x7F are -64..-1.
inline q_si16 chr_coord(q_ui8 b) { return q_si16((b & 0x40) ? (b & 0x7F) - 128 : (b & 0x7F)); }

// Decodes the step at p and advances p; false (p unchanged) when the step
// would run past end, the first byte after the image.
inline bool next_chr_step(const q_ui8 *&p, const q_ui8 *end, Chr_step &s)
{
    if (end - p < 2) return false;
    s.b0 = p[0];
    s.b1 = p[1];
    p += 2;
    s.x = chr_coord(s.b0);
    s.y = chr_coord(s.b1);
    s.op = !(s.b0 & 0x80) ? Chr_op::end : (s.b1 & 0x80) ? Chr_op::draw : Chr_op::move;
    return true;
}
