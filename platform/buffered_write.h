// The write of the buffered output files: bytes copied through the file's
// reserve/advance in pieces of at most its buffer, with no allocation (the
// emergency save runs in a signal handler).
#pragma once
#include <cstddef>
#include <cstring>

// Stops early when the file can take no more (reserve gives null).
template <class File> void write_through_buffer(File &file, const void *p, std::size_t n)
{
    const unsigned char *s = static_cast<const unsigned char *>(p);
    while (n) {
        const std::size_t k = n < File::buffer_size ? n : File::buffer_size;
        unsigned char *d = file.reserve(k);
        if (!d) return;
        std::memcpy(d, s, k);
        file.advance(k);
        s += k;
        n -= k;
    }
}
