// The four code pages against an outside oracle: the C library's iconv
// (glibc's tables), byte by byte. Where ours differs on purpose, the table
// below says why; any other difference is a fault in our tables.
#include <gtest/gtest.h>
#if __has_include(<iconv.h>) && !defined(_WIN32)
#include <iconv.h>
#include <cstdio>
#include "platform/unicode_pages.h"

namespace {

struct Deliberate {
    q_ui8 page, byte;
    char32_t ours;  // iconv has no character there
    const char *why;
};
const Deliberate deliberate[] = {
    // Unassigned in Windows-1251: kept as the C1 control of its number, so
    // that a file holding it loads and saves back byte for byte.
    {page_win1251, 0x98, 0x98, "unassigned, kept as U+0098"},
};

TEST(Code_page_oracle, EveryByteOfTheFourPagesIsIconvsCharacterOrADeliberateDifference)
{
    const char *names[] = {"CP866", "CP1251", "KOI8-R", "ISO-8859-5"};
    for (q_ui8 page = 0; page < 4; ++page) {
        iconv_t cd = iconv_open("UTF-32LE", names[page]);
        ASSERT_NE(cd, iconv_t(-1)) << names[page];
        for (int b = 0; b < 256; ++b) {
            char in = char(b), out[4] = {};
            char *ip = &in, *op = out;
            std::size_t il = 1, ol = sizeof out;
            const bool has = iconv(cd, &ip, &il, &op, &ol) != std::size_t(-1);
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            const char32_t theirs = char32_t(q_ui8(out[0]) | q_ui8(out[1]) << 8 | q_ui8(out[2]) << 16);
            const char32_t ours = page_to_unicode(page, q_ui8(b));
            const Deliberate *d = nullptr;
            for (const Deliberate &x : deliberate)
                if (x.page == page && x.byte == b) d = &x;
            if (d)
                EXPECT_TRUE(!has && ours == d->ours) << names[page] << " byte " << b << ": " << d->why;
            else
                EXPECT_TRUE(has && ours == theirs) << names[page] << " byte " << b << ": ours U+" << std::hex
                                                   << unsigned(ours) << ", iconv U+" << unsigned(theirs);
        }
        iconv_close(cd);
    }
}

}  // namespace
#endif
