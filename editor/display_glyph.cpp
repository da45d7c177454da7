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
