// Makes the three built-in CHR font images from the Hershey simplex data:
//   make_fonts /usr/share/hershey-fonts fonts/builtin_font_images.cpp
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>
#include <utility>
#include "fonts/extra_glyphs.h"
#include "grid.h"

namespace {

// A glyph drawn by hand on a font's grid; adv -1 keeps the designed advance.
struct Hand {
    std::string strokes;
    int adv = -1;
    Hand(const char *s, int a = -1) : strokes(s), adv(a) {}
    Hand(std::string s, int a) : strokes(std::move(s)), adv(a) {}
};

struct Font_def {
    const char *array;  // name of the C++ array
    Chr_header header;
    Grid_layout grid;
    std::map<int, Hand> hand;        // glyphs drawn by hand on the grid
    std::map<char32_t, Hand> extra;  // the same for the extension, by code point
    // Letters advance one unit past their strokes, whatever the design or
    // the hand gave: stretched labels show every unit of spacing.
    bool even_letters = false;
};

bool is_letter(int code)
{
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') || (code >= 0x80 && code <= 0xAF) ||
           (code >= 0xE0 && code <= 0xF7);
}

int right_edge(const Grid_glyph &g)
{
    int x = 0;
    for (auto &st : g.strokes)
        for (auto &p : st) x = std::max(x, p.x);
    return x;
}

// The editor's text font: capitals 9, x-height 6, descenders 2, glyphs
// centred in x 0..7, a 10-unit advance; the cell of the 10 x 18 text grid
// starts one unit left of the glyph origin and 13 units above the base line.
Font_def font_8x14()
{
    Font_def f{"f8x14_chr",
               {"LITT", 1, 255, 9, 3, "BGI Stroked font 8x14 for the Tamo editor\r\nfrom the Hershey simplex\r\n"},
               {3.0 / 7, 2.0 / 7, 3.0 / 7, 7, 10, 1, 11, 11, -1, 8, -4, 13, 4, 5, 1},
               {},
               {}};
    // What rounding to so small a grid spoils, drawn again.
    const char *a = "1,5 2,6 5,6 6,5 6,0 | 6,3 2,3 1,2 1,1 2,0 5,0 6,1";
    // clang-format off
    f.hand = {
        {'0', "1,1 1,8 2,9 5,9 6,8 6,1 5,0 2,0 1,1 | 2,2 5,7"},  // slashed: not O
        {'I', "2,9 6,9 | 4,9 4,0 | 2,0 6,0"},                    // serifs: not l or 1
        {'l', "2,9 4,9 4,1 5,0 6,0"},
        {'1', "2,7 4,9 4,0 | 2,0 6,0"},
        {'i', ".4,8 | 2,6 4,6 4,0 | 2,0 6,0"},
        {'j', ".5,8 | 3,6 5,6 5,-1 4,-2 2,-2"},
        {'a', a},
        {'s', "6,5 5,6 2,6 1,5 1,4 2,3 5,3 6,2 6,1 5,0 2,0 1,1"},
        {0xA0, a},
        {'@', "5,6 3,6 2,5 2,3 3,2 5,2 | 5,6 5,2 6,2 7,3 7,6 6,8 1,8 0,7 0,1 1,0 6,0"},
        {'&', "7,0 2,6 2,8 3,9 4,9 5,8 5,7 1,3 1,1 2,0 4,0 7,3"},
        {'~', "0,4 1,5 2,5 5,3 6,3 7,4"},
        {0xF0, "1,9 1,0 | 1,9 7,9 | 1,5 5,5 | 1,0 7,0 | 2,11 3,11 | 5,11 6,11"},  // Ё
        {0xF4, "2,9 6,9 | 4,9 4,0 | 2,0 6,0 | 2,11 3,11 | 5,11 6,11"},  // Ї: serifs as I
        {'{', "6,11 5,11 4,10 4,6 3,5 4,4 4,-1 5,-2 6,-2"},
        {'}', "2,11 3,11 4,10 4,6 5,5 4,4 4,-1 3,-2 2,-2"},
        // Too small for the design's round forms: drawn whole, with bodies.
        {0x0F, "4,3 5,4 4,5 3,4 4,3 | 4,7 4,8 | 4,1 4,0 | 1,4 0,4 | 7,4 8,4 | 2,6 1,7 | 6,6 7,7 | 2,2 1,1 | 6,2 7,1"},  // ☼
        {0xF8, "2,8 3,9 4,9 5,8 5,7 4,6 3,6 2,7 2,8"},                        // °
        {0xF9, "2,3 4,3 4,5 2,5 2,3 | 2,4 4,4"},                              // ∙
        {0xFA, ".3,4"},                                                       // ·
    };
    // Quotes, dashes and signs too small for the design's rounding.
    f.extra = {
        {0x00AB, "3,5 1,3 3,1 | 6,5 4,3 6,1"},  // «
        {0x00BB, "1,5 3,3 1,1 | 4,5 6,3 4,1"},  // »
        {0x2039, "5,5 3,3 5,1"},                // ‹
        {0x203A, "3,5 5,3 3,1"},                // ›
        // The hyphen is 8 units long at 4: the en dash shorter, the em dash
        // longer, both lower.
        {0x2013, "1,3 6,3"},                    // –
        {0x2014, "0,3 8,3"},                    // —
        {0x00AD, "2,4 5,4"},                    // soft hyphen
        {0x2026, ".0,0 | .3,0 | .6,0"},         // …
        {0x2018, "4,6 3,7 3,8 4,9"},            // ‘
        {0x2019, "3,9 4,9 4,7 3,6"},            // ’
        {0x201A, "3,1 4,1 4,-1 3,-2"},          // ‚
        {0x201C, "3,6 2,7 2,8 3,9 | 6,6 5,7 5,8 6,9"},      // “
        {0x201D, "2,9 3,9 3,7 2,6 | 5,9 6,9 6,7 5,6"},      // ”
        {0x201E, "2,1 3,1 3,-1 2,-2 | 5,1 6,1 6,-1 5,-2"},  // „
        {0x2022, "2,2 5,2 5,5 2,5 2,2 | 2,3 5,3 | 2,4 5,4"},  // •
        {0x2030, "5,9 1,0 | .0,7 | .3,0 | .6,0"},                // ‰
        {0x2248, "1,5 2,6 3,6 5,4 6,4 7,5 | 1,2 2,3 3,3 5,1 6,1 7,2"},  // ≈
        {0x00F7, "0,4 7,4 | .3,6 | .3,1"},                              // ÷
        {0x2264, "6,9 1,6 6,3 | 1,1 6,1"},                              // ≤
        {0x2265, "1,9 6,6 1,3 | 1,1 6,1"},                              // ≥
        {0x00B1, "0,5 6,5 | 3,8 3,2 | 0,0 6,0"},                        // ±
        {0x00B2, "2,10 3,11 5,11 6,10 2,7 6,7"},                        // ²
        {0x00A6, "4,11 4,6 | 4,3 4,-2"},                                // ¦
        // The Cyrillic twins of the Latin letters drawn again above.
        {0x0406, f.hand.at('I')},  // І
        {0x0455, f.hand.at('s')},  // ѕ
        {0x0456, f.hand.at('i')},  // і
        {0x0458, f.hand.at('j')},  // ј
        // Accents on the capitals where Ё has its dots.
        {0x0403, "1,0 1,9 6,9 | 4,10 5,11"},                            // Ѓ
        {0x040C, "1,0 1,9 | 1,3 6,9 | 3,5 6,0 | 4,10 5,11"},            // Ќ
    };
    // clang-format on
    return f;
}

// Printing font: the simplex grid one to one. Printed at 1.2 with a pitch
// of 30 x 36 dots, its cell is 25 x 30 units; box lines reach a unit
// further so that rounding leaves no gaps.
Font_def font_sans()
{
    return {"sans_chr",
            {"SANS", 1, 255, 21, -7, "BGI Stroked font SANS for the Tamo editor\r\nfrom the Hershey simplex\r\n"},
            {1, 1, 1, 0, 25, 2, 28, 25, 0, 25, -6, 25, 12, 10, 3},
            {},
            {}};
}

// Label font: capitals 6, x-height 4, descenders 2; printed in 6 x 8 cells,
// whose box lines overlap their neighbours by a unit to join at any scale.
Font_def font_litt()
{
    Font_def f{"litt_chr",
               {"LITT", 32, 224, 6, -2,
                "BGI Stroked font LITT for the Tamo editor\r\nfrom the Hershey simplex\r\n"},
               {2.0 / 7, 2.0 / 7, 2.0 / 7, 0, 6, 1, 11, 7, 0, 6, -1, 7, 3, 3, 1},
               {},
               {}};
    // Rounding to a 4-unit x-height turns the simplex bowls into blobs: the
    // lower case is drawn again on the grid, 3 units wide with a unit of
    // space on either side; Latin and Cyrillic twins share their forms.
    const Hand a{"1,3 2,4 3,4 4,3 4,0 | 4,2 2,2 1,1 2,0 3,0 4,1", 5};
    const Hand c{"4,3 3,4 2,4 1,3 1,1 2,0 3,0 4,1", 5};
    const Hand e{"1,2 4,2 4,3 3,4 2,4 1,3 1,1 2,0 4,0", 5};
    const Hand o{"2,4 3,4 4,3 4,1 3,0 2,0 1,1 1,3 2,4", 5};
    const Hand p{"1,4 1,-2 | 1,3 2,4 3,4 4,3 4,1 3,0 2,0 1,1", 5};
    const Hand y{"1,4 3,0 | 5,4 2,-2 1,-2", 6};
    // Labels stretch to 60 pixels, ten to a unit, where every rounding step
    // of the simplex capitals, digits and signs shows as a notch: they too
    // are drawn on the grid, 4 units wide, symmetric, on whole-unit slopes.
    const Hand A{"1,0 3,6 5,0 | 2,3 4,3", 6};
    const Hand B{"1,0 1,6 4,6 5,5 5,4 4,3 1,3 | 4,3 5,2 5,1 4,0 1,0", 6};
    const Hand K{"1,6 1,0 | 5,6 1,2 | 2,3 5,0", 6};
    const Hand M{"1,0 1,6 3,2 5,6 5,0", 6};
    const Hand P{"1,0 1,6 4,6 5,5 5,4 4,3 1,3", 6};
    const Hand T{"1,6 5,6 | 3,6 3,0", 6};
    const Hand soft{"1,6 1,0 4,0 5,1 5,2 4,3 1,3", 6};  // Ь
    // clang-format off
    f.hand = {
        {'0', {"2,6 4,6 5,4 5,2 4,0 2,0 1,2 1,4 2,6", 6}},  // pointed: not O
        {'1', {"2,5 3,6 3,0", 6}},
        {'2', {"1,5 2,6 4,6 5,5 5,4 1,0 5,0", 6}},
        {'3', {"1,6 5,6 3,4 4,4 5,3 5,1 4,0 2,0 1,1", 6}},
        {'4', {"4,0 4,6 1,2 5,2", 6}},
        {'5', {"5,6 1,6 1,4 4,4 5,3 5,1 4,0 2,0 1,1", 6}},
        {'6', {"5,5 4,6 2,6 1,5 1,1 2,0 4,0 5,1 5,3 4,4 2,4 1,3", 6}},
        {'7', {"1,6 5,6 2,0", 6}},
        {'8', {"2,6 4,6 5,5 5,4 4,3 2,3 1,4 1,5 2,6 | 2,3 1,2 1,1 2,0 4,0 5,1 5,2 4,3", 6}},  // not B
        {'9', {"5,4 4,3 2,3 1,4 1,5 2,6 4,6 5,5 5,0", 6}},  // open below: not 8 when squeezed
        {'#', {"3,6 2,0 | 5,6 4,0 | 1,4 6,4 | 0,2 5,2", 7}},
        {'$', {"5,5 4,6 2,6 1,5 1,4 2,3 4,3 5,2 5,1 4,0 2,0 1,1 | 3,7 3,-1", 6}},
        {'%', {"5,6 1,0 | 2,6 1,5 2,4 3,5 2,6 | 4,2 3,1 4,0 5,1 4,2", 6}},
        {'&', {"6,0 2,4 2,5 3,6 4,5 4,4 1,2 1,1 2,0 4,0 6,2", 7}},
        {'\'', {"1,6 1,4", 3}},
        {'`', {"1,6 2,5", 3}},
        {'(', {"3,7 2,6 1,4 1,1 2,-1 3,-2", 4}},
        {')', {"1,7 2,6 3,4 3,1 2,-1 1,-2", 4}},
        {'[', {"3,7 1,7 1,-2 3,-2", 4}},
        {']', {"1,7 3,7 3,-2 1,-2", 4}},
        {'{', {"3,7 2,6 2,4 1,3 2,2 2,-1 3,-2", 4}},
        {'}', {"1,7 2,6 2,4 3,3 2,2 2,-1 1,-2", 4}},
        {'*', {"2,6 2,2 | 0,5 4,3 | 0,3 4,5", 5}},
        {'+', {"1,3 5,3 | 3,1 3,5", 6}},
        {'-', {"1,3 4,3", 5}},
        {'=', {"1,4 5,4 | 1,2 5,2", 6}},
        {'<', {"5,5 1,3 5,1", 6}},
        {'>', {"1,5 5,3 1,1", 6}},
        {',', {".1,0 | 2,0 1,-1", 3}},
        {';', {".1,4 | .1,0 | 2,0 1,-1", 3}},
        {'!', {"1,6 1,3 | .1,0", 3}},
        // Serifs give the narrow letters a body in the fixed print pitch.
        {'i', {"1,4 2,4 2,0 | 1,0 3,0 | .2,6", 4}},
        {'j', {"2,4 3,4 3,-1 2,-2 1,-2 | .3,6", 5}},
        {'l', {"1,6 2,6 2,0 | 1,0 3,0", 4}},
        {'I', {"1,6 3,6 | 2,6 2,0 | 1,0 3,0", 4}},
        {'?', {"1,5 2,6 4,6 5,5 5,4 4,3 3,3 | .3,0", 6}},
        {'/', {"5,7 1,-2", 6}},
        {'\\', {"1,7 5,-2", 6}},
        {'^', {"1,4 3,6 5,4", 6}},
        {'~', {"1,2 2,3 3,3 4,2 5,2 6,3", 7}},
        {'@', "4,4 3,4 2,3 2,2 3,1 4,1 | 4,4 4,1 5,1 6,2 6,4 5,5 4,6 2,6 1,5 0,4 0,2 1,0 5,0"},
        {'A', A}, {0x80, A}, {'B', B}, {0x82, B}, {'K', K}, {0x8A, K}, {'M', M}, {0x8C, M},
        {'P', P}, {0x90, P}, {'T', T}, {0x92, T},
        {'G', {"5,5 4,6 2,6 1,5 1,1 2,0 4,0 5,1 5,3 3,3", 6}},
        {'J', {"4,6 4,1 3,0 2,0 1,1 1,2", 6}},
        {'R', {"1,0 1,6 4,6 5,5 5,4 4,3 1,3 | 3,3 5,0", 6}},
        {'S', {"5,5 4,6 2,6 1,5 1,4 2,3 4,3 5,2 5,1 4,0 2,0 1,1", 6}},
        {'V', {"1,6 3,0 5,6", 6}},
        {'W', {"1,6 2,0 3,4 4,0 5,6", 6}},
        {'Y', {"1,6 3,3 5,6 | 3,3 3,0", 6}},
        {0x81, {"5,6 1,6 1,0 4,0 5,1 5,2 4,3 1,3", 6}},                         // Б
        {0x84, {"1,-1 1,0 6,0 6,-1 | 5,0 5,6 2,6 2,2 1,0", 7}},                // Д
        {0x86, {"1,6 4,3 7,6 | 1,0 4,3 7,0 | 4,6 4,0", 8}},                      // Ж
        {0x87, {"1,5 2,6 4,6 5,5 5,4 4,3 2,3 | 4,3 5,2 5,1 4,0 2,0 1,1", 6}},  // З
        {0x93, {"1,6 3,2 | 5,6 2,0 1,0", 6}},                                    // У
        {0x94, {"3,0 3,6 | 1,5 5,5 6,4 6,2 5,1 1,1 0,2 0,4 1,5", 7}},           // Ф
        {0x97, {"1,6 1,4 2,3 5,3 | 5,6 5,0", 6}},                                // Ч
        {0x98, {"1,6 1,0 7,0 7,6 | 4,6 4,0", 8}},                                // Ш
        {0x99, {"1,6 1,0 8,0 8,-1 | 4,6 4,0 | 7,6 7,0", 9}},                     // Щ
        {0x9A, {"0,6 2,6 2,0 5,0 6,1 6,2 5,3 2,3", 7}},                          // Ъ
        {0x9B, {"1,6 1,0 3,0 4,1 4,2 3,3 1,3 | 6,6 6,0", 7}},                    // Ы
        {0x9C, soft},
        {0x9D, {"1,5 2,6 4,6 5,5 5,1 4,0 2,0 1,1 | 2,3 5,3", 6}},                // Э
        {0x9E, {"1,6 1,0 | 1,3 3,3 | 4,6 3,5 3,1 4,0 5,0 6,1 6,5 5,6 4,6", 7}},  // Ю
        {0x9F, {"5,0 5,6 2,6 1,5 1,4 2,3 5,3 | 3,3 1,0", 6}},                    // Я
        // Ё and Ї are a unit shorter than the capitals: their dots, at the
        // top of the font's range, would touch the top bar and be lost.
        {0xF0, {"1,5 1,0 | 1,5 5,5 | 1,3 3,3 | 1,0 5,0 | 1,7 2,7 | 4,7 5,7", 5}},  // Ё
        {0xF2, {"5,5 4,6 2,6 1,5 1,1 2,0 4,0 5,1 | 1,3 4,3", 6}},                // Є
        {0xF4, {"1,5 3,5 | 2,5 2,0 | 1,0 3,0 | 0,7 1,7 | 3,7 4,7", 4}},          // Ї
        {0xF6, {"1,6 3,2 | 5,6 2,0 1,0 | 2,7 4,7", 6}},                          // Ў
        {'a', a}, {0xA0, a}, {'c', c}, {0xE1, c}, {'e', e}, {0xA5, e}, {'o', o}, {0xAE, o}, {'p', p}, {0xE0, p},
        {'y', y}, {0xE3, y},
        {'b', {"1,6 1,0 | 1,3 2,4 3,4 4,3 4,1 3,0 2,0 1,1", 5}},
        {'d', {"4,6 4,0 | 4,3 3,4 2,4 1,3 1,1 2,0 3,0 4,1", 5}},
        {'g', {"4,4 4,-1 3,-2 1,-2 | 4,3 3,4 2,4 1,3 1,1 2,0 3,0 4,1", 5}},
        {'q', {"4,4 4,-2 | 4,3 3,4 2,4 1,3 1,1 2,0 3,0 4,1", 5}},
        {'s', {"4,3 3,4 2,4 1,3 2,2 3,2 4,1 3,0 2,0 1,1", 5}},
        {'u', {"1,4 1,1 2,0 3,0 4,1 | 4,4 4,0", 5}},
        {'n', {"1,4 1,0 | 1,3 2,4 3,4 4,3 4,0", 5}},
        {'h', {"1,6 1,0 | 1,3 2,4 3,4 4,3 4,0", 5}},
        {'m', {"1,4 1,0 | 1,3 2,4 3,3 3,0 | 3,3 4,4 5,3 5,0", 7}},
        {'r', {"1,4 1,0 | 1,3 2,4 3,4", 4}},
        {'t', {"2,6 2,1 3,0 4,0 | 1,4 4,4", 5}},
        {'f', {"4,6 3,6 2,5 2,0 | 1,4 4,4", 5}},
        {'v', {"1,4 3,0 5,4", 6}},
        {0xA1, {"4,6 2,6 1,5 1,1 2,0 3,0 4,1 4,2 3,3 2,3 1,2", 5}},      // б
        {0xA2, {"1,0 1,4 3,4 4,3 3,2 1,2 | 3,2 4,1 3,0 1,0", 5}},        // в
        {0xA4, {"0,-1 0,0 5,0 5,-1 | 4,0 4,4 2,4 2,2 1,0", 6}},          // д
        {0xA6, {"1,4 3,2 5,4 | 1,0 3,2 5,0 | 3,4 3,0", 6}},              // ж
        {0xA7, {"1,3 2,4 3,4 4,3 3,2 2,2 | 3,2 4,1 3,0 2,0 1,1", 5}},    // з
        {0xA9, {"4,4 4,0 | 4,4 1,0 | 1,4 1,0 | 1,6 2,5 3,5 4,6", 5}},    // й
        {0xAB, {"1,0 2,1 2,4 5,4 5,0", 6}},                              // л
        {0xE2, {"1,4 5,4 | 3,4 3,0", 6}},                                // т
        {0xE4, {"3,-2 3,6 | 2,4 4,4 5,3 5,1 4,0 2,0 1,1 1,3 2,4", 6}},   // ф
        {0xEA, {"0,4 1,4 1,0 3,0 4,1 3,2 1,2", 5}},                      // ъ
        {0xEB, {"1,4 1,0 3,0 4,1 3,2 1,2 | 5,4 5,0", 7}},                // ы
        {0xEC, {"1,4 1,0 3,0 4,1 3,2 1,2", 5}},                          // ь
        {0xED, {"1,3 2,4 3,4 4,3 4,1 3,0 2,0 1,1 | 2,2 4,2", 5}},        // э
        {0xEE, {"1,4 1,0 | 1,2 2,2 | 3,4 4,4 5,3 5,1 4,0 3,0 2,1 2,3 3,4", 7}},  // ю
        {0xEF, {"4,4 4,0 | 4,2 2,2 1,3 2,4 4,4 | 2,2 1,0", 5}},          // я
        {0xF1, {"1,2 4,2 4,3 3,4 2,4 1,3 1,1 2,0 4,0 | .0,6 | .4,6", 6}},  // ё
        {0xF3, {"4,3 3,4 2,4 1,3 1,1 2,0 3,0 4,1 | 1,2 3,2", 5}},        // є
        {0xF5, {"2,4 2,0 | .0,6 | .3,6", 5}},                            // ї
        {0xF7, {"1,4 3,0 | 5,4 2,-2 1,-2 | 2,6 3,5 4,6", 6}},            // ў
        {0xF8, {"2,7 3,6 2,5 1,6 2,7", 4}},                              // °
        {0xF9, {"1,2 3,2 3,4 1,4 1,2 | 1,3 3,3", 5}},                    // ∙
        {0xFA, {".1,2", 4}},                                             // ·
        {0xFB, {"0,2 1,3 3,0 5,7", 6}},                                  // √
        {0xFC, {"1,0 1,6 4,0 4,6 | 6,5 5,4 6,3 7,4 6,5 | 5,2 7,2", 8}},  // №
        {0xFD, {"2,2 1,1 | 4,2 5,1 | 2,4 1,5 | 4,4 5,5 | 2,2 4,2 4,4 2,4 2,2", 6}},  // ¤
    };
    const Hand octagon{"2,6 5,6 6,5 6,1 5,0 2,0 1,1 1,5 2,6 | ", 8};  // © and ®
    f.extra = {
        {0x00A6, {"1,7 1,4 | 1,2 1,-1", 3}},                                      // ¦
        {0x00A7, {"4,7 2,7 1,6 2,5 4,4 4,3 2,2 | 2,5 1,4 1,3 3,2 4,1 3,0 1,0", 6}},  // §
        {0x00A9, {octagon.strokes + "4,4 3,4 3,2 4,2", 8}},          // ©
        {0x00AB, {"3,4 1,2 3,0 | 6,4 4,2 6,0", 7}},                               // «
        {0x00AC, {"1,3 5,3 5,1", 6}},                                             // ¬
        {0x00AD, {"1,3 3,3", 4}},                                                 // soft hyphen
        {0x00AE, {octagon.strokes + "3,1 3,5 4,5 5,4 4,3 3,3 | 4,3 5,1", 8}},  // ®
        {0x00B1, {"1,4 5,4 | 3,6 3,2 | 1,0 5,0", 6}},                             // ±
        {0x00B2, {"1,7 3,7 3,6 1,5 1,4 3,4", 4}},                                 // ²
        {0x00B5, {"1,4 1,-2 | 1,1 2,0 3,0 4,1 | 4,4 4,0", 5}},                    // µ
        {0x00B6, {"3,6 3,0 | 5,6 5,0 | 6,6 2,6 1,5 1,4 2,3 3,3", 7}},             // ¶
        {0x00BB, {"1,4 3,2 1,0 | 4,4 6,2 4,0", 7}},                               // »
        {0x00F7, {"1,2 6,2 | .3,4 | .3,-1", 7}},                                  // ÷
        {0x0402, {"0,6 4,6 | 2,6 2,0 | 2,4 4,4 5,3 5,1 4,0", 6}},                 // Ђ
        {0x0403, {"1,0 1,5 4,5 | 2,6 3,7", 5}},                                   // Ѓ
        {0x0405, f.hand.at('S')},                                                 // Ѕ
        {0x0406, f.hand.at('I')},                                                 // І
        {0x0408, f.hand.at('J')},                                                 // Ј
        {0x0409, {"0,0 1,1 1,6 3,6 3,0 5,0 6,1 6,2 5,3 3,3", 7}},                 // Љ
        {0x040A, {"1,6 1,0 | 1,3 4,3 | 4,6 4,0 6,0 7,1 7,2 6,3 4,3", 8}},         // Њ
        {0x040B, {"0,6 4,6 | 2,6 2,0 | 2,4 4,4 5,3 5,0", 6}},                     // Ћ
        {0x040C, {"1,5 1,0 | 5,5 1,1 | 2,2 5,0 | 3,6 4,7", 6}},                   // Ќ
        {0x040F, {"1,6 1,0 5,0 5,6 | 3,0 3,-2", 6}},                              // Џ
        {0x0452, {"1,6 1,0 | 0,5 3,5 | 1,3 2,4 3,4 4,3 4,-1 3,-2", 5}},           // ђ
        {0x0453, {"1,0 1,4 4,4 | 2,5 3,6", 5}},                                   // ѓ
        {0x0455, f.hand.at('s')},                                                 // ѕ
        {0x0456, f.hand.at('i')},                                                 // і
        {0x0458, f.hand.at('j')},                                                 // ј
        {0x0459, {"0,0 1,1 1,4 3,4 3,0 5,0 6,1 5,2 3,2", 7}},                     // љ
        {0x045A, {"1,4 1,0 | 1,2 3,2 | 3,4 3,0 5,0 6,1 5,2 3,2", 7}},             // њ
        {0x045B, {"1,6 1,0 | 0,5 3,5 | 1,3 2,4 3,4 4,3 4,0", 5}},                 // ћ
        {0x045C, {"1,4 1,0 | 4,4 1,1 | 2,2 4,0 | 2,5 3,6", 5}},                   // ќ
        {0x045F, {"1,4 1,0 5,0 5,4 | 3,0 3,-2", 6}},                              // џ
        {0x0490, {"1,0 1,6 5,6 5,7", 6}},                                         // Ґ
        {0x0491, {"1,0 1,4 4,4 4,5", 5}},                                         // ґ
        {0x2013, {"1,3 5,3", 6}},                                                 // –
        {0x2014, {"1,3 8,3", 9}},                                                 // —
        {0x2018, {".1,4 | 1,5 2,6", 3}},                                          // ‘
        {0x2019, {".1,5 | 2,5 1,4", 3}},                                          // ’
        {0x201A, {".1,0 | 2,0 1,-1", 3}},                                         // ‚
        {0x201C, {".1,4 | 1,5 2,6 | .4,4 | 4,5 5,6", 6}},                         // “
        {0x201D, {".1,5 | 2,5 1,4 | .4,5 | 5,5 4,4", 6}},                         // ”
        {0x201E, {".1,0 | 2,0 1,-1 | .4,0 | 5,0 4,-1", 6}},                       // „
        {0x2020, {"2,6 2,-1 | 0,4 4,4", 5}},                                      // †
        {0x2021, {"2,6 2,-1 | 0,4 4,4 | 0,1 4,1", 5}},                            // ‡
        {0x2022, {"1,1 4,1 4,4 1,4 1,1 | 1,2 4,2 | 1,3 4,3", 6}},                 // •
        {0x2026, {".1,0 | .4,0 | .7,0", 9}},                                      // …
        {0x2030, {"5,6 1,0 | 2,6 1,5 2,4 3,5 2,6 | 4,2 3,1 4,0 5,1 4,2 | 7,2 6,1 7,0 8,1 7,2", 9}},  // ‰
        {0x2039, {"3,4 1,2 3,0", 4}},                                             // ‹
        {0x203A, {"1,4 3,2 1,0", 4}},                                             // ›
        {0x20AC, {"5,5 4,6 2,6 1,5 1,1 2,0 4,0 5,1 | 0,4 3,4 | 0,2 3,2", 6}},     // €
        {0x2122, {"0,6 2,6 | 1,6 1,3 | 3,3 3,6 4,5 5,6 5,3", 6}},                 // ™
        {0x2248, {"1,4 2,5 3,4 4,3 5,4 | 1,1 2,2 3,1 4,0 5,1", 6}},               // ≈
        {0x2264, {"5,6 1,4 5,2 | 1,0 5,0", 6}},                                   // ≤
        {0x2265, {"1,6 5,4 1,2 | 1,0 5,0", 6}},                                   // ≥
        {0x2320, {"2,-2 2,6 3,7 4,6", 5}},                                        // ⌠
        {0x2321, {"3,7 3,-1 2,-2 1,-1", 5}},                                      // ⌡
    };
    // clang-format on
    f.even_letters = true;
    return f;
}

std::vector<Grid_glyph> glyphs_of(const Font_def &f, const Glyph_set &design)
{
    std::vector<Grid_glyph> out;
    for (int code = f.header.first; code < f.header.first + f.header.n; ++code) {
        auto hand = f.hand.find(code);
        if (hand != f.hand.end())
            out.push_back(grid_strokes(hand->second.strokes,
                                       f.grid.mono_width > 0 ? f.grid.cell_adv : hand->second.adv, f.grid.dot));
        else if (code >= 0xB0 && code <= 0xDF)
            out.push_back(box_glyph(code, f.grid));
        else if (design.count(code))
            out.push_back(to_grid(design.at(code), f.grid));
        else
            throw std::runtime_error("no glyph for code " + std::to_string(code));
        if (out.back().adv < 0) out.back().adv = to_grid(design.at(code), f.grid).adv;
        if (f.even_letters && is_letter(code)) out.back().adv = right_edge(out.back()) + 1;
    }
    return out;
}

// The extension's glyphs, in the order of extra_glyphs.
std::vector<Grid_glyph> extra_glyphs_of(const Font_def &f, const Glyph_set &design)
{
    std::vector<Grid_glyph> out;
    for (const Extra_glyph &e : extra_glyphs) {
        auto hand = f.extra.find(e.code);
        if (hand != f.extra.end())
            out.push_back(grid_strokes(hand->second.strokes,
                                       f.grid.mono_width > 0 ? f.grid.cell_adv : hand->second.adv, f.grid.dot));
        else if (design.count(int(e.code)))
            out.push_back(to_grid(design.at(int(e.code)), f.grid));
        else
            throw std::runtime_error("no glyph for U+" + std::to_string(unsigned(e.code)));
        if (out.back().adv < 0) out.back().adv = to_grid(design.at(int(e.code)), f.grid).adv;
    }
    return out;
}

// The Roman simplex, with the caret of the Futura simplex (its own '^' is an arrow).
Glyph_set latin_of(const std::string &dir)
{
    Glyph_set latin = read_jhf(dir + "/rowmans.jhf");
    latin['^'] = read_jhf(dir + "/futural.jhf").at('^');
    return latin;
}

// A Font_chr works on an editable CHR image; the extension is only read.
void write_array(std::ofstream &out, const std::string &name, const std::vector<std::uint8_t> &img, bool constant)
{
    out << "\n" << (constant ? "const " : "") << "q_ui8 " << name << "[] = {";
    for (std::size_t i = 0; i < img.size(); ++i) {
        if (i % 16 == 0) out << "\n   ";
        char b[8];
        std::snprintf(b, sizeof b, " 0x%02X,", img[i]);
        out << b;
    }
    out << "\n};\nconst q_ui32 " << name << "_size = sizeof(" << name << ");\n";
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_fonts HERSHEY_DIR OUT.cpp\n");
        return 2;
    }
    try {
        const Glyph_set design = design_glyphs(latin_of(argv[1]));
        const Glyph_set extra = design_extra(design);
        std::vector<char32_t> codes;
        for (const Extra_glyph &e : extra_glyphs) codes.push_back(e.code);
        std::ofstream out(argv[2], std::ios::binary);
        out << "// The built-in CHR font images, made from the Hershey simplex data by\n"
               "// tools/make_fonts (README.md, \"Fonts\"). Do not edit: remake them.\n"
               "#include \"fonts/builtin_fonts.h\"\n";
        for (const Font_def &f : {font_8x14(), font_sans(), font_litt()}) {
            const auto img = chr_image(f.header, glyphs_of(f, design));
            write_array(out, f.array, img, false);
            const auto ext = extension_image(codes, extra_glyphs_of(f, extra));
            write_array(out, f.array + std::string("_ext"), ext, true);
            std::printf("%s: %zu bytes, extension %zu bytes\n", f.array, img.size(), ext.size());
        }
        if (!out) throw std::runtime_error(std::string("cannot write ") + argv[2]);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "make_fonts: %s\n", e.what());
        return 1;
    }
    return 0;
}
