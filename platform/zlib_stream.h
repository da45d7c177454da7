// zlib streams (RFC 1950/1951) for our PNG files, without a library.
#pragma once
#include <cstddef>
#include <string>
#include <vector>
#include "platform/types.h"

// One block of fixed Huffman codes with LZ77 matches; row_length (the
// distance to the byte above in an image, 0 for none) is tried as a match
// besides the recent ones.
std::vector<q_ui8> zlib_compress(const std::vector<q_ui8> &raw, std::size_t row_length);
// Any valid stream (stored, fixed and dynamic blocks). False, with why in
// error, for a broken stream or one that would exceed max_size bytes.
bool zlib_decompress(const std::vector<q_ui8> &z, std::size_t max_size, std::vector<q_ui8> &raw, std::string &error);

q_ui32 adler32_of(const q_ui8 *p, std::size_t n, q_ui32 adler = 1);
