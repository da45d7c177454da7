#include "editor/display_glyph.h"
#include "editor/code_page.h"
#include "platform/unicode_pages.h"

namespace {
// Windows-1251 80-BF drawn in the display code, where the conversion
// table gives a blank. 0xFE is the small square, 0xF9 the bullet, 0xFA the
// middle dot; letters the display code holds are drawn as themselves.
constexpr q_ui8 win1251_glyphs[64] = {
    0xFE, 0xFE, 0x27, 0xFE, 0x22, 0xFA, 0xFE, 0xFE,  // Ђ Ѓ ‚ ѓ „ … † ‡
    0xFE, 0x25, 0xFE, 0x3C, 0xFE, 0xFE, 0xFE, 0xFE,  // € ‰ Љ ‹ Њ Ќ Ћ Џ
    0xFE, 0x27, 0x27, 0x22, 0x22, 0xF9, 0x2D, 0x2D,  // ђ ‘ ’ “ ” • – —
    0xFE, 0x54, 0xFE, 0x3E, 0xFE, 0xFE, 0xFE, 0xFE,  // (98) ™ љ › њ ќ ћ џ
    0x20, 0xF6, 0xF7, 0x4A, 0xFD, 0xFE, 0xFE, 0xFE,  // no-break space Ў ў Ј ¤ Ґ ¦ §
    0xF0, 0xFE, 0xF2, 0x3C, 0xFE, 0x2D, 0xFE, 0xF4,  // Ё © Є « ¬ soft hyphen ® Ї
    0xF8, 0xFE, 0x49, 0x69, 0xFE, 0xFE, 0xFE, 0xFA,  // ° ± І і ґ µ ¶ ·
    0xF1, 0xFC, 0xF3, 0x3E, 0x6A, 0x53, 0x73, 0xF5,  // ё № є » ј Ѕ ѕ ї
};
}  // namespace

q_ui16 display_glyph(q_ui8 page, q_ui16 ic)
{
    const q_ui16 d = page_code(page, ic, 0);
    if (page == 1 && ic >= 0x80 && ic < 0xC0 && d == 0x20) return win1251_glyphs[ic - 0x80];
    return d;
}

q_ui8 unicode_glyph(char32_t u)
{
    if (u < 0x20) return ' ';
    if (const q_ui8 b = page_byte(page_cp866, u)) return b;
    if (const q_ui8 b = page_byte(page_win1251, u)) return q_ui8(display_glyph(page_win1251, b));
    return 0xFE;
}

std::size_t text_glyphs(const char *text, std::size_t n, q_ui8 *out)
{
    const q_ui8 *p = reinterpret_cast<const q_ui8 *>(text);
    std::size_t i = 0, m = 0;
    while (i < n) {
        const char32_t u = next_utf8(p, n, i);
        if (u == utf8_bad || u == utf8_short) {
            for (m = 0; m < n; ++m) out[m] = p[m] < 0x20 ? ' ' : p[m];
            return n;
        }
        out[m++] = unicode_glyph(u);
    }
    return m;
}
