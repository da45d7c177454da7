// The glyphs Windows-1251 punctuation is drawn with.
#include <gtest/gtest.h>
#include "editor/code_page.h"
#include "editor/display_glyph.h"
#include "platform/unicode_pages.h"

namespace {

TEST(DisplayGlyph, Windows1251PunctuationGetsTheNearestGlyph)
{
    const struct {
        char32_t u;
        q_ui8 glyph;
    } cases[] = {
        {0x00AB, '<'}, {0x00BB, '>'}, {0x2014, '-'},  {0x2013, '-'},  {0x2026, 0xFA}, {0x201C, '"'},
        {0x201D, '"'}, {0x201E, '"'}, {0x2018, '\''}, {0x2019, '\''}, {0x201A, '\''}, {0x2022, 0xF9},
        {0x2030, '%'}, {0x2122, 'T'}, {0x20AC, 0xFE}, {0x0402, 0xFE}, {0x00A0, ' '},
    };
    for (const auto &c : cases)
        EXPECT_EQ(display_glyph(page_win1251, unicode_to_page(page_win1251, c.u)), c.glyph) << unsigned(c.u);
    for (int b = 0; b < 256; ++b) {
        const q_ui16 d = page_code(page_win1251, q_ui16(b), 0);
        // Only the no-break space is still drawn blank; what the table
        // converts to a glyph keeps it, and other pages are untouched.
        if (b >= 0x80 && b != 0xA0) {
            EXPECT_NE(display_glyph(page_win1251, q_ui16(b)), ' ') << b;
        }
        if (d != ' ') {
            EXPECT_EQ(display_glyph(page_win1251, q_ui16(b)), d) << b;
        }
        for (q_ui8 p : {page_cp866, page_koi8r, page_iso8859_5})
            EXPECT_EQ(display_glyph(p, q_ui16(b)), page_code(p, q_ui16(b), 0)) << b;
    }
}

}  // namespace
