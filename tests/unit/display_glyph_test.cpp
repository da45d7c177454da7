// The glyph each stored character is drawn with, in all three fonts, and the
// glyphs of a message text.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <utility>
#include <vector>
#include "editor/code_page.h"
#include "editor/display_glyph.h"
#include "fonts/builtin_fonts.h"
#include "platform/unicode_pages.h"
#include "tests/unit/font_canvas.h"

namespace {

std::vector<char32_t> utf32(const char *s)
{
    std::vector<char32_t> out;
    const q_ui8 *p = reinterpret_cast<const q_ui8 *>(s);
    for (std::size_t i = 0, n = std::strlen(s); i < n;) out.push_back(next_utf8(p, n, i));
    return out;
}

TEST(DisplayGlyph, EveryPrintableCharacterOfTheFourPagesIsDrawnAsItselfInEachFont)
{
    for (q_ui8 page : {page_cp866, page_win1251, page_koi8r, page_iso8859_5})
        for (int b = 0x20; b < 256; ++b) {
            const char32_t u = page_to_unicode(page, q_ui8(b));
            if (u >= 0x7F && u < 0xA0) continue;  // DEL and the C1 controls
            const q_ui16 g = display_glyph(page, q_ui16(b));
            EXPECT_EQ(glyph_code(g), u) << "page " << int(page) << " byte " << b;
            for (Font_chr *f : {&f_8x14, &f_sans, &f_litt})
                EXPECT_TRUE(f->has_glyph(g)) << f->get_name() << " page " << int(page) << " byte " << b;
        }
    // The typography of Russian texts by name, each a glyph of its own.
    for (char32_t u : utf32("«»„“”‘’‚—–…№€‰•±§¶©®™‹›†‡ЂЃЄЅІЇЈЉЊЋЌЎЏђѓєѕіїјљњћќўџҐґ≤≥÷≈⌠⌡²\u00A0")) {
        const q_ui16 g = unicode_glyph(u);
        EXPECT_EQ(glyph_code(g), u) << unsigned(u);
        for (Font_chr *f : {&f_8x14, &f_sans, &f_litt})
            EXPECT_TRUE(f->has_glyph(g)) << f->get_name() << unsigned(u);
    }
}

TEST(DisplayGlyph, CodePage866TextsAndControlCodesKeepTheirCodes)
{
    for (int b = 0; b < 256; ++b) EXPECT_EQ(display_glyph(page_cp866, q_ui16(b)), b);
    for (q_ui8 page : {page_win1251, page_koi8r, page_iso8859_5})
        for (int b = 0; b < 0x20; ++b) EXPECT_EQ(display_glyph(page, q_ui16(b)), page_code(page, q_ui16(b), 0));
    EXPECT_EQ(display_glyph(page_win1251, 0x98), no_glyph);  // unassigned
    EXPECT_EQ(display_glyph(page_koi8r, 0x94), 0xFE);        // ■ is CP866's own
}

TEST(DisplayGlyph, AFontWithoutTheExtraGlyphDrawsTheNearestInItsPlace)
{
    Font_chr bare(litt_chr, litt_chr_size);  // no extension table
    f_litt.set_active();                     // the current font stays f_litt after the test
    const q_ui16 guillemet = unicode_glyph(U'«');
    EXPECT_FALSE(bare.has_glyph(guillemet));
    // The lit pixels of glyph g and the pen after it.
    auto drawn = [](Font_chr &f, q_ui16 g) {
        Font_canvas c;
        f.set_scale(1.0, 1.0);
        f.set_xy(10, 10);
        f.put_char(g);
        return std::make_pair(screen_fb().pixels(), f.get_x());
    };
    EXPECT_EQ(drawn(bare, guillemet), drawn(bare, '<'));
    EXPECT_NE(drawn(f_litt, guillemet), drawn(f_litt, '<'));
    q_si16 w = 0, h = 0, w_lt = 0;
    bare.get_standart_size(guillemet, &w, &h);
    bare.get_standart_size('<', &w_lt, &h);
    EXPECT_EQ(w, w_lt);
}

TEST(DisplayGlyph, TextsAreUtf8OrElseCp866Bytes)
{
    const q_ui16 lq = unicode_glyph(U'«'), rq = unicode_glyph(U'»'), dash = unicode_glyph(U'—');
    const struct {
        const char *text;
        std::vector<q_ui16> glyphs;
    } cases[] = {
        {"Ф «a» — 5", {0x94, ' ', lq, 'a', rq, ' ', dash, ' ', '5'}},  // letters, typography
        {"Ёё\u4E2D", {0xF0, 0xF1, no_glyph}},                          // a letter of no page: the small square
        {"a\tb\n", {'a', ' ', 'b', ' '}},                              // controls as blanks
        {"\x8F\xE0\x09", {0x8F, 0xE0, ' '}},                           // not UTF-8: CP866 bytes
        {"ok \xD0", {'o', 'k', ' ', 0xD0}},                            // a cut sequence: not UTF-8 either
    };
    for (const auto &c : cases) {
        q_ui16 out[32];
        const std::size_t n = text_glyphs(c.text, std::strlen(c.text), out);
        EXPECT_EQ(std::vector<q_ui16>(out, out + n), c.glyphs) << c.text;
    }
}

TEST(DisplayGlyph, AFileNameIsLabelledAsItsCharacters)
{
    EXPECT_EQ(label_text("окно.txt"), "\xAE\xAA\xAD\xAE.txt");              // UTF-8: the CP866 letters
    EXPECT_EQ(label_text("\x8E\xAA\xAD\xAE.txt"), "\x8E\xAA\xAD\xAE.txt");  // no UTF-8: its bytes
    EXPECT_EQ(label_text("«a»"), "<a>");                                    // the nearest glyph
}

}  // namespace
