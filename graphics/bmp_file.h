// Converting an image buffer (graphics/images.h) to and from a BMP file
// image in memory. Both allocate the result with q_alloc (free it with
// q_free), refuse to overwrite a non-null target, and return the size of
// the block's contents, or 0.
#pragma once
#include "platform/types.h"

// A 24-bit BMP of the picture.
q_ui32 ddb_to_dib(const q_ui8 *p_ddb, q_pui8 &p_dib);
// Reads a 1-, 4-, 8- or 24-bit uncompressed BMP of dib_len bytes; every
// size, offset and row count is checked against dib_len before a pixel is
// read (0 for a damaged or unsupported file). A colour table also becomes
// the first entries of the working palette. Returns the image_size value.
q_ui32 dib_to_ddb(const q_ui8 *p_dib, q_pui8 &p_ddb, q_ui32 dib_len);
