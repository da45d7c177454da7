// Saving a screen rectangle into a caller's buffer and putting it back.
// The buffer is a 24-byte description followed by the pixels, 32 bits each
// (bytes blue, green, red, 0), rows top first. Corners are logical, like
// all drawing: through the viewport origin; putting back is clipped.
#pragma once
#include "platform/types.h"

#pragma pack(push, 1)
struct Q_bitmap {
    q_si32 bmType;  // 0
    q_si32 bmWidth;
    q_si32 bmHeight;
    q_si32 bmWidthBytes;  // 4 x bmWidth
    q_ui16 bmPlanes;      // 1
    q_ui16 bmBitsPixel;   // 32
    q_ui32 bmBits;        // low 32 bits of the address of byte 24
};
#pragma pack(pop)
static_assert(sizeof(Q_bitmap) == 24);

// Whether d describes a picture as get_image writes them (16-bit sides,
// 32-bit pixels, rows of 4 x width bytes).
bool image_described(const Q_bitmap &d);

// Bytes to reserve for get_image of the rectangle: room for one column and
// one row more than it stores, plus 31 for the description. Works before
// the window exists.
q_ui32 image_size(q_ui16 x1, q_ui16 y1, q_ui16 x2, q_ui16 y2);
// Saves columns x1..x2-1, rows y1..y2-1 (corners in either order) into p.
void get_image(q_ui16 x1, q_ui16 y1, q_ui16 x2, q_ui16 y2, q_pui8 p);
// Moves columns x1..x2-1, rows y1..y2-1 of the window by (dx, dy), as
// saving them and putting them back there would, without a buffer.
void move_image(q_ui16 x1, q_ui16 y1, q_ui16 x2, q_ui16 y2, q_si16 dx, q_si16 dy);
// Draws the saved picture with its top left corner at (x, y); type unused.
void put_image(q_ui16 x, q_ui16 y, const q_ui8 *p, q_ui8 type);
// The copy both share, for the picture described by img: flg set, img's
// pixels to the screen at (x, y); else, when p is not null, the screen at
// (x, y) into p (bmWidthBytes x bmHeight bytes).
void ddb_op(const q_ui8 *img, q_ui16 x, q_ui16 y, q_pui8 p, q_ui8 flg);
