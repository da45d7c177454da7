// The clipboard's conversions between the four code pages and UTF-8: any
// bytes of a page go out as UTF-8 and come back unchanged, and any UTF-8
// (valid or not) comes in as a page's bytes that are a fixed point.
#include <cstdint>
#include <cstdlib>
#include <string>
#include "platform/unicode_pages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    for (q_ui8 page = 0; page < 4; ++page) {
        // A page's bytes through UTF-8 and back.
        const std::string out = page_to_utf8(page, data, size);
        std::size_t replaced = 0;
        if (utf8_to_page(page, out, &replaced) != bytes || replaced) std::abort();
        // Any UTF-8 in: its page form goes out and comes back the same.
        const std::string in = utf8_to_page(page, bytes, &replaced);
        const std::string round = page_to_utf8(page, reinterpret_cast<const q_ui8 *>(in.data()), in.size());
        if (utf8_to_page(page, round) != in) std::abort();
        // next_utf8 always moves on or says the sequence is cut short.
        for (std::size_t i = 0; i < size;) {
            const std::size_t at = i;
            const char32_t c = next_utf8(data, size, i);
            if (c == utf8_short) break;
            if (i <= at || i > size) std::abort();
        }
    }
    return 0;
}
