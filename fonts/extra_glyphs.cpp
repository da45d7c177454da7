/*
 * Maps characters to glyph numbers and back, the code page 866 glyphs first and the sorted
 * extra_glyphs after them. unicode_glyph settles one character, text_glyphs runs it over a text,
 * and label_text narrows the result to one byte a glyph. The binary search relies on the order
 * asserted below.
 */
#include "fonts/extra_glyphs.h"
#include <algorithm>
#include <cstring>
#include <vector>
#include "platform/unicode_pages.h"

static_assert(std::is_sorted(std::begin(extra_glyphs), std::end(extra_glyphs),
                             [](const Extra_glyph &a, const Extra_glyph &b) { return a.code < b.code; }));

q_ui16 extra_glyph(char32_t u)
{
    if (u < extra_glyphs[0].code || u > extra_glyphs[extra_glyph_count - 1].code) return 0;
    const Extra_glyph *e = std::lower_bound(std::begin(extra_glyphs), std::end(extra_glyphs), u,
                                            [](const Extra_glyph &g, char32_t c) { return g.code < c; });
    // The first entry gives 256 and the next 257, so 0 is free to mean none.
    return e != std::end(extra_glyphs) && e->code == u ? q_ui16(extra_glyph_first + (e - extra_glyphs)) : 0;
}

char32_t glyph_code(q_ui16 n)
{
    if (n < extra_glyph_first) return page_to_unicode(page_cp866, q_ui8(n));
    const std::size_t i = n - extra_glyph_first;
    return i < extra_glyph_count ? extra_glyphs[i].code : 0;
}

q_ui16 unicode_glyph(char32_t u)
{
    if (u < 0x20) return ' ';
    if (const q_ui8 b = page_byte(page_cp866, u)) return b;
    if (const q_ui16 e = extra_glyph(u)) return e;
    return no_glyph;
}

std::size_t text_glyphs(const char *text, std::size_t n, q_ui16 *out)
{
    const q_ui8 *p = reinterpret_cast<const q_ui8 *>(text);
    std::size_t i = 0, m = 0;
    while (i < n) {
        const char32_t u = next_utf8(p, n, i);
        if (u == utf8_bad || u == utf8_short) {
            // One malformed sequence turns the whole text to CP866: m restarts at 0 and overwrites
            // the glyphs already written.
            for (m = 0; m < n; ++m) out[m] = p[m] < 0x20 ? ' ' : p[m];
            return n;
        }
        // A character takes at least one byte, so m cannot pass n.
        out[m++] = unicode_glyph(u);
    }
    return m;
}

std::string label_text(const char *text)
{
    const std::size_t n = std::strlen(text);
    std::vector<q_ui16> g(n);
    g.resize(text_glyphs(text, n, g.data()));
    std::string r;
    for (q_ui16 c : g) r += char(c < extra_glyph_first ? c : extra_glyphs[c - extra_glyph_first].nearest);
    return r;
}
