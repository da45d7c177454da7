// PNG files of 0x00RRGGBB pixels (screenshots, golden images, contact
// sheets), without a library.
#pragma once
#include <string>
#include <vector>
#include "platform/types.h"

struct Png_image {
    q_ui32 w = 0, h = 0;
    std::vector<q_ui32> px;  // w * h pixels, row by row
};

// Writes 8-bit RGB, compressed (zlib_stream.h). False when the file cannot
// be written completely.
bool png_write(const std::string &path, q_ui32 w, q_ui32 h, const q_ui32 *px);
// Reads 8-bit RGB or RGBA files without interlace (alpha is dropped).
// False, with why in error, for anything else or a damaged file.
bool png_read(const std::string &path, Png_image &img, std::string &error);

q_ui32 crc32_of(const q_ui8 *p, std::size_t n, q_ui32 crc = 0);
