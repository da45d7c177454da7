/*
 * Copies pixels between the drawing device and a caller's buffer that begins with its own
 * description. Saving writes that description first and then lets ddb_op read it back, so both
 * directions share one loop that moves a row at a time through a temporary vector.
 */
#include "graphics/images.h"
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>
#include "graphics/device.h"

namespace {

Q_bitmap describe(q_si32 w, q_si32 h, const q_ui8 *pixels)
{
    return {0, w, h, 4 * w, 1, 32, q_ui32(reinterpret_cast<std::uintptr_t>(pixels))};
}

static_assert(std::endian::native == std::endian::little, "a pixel's bytes are its 32-bit value");

// Bytes blue, green, red, 0: on a little-endian machine the value itself,
// which lets whole rows convert at memory speed.
void store_rgb(q_ui8 *p, q_ui32 rgb)
{
    rgb &= 0xFFFFFF;
    std::memcpy(p, &rgb, 4);
}

q_ui32 load_rgb(const q_ui8 *p)
{
    q_ui32 v;
    std::memcpy(&v, p, 4);
    return v & 0xFFFFFF;
}

}  // namespace

bool image_described(const Q_bitmap &d)
{
    // Bounding the sides first keeps 4 * bmWidth from overflowing and the sizes in ddb_op from
    // going negative.
    return d.bmWidth >= 0 && d.bmWidth <= 0xFFFF && d.bmHeight >= 0 && d.bmHeight <= 0xFFFF &&
           d.bmBitsPixel == 32 && d.bmWidthBytes == 4 * d.bmWidth;
}

q_ui32 image_size(q_ui16 x1, q_ui16 y1, q_ui16 x2, q_ui16 y2)
{
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // Computed in 64 bits, since a full 65536 x 65536 area needs 2^34 bytes. Corners (0, 0) and
    // (9, 4) give 4 * 10 * 5 + 31 = 231, while get_image stores 24 + 4 * 9 * 4 = 168.
    const std::uint64_t n = 4 * std::uint64_t(x2 - x1 + 1) * (y2 - y1 + 1) + 31;
    return n > 0xFFFFFFFFu ? 0xFFFFFFFFu : q_ui32(n);  // too large for any allocation
}

void get_image(q_ui16 x1, q_ui16 y1, q_ui16 x2, q_ui16 y2, q_pui8 p)
{
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const Q_bitmap d = describe(x2 - x1, y2 - y1, p + sizeof(Q_bitmap));
    // Must precede ddb_op, which takes the picture's size from these bytes. Equal x or y corners
    // leave no pixels, only the description.
    std::memcpy(p, &d, sizeof d);
    ddb_op(p, x1, y1, p + sizeof(Q_bitmap), 0);
}

void put_image(q_ui16 x, q_ui16 y, const q_ui8 *p, q_ui8) { ddb_op(p, x, y, nullptr, 1); }

void move_image(q_ui16 x1, q_ui16 y1, q_ui16 x2, q_ui16 y2, q_si16 dx, q_si16 dy)
{
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    device_move_rect(x1, y1, x2, y2, dx, dy);
}

void ddb_op(const q_ui8 *img, q_ui16 x, q_ui16 y, q_pui8 p, q_ui8 flg)
{
    Q_bitmap d;
    // Copied out because the caller's buffer need not be aligned for Q_bitmap.
    std::memcpy(&d, img, sizeof d);
    if (!image_described(d) || (!flg && !p)) return;
    const q_ui8 *saved = img + sizeof(Q_bitmap);
    std::vector<q_ui32> row(std::size_t(d.bmWidth));
    for (q_si32 r = 0; r < d.bmHeight; ++r) {
        const std::size_t at = std::size_t(r) * d.bmWidthBytes;
        if (flg) {
            for (q_si32 c = 0; c < d.bmWidth; ++c) row[c] = load_rgb(saved + at + 4 * c);
            device_write_row(x, y + r, d.bmWidth, row.data());
        } else {
            device_read_row(x, y + r, d.bmWidth, row.data());
            for (q_si32 c = 0; c < d.bmWidth; ++c) store_rgb(p + at + 4 * c, row[c]);
        }
    }
}
