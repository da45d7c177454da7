// PNG files of 0x00RRGGBB pixels (screenshots, golden images, font sheets),
// through stb_image and stb_image_write. Kept out of the core library: the
// editor itself never reads or writes a PNG.
#pragma once
#include <cstddef>
#include <string>
#include <vector>
#include "platform/types.h"

struct Png_image {
    q_ui32 w = 0, h = 0;
    std::vector<q_ui32> px;  // w * h pixels, row by row
};

// Writes 8-bit RGB. False when the file cannot be written completely.
bool png_write(const std::string &path, q_ui32 w, q_ui32 h, const q_ui32 *px);
// Reads any PNG stb_image reads (alpha is dropped). False, with why in
// error, for anything else, a damaged file or one over 16384 pixels a side.
bool png_read(const std::string &path, Png_image &img, std::string &error);
// Decodes a PNG held in memory into 0xAARRGGBB pixels, alpha kept (the
// window's icon). False, with why in error, as png_read.
bool png_decode_argb(const unsigned char *data, std::size_t size, Png_image &img, std::string &error);
