#include "editor/display_glyph.h"
#include "editor/code_page.h"
#include "platform/unicode_pages.h"

q_ui16 display_glyph(q_ui8 page, q_ui16 ic)
{
    if (page < page_win1251 || page > page_iso8859_5 || ic < 0x20) return page_code(page, ic, 0);
    const char32_t u = page_to_unicode(page, q_ui8(ic));
    const q_ui16 g = unicode_glyph(u);
    if (g != no_glyph || page_byte(page_cp866, u)) return g;
    // A character no font draws: the conversion's glyph, the small square
    // where that is a blank (Windows-1251's unassigned 98).
    const q_ui16 d = page_code(page, ic, 0);
    return d == ' ' ? no_glyph : d;
}

std::size_t text_glyphs(const char *text, std::size_t n, q_ui16 *out)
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
