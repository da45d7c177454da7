// PNG files of 0x00RRGGBB pixels (screenshots, golden images, contact
// sheets). The writer needs no library: 8-bit RGB, stored deflate blocks.
#pragma once
#include <string>
#include <vector>
#include "platform/types.h"

struct Png_image {
    q_ui32 w = 0, h = 0;
    std::vector<q_ui32> px;  // w * h pixels, row by row
};

// False when the file cannot be written completely.
bool png_write(const std::string &path, q_ui32 w, q_ui32 h, const q_ui32 *px);
// Reads 8-bit RGB or RGBA files without interlace whose image data uses
// stored deflate blocks (what png_write makes). False, with why in error,
// for anything else.
bool png_read(const std::string &path, Png_image &img, std::string &error);

q_ui32 crc32_of(const q_ui8 *p, std::size_t n, q_ui32 crc = 0);
q_ui32 adler32_of(const q_ui8 *p, std::size_t n, q_ui32 adler = 1);
