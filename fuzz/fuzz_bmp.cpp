// A BMP file of any bytes: the reader checks every size and offset before
// a pixel is read; what it takes in writes out and reads back the same.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>
#include "fuzz/quiet_host.h"
#include "graphics/bmp_file.h"
#include "graphics/images.h"
#include "graphics/palette.h"
#include "platform/memory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    quiet_host();
    load_std_pal();
    std::vector<q_ui8> dib(data, data + size);
    q_pui8 ddb = nullptr;
    const q_ui32 n = dib_to_ddb(dib.data(), ddb, q_ui32(dib.size()));
    if (!n) {
        if (ddb) std::abort();  // a refused file leaves nothing behind
        return 0;
    }
    // Written out as a 24-bit BMP and read back, a picture stays as it is
    // (after the first pass: the palette of an indexed file may give a
    // colour two entries).
    q_pui8 dib2 = nullptr, ddb2 = nullptr, dib3 = nullptr, ddb3 = nullptr;
    const q_ui32 m2 = ddb_to_dib(ddb, dib2);
    if (!m2) std::abort();
    const q_ui32 n2 = dib_to_ddb(dib2, ddb2, m2);
    if (!n2) std::abort();
    const q_ui32 m3 = ddb_to_dib(ddb2, dib3);
    const q_ui32 n3 = m3 ? dib_to_ddb(dib3, ddb3, m3) : 0;
    // The same description (but the address it holds) and the same pixels.
    const std::size_t at = sizeof(Q_bitmap) - sizeof(q_ui32);
    if (n3 != n2 || n2 < sizeof(Q_bitmap) || std::memcmp(ddb2, ddb3, at) != 0 ||
        std::memcmp(ddb2 + sizeof(Q_bitmap), ddb3 + sizeof(Q_bitmap), n2 - sizeof(Q_bitmap)) != 0)
        std::abort();
    for (q_pui8 p : {ddb, dib2, ddb2, dib3, ddb3}) q_free(p);
    return 0;
}
