// The glyphs Windows-1251 punctuation is drawn with, and those of a message text.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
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

namespace {

TEST(DisplayGlyph, TextsAreUtf8OrElseCp866Bytes)
{
    const struct {
        const char *text;
        const char *glyphs;  // display code
    } cases[] = {
        {"Файл «a» — 5", "\x94\xA0\xA9\xAB <a> - 5"},  // letters; quotes and dash as Windows-1251 draws them
        {"Ёё€\u4E2D", "\xF0\xF1\xFE\xFE"},             // a Windows-1251 sign without a glyph, a letter of no page
        {"a\tb\n", "a b "},                            // controls as blanks
        {"\x8F\xE0\xA8\x09", "\x8F\xE0\xA8 "},         // not UTF-8: CP866 bytes
        {"ok \xD0", "ok \xD0"},                        // a cut sequence: not UTF-8 either
    };
    for (const auto &c : cases) {
        q_ui8 out[32];
        const std::size_t n = text_glyphs(c.text, std::strlen(c.text), out);
        EXPECT_EQ(std::string(reinterpret_cast<char *>(out), n), c.glyphs) << c.text;
    }
}

}  // namespace
