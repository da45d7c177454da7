// The characters our fonts draw beyond the 256 glyphs of their CHR images:
// every character of Windows-1251, KOI8-R and ISO 8859-5 that code page 866
// lacks (the C1 controls aside). A font holds them in its extension table
// (docs/fonts.md), each addressed by its code point; the drawing calls take
// a glyph number, 0-255 for the CHR image and extra_glyph_first + i for
// extra_glyphs[i], so one number means the same character in every font.
#pragma once
#include <cstddef>
#include <string>
#include "platform/types.h"

struct Extra_glyph {
    char32_t code;  // Unicode
    q_ui8 nearest;  // the CP866 glyph drawn by a font without this one
};

// In order of code point.
inline constexpr Extra_glyph extra_glyphs[] = {
    {0x00A6, 0x7C},  // ¦
    {0x00A7, 0xFE},  // §
    {0x00A9, 0xFE},  // ©
    {0x00AB, 0x3C},  // «
    {0x00AC, 0xFE},  // ¬
    {0x00AD, 0x2D},  // soft hyphen
    {0x00AE, 0xFE},  // ®
    {0x00B1, 0xFE},  // ±
    {0x00B2, 0x32},  // ²
    {0x00B5, 0xFE},  // µ
    {0x00B6, 0xFE},  // ¶
    {0x00BB, 0x3E},  // »
    {0x00F7, 0xFE},  // ÷
    {0x0402, 0xFE},  // Ђ
    {0x0403, 0xFE},  // Ѓ
    {0x0405, 0x53},  // Ѕ
    {0x0406, 0x49},  // І
    {0x0408, 0x4A},  // Ј
    {0x0409, 0xFE},  // Љ
    {0x040A, 0xFE},  // Њ
    {0x040B, 0xFE},  // Ћ
    {0x040C, 0xFE},  // Ќ
    {0x040F, 0xFE},  // Џ
    {0x0452, 0xFE},  // ђ
    {0x0453, 0xFE},  // ѓ
    {0x0455, 0x73},  // ѕ
    {0x0456, 0x69},  // і
    {0x0458, 0x6A},  // ј
    {0x0459, 0xFE},  // љ
    {0x045A, 0xFE},  // њ
    {0x045B, 0xFE},  // ћ
    {0x045C, 0xFE},  // ќ
    {0x045F, 0xFE},  // џ
    {0x0490, 0xFE},  // Ґ
    {0x0491, 0xFE},  // ґ
    {0x2013, 0x2D},  // –
    {0x2014, 0x2D},  // —
    {0x2018, 0x27},  // ‘
    {0x2019, 0x27},  // ’
    {0x201A, 0x27},  // ‚
    {0x201C, 0x22},  // “
    {0x201D, 0x22},  // ”
    {0x201E, 0x22},  // „
    {0x2020, 0xFE},  // †
    {0x2021, 0xFE},  // ‡
    {0x2022, 0xF9},  // •
    {0x2026, 0xFA},  // …
    {0x2030, 0x25},  // ‰
    {0x2039, 0x3C},  // ‹
    {0x203A, 0x3E},  // ›
    {0x20AC, 0xFE},  // €
    {0x2122, 0x54},  // ™
    {0x2248, 0x7E},  // ≈
    {0x2264, 0x3C},  // ≤
    {0x2265, 0x3E},  // ≥
    {0x2320, 0xFE},  // ⌠
    {0x2321, 0xFE},  // ⌡
};
inline constexpr std::size_t extra_glyph_count = sizeof extra_glyphs / sizeof *extra_glyphs;
inline constexpr q_ui16 extra_glyph_first = 256;

// The glyph number of u among the extra glyphs, 0 when u is not one.
q_ui16 extra_glyph(char32_t u);
// The character of glyph number n (CP866's for 0-255), 0 for none.
char32_t glyph_code(q_ui16 n);

// The small square, drawn for a character without a glyph.
inline constexpr q_ui16 no_glyph = 0xFE;
// The glyph of Unicode character u: CP866's, else an extra glyph, else the
// small square; a control character is a blank.
q_ui16 unicode_glyph(char32_t u);

// The glyphs of a text of n bytes, UTF-8, or CP866 bytes when it is not
// valid UTF-8 (controls as blanks), into out (room for n); their count.
std::size_t text_glyphs(const char *text, std::size_t n, q_ui16 *out);
// A label's bytes for such a text (a file name): each glyph as its CP866
// glyph, an extra one as the nearest, since labels are drawn in CP866.
std::string label_text(const char *text);
