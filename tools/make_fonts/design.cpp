// Our Cyrillic, symbols and control-code pictures, built from the simplex
// Latin strokes and from straight lines, arcs and hatched shapes.
#include "glyph.h"

namespace {

// The contours share one group, which is filled even-odd, so a shape inside another cuts a hole in
// it. Shapes that overlap and should add up need groups of their own.
Glyph filled(std::vector<Stroke> group, double l, double r)
{
    Glyph g;
    g.fills.push_back(std::move(group));
    g.l = l;
    g.r = r;
    return g;
}

// The text must hold at least one point, as front() needs a stroke to return; strokes after the
// first are dropped.
Stroke poly(const std::string &s) { return parse_strokes(s).front(); }

// Lower-case forms of the Cyrillic capitals: the same shape at x-height,
// a little narrower; descenders keep their depth.
Glyph small_cap(const Glyph &cap)
{
    Glyph g = cap;
    // A top at 21 comes down to 14 and a bar at 12 to 8, while the tail of Ц at -5 keeps its
    // depth.
    each_point(g, [](Pt &p) { p = {p.x * 0.85, p.y > 0 ? p.y * 14.0 / 21.0 : p.y}; });
    g.l = cap.l * 0.85;
    g.r = cap.r * 0.85;
    return g;
}

Glyph with(Glyph g, const std::string &strokes)
{
    add(g, strokes);
    return g;
}

Glyph with_dots(Glyph g, double y)
{
    // Far enough apart that the dots' bodies stay two on the small grids.
    g.strokes.push_back(dot(-4, y));
    g.strokes.push_back(dot(4, y));
    return g;
}

const char *cap_breve = "-4,25 -2,23 2,23 4,25";
const char *low_breve = "-4,19 -2,17 2,17 4,19";

}  // namespace

// Fills the codes 1 to 254 except 0xB0 to 0xDF, which box_glyph draws. The capitals are collected
// in cap first, because the lower case is derived from them; later assignments to g replace
// earlier ones, so the sections must keep their order. A Latin code missing from the input makes
// at() throw.
Glyph_set design_glyphs(const Glyph_set &latin)
{
    Glyph_set g;
    for (int c = 32; c < 127; ++c) g[c] = latin.at(c);
    auto L = [&](char c) { return latin.at((unsigned char)c); };

    const Glyph &B = latin.at('B');
    // Refers to the stroke inside latin's own B; the push_back calls below copy it, so B stays
    // whole. at(2) throws if B has fewer than three strokes.
    const Stroke &b_low_bowl = B.strokes.at(2);  // from the middle bar down to the foot
    Glyph soft = make("-7,21 -7,0", -11, 11);    // Ь
    soft.strokes.push_back(b_low_bowl);

    Glyph cap[32];
    cap[0] = L('A');
    cap[1] = make("7,21 -7,21 -7,0", -11, 11);  // Б
    cap[1].strokes.push_back(b_low_bowl);
    cap[2] = L('B');
    cap[3] = L('F');
    cap[3].strokes.resize(2);  // Г: F without its middle bar
    cap[4] = make("-4,21 7,21 7,0 | -4,21 -5,13 -6,6 -8,0 | -10,-5 -10,0 10,0 10,-5", -12, 12);  // Д
    cap[5] = L('E');
    cap[6] = make("0,0 0,21 | -10,21 0,7 | 10,21 0,7 | -10,0 -4,12 | 10,0 4,12", -13, 13);  // Ж
    cap[7] = make("-7,18 -5,20 -2,21 2,21 5,20 6,18 6,15 4,12 0,11 | -3,11 0,11 5,10 7,8 7,4 5,1 "
                  "2,0 -3,0 -6,1 -8,4",
                  -11, 11);  // З
    cap[8] = mirrored(L('N'));
    cap[9] = with(cap[8], cap_breve);
    cap[10] = L('K');
    cap[11] = make("-10,0 -8,0 -6,3 -4,21 7,21 7,0", -12, 11);  // Л
    cap[12] = L('M');
    cap[13] = L('H');
    cap[14] = L('O');
    cap[15] = make("-7,0 -7,21 7,21 7,0", -11, 11);  // П
    cap[16] = L('P');
    cap[17] = L('C');
    cap[18] = L('T');
    cap[19] = make("-8,21 0,4 | 8,21 -1,2 -3,0 -6,0", -10, 10);  // У
    cap[20] = make("0,-1 0,22", -12, 12);                        // Ф
    cap[20].strokes.push_back(ellipse(0, 11, 9, 6.5));
    cap[21] = L('X');
    cap[22] = make("-7,21 -7,0 9,0 9,-5 | 7,21 7,0", -11, 12);                // Ц
    cap[23] = make("-7,21 -7,14 -6,11 -3,10 2,10 7,12 | 7,21 7,0", -11, 11);  // Ч
    cap[24] = make("-9,21 -9,0 9,0 9,21 | 0,21 0,0", -13, 13);                // Ш
    cap[25] = make("-9,21 -9,0 11,0 11,-5 | 0,21 0,0 | 9,21 9,0", -13, 14);   // Щ
    // Moving soft by 3 takes its stem from -7 to -4, where the bar added next ends. The left bound
    // would become -8 and is widened to -13 to take in that bar.
    cap[26] = transformed(soft, 1, 1, 3, 0);                                  // Ъ
    add(cap[26], "-11,21 -4,21");
    cap[26].l = -13;
    // Squeezed by 0.8 and moved by -4, the right bound would fall from 11 to 4.8, short of the
    // separate stem at 9, so the bounds are set anew.
    cap[27] = transformed(soft, 0.8, 1, -4, 0);  // Ы
    add(cap[27], "9,21 9,0");
    cap[27].l = -13;
    cap[27].r = 13;
    cap[28] = soft;
    cap[29] = mirrored(L('C'));  // Э
    // The bar's outer end is read from the outline itself, so it meets the bow whatever the width
    // of the Latin C.
    add(cap[29], "-2,11 " + std::to_string(max_x(cap[29])) + ",11");
    cap[30] = transformed(L('O'), 0.6, 1, 3.5, 0);  // Ю
    // min_x runs while the text is put together, before add appends the stem, so it finds the left
    // side of the O and not -9.
    add(cap[30], "-9,21 -9,0 | -9,11 " + std::to_string(min_x(cap[30])) + ",11");
    cap[30].l = -13;
    cap[30].r = 13;
    cap[31] = mirrored(L('R'));  // Я

    for (int i = 0; i < 32; ++i) g[0x80 + i] = cap[i];
    // A letter here takes the Latin glyph unchanged; 0 means that the capital of the same index is
    // shrunk by small_cap.
    const char latin_low[32] = {'a', 0,   0, 0,   0, 'e', 0, 0, 0, 0, 0, 0, 0, 0, 'o', 0,
                                'p', 'c', 0, 'y', 0, 'x', 0, 0, 0, 0, 0, 0, 0, 0, 0,   0};
    for (int i = 0; i < 32; ++i) {
        Glyph low = latin_low[i] ? L(latin_low[i]) : small_cap(cap[i]);
        // CP866 splits the lower case around the box characters: index 15 goes to 0xAF, index 16
        // to 0xE0.
        g[i < 16 ? 0xA0 + i : 0xE0 + i - 16] = low;
    }
    // Forms of their own in lower case.
    Glyph be = L('o');  // б: a bowl with a flag
    add(be, "-6,8 -6,14 -5,18 -3,20 0,21 6,21");
    // Replaces the shrunken capital that the loop stored, as do 0xA9, 0xE4 and 0xED below, so
    // these lines must follow the loop.
    g[0xA1] = be;
    // Starts from cap[8], not cap[9]: small_cap would pull the capital's breve from 23..25 down to
    // about 15.3..16.7, too close to the letter's top at 14.
    g[0xA9] = with(small_cap(cap[8]), low_breve);  // й
    Glyph ef = make("0,-7 0,21", -11, 11);         // ф
    ef.strokes.push_back(ellipse(0, 7, 8, 7));
    g[0xE4] = ef;
    Glyph ee = mirrored(L('c'));  // э
    add(ee, "-2,7 " + std::to_string(max_x(ee)) + ",7");
    g[0xED] = ee;

    g[0xF0] = with_dots(L('E'), 24);  // Ё
    g[0xF1] = with_dots(L('e'), 20);  // ё
    Glyph ye = L('C');                // Є
    add(ye, std::to_string(min_x(ye)) + ",11 2,11");
    g[0xF2] = ye;
    Glyph ye_low = L('c');  // є
    add(ye_low, std::to_string(min_x(ye_low)) + ",7 2,7");
    g[0xF3] = ye_low;
    g[0xF4] = with_dots(L('I'), 24);                   // Ї
    g[0xF5] = with_dots(make("0,14 0,0", -5, 5), 20);  // ї
    g[0xF6] = with(cap[19], cap_breve);                // Ў
    g[0xF7] = with(L('y'), low_breve);                 // ў
    g[0xF8] = make("", -6, 6);                         // °
    g[0xF8].strokes.push_back(ellipse(0, 18, 3, 3, 12));
    g[0xF9] = filled({ellipse(0, 10, 2.2, 2.2, 12)}, -5, 5);  // ∙
    g[0xFA] = make("", -5, 5);                                // ·
    g[0xFA].strokes.push_back(dot(0, 10));
    g[0xFB] = make("-8,8 -5,10 -1,0 7,21", -10, 10);  // √
    Glyph numero = transformed(L('N'), 0.6, 1, -5, 0);
    numero.strokes.push_back(ellipse(7, 14, 2.5, 3.5, 12));
    add(numero, "4,8 10,8");
    // The bounds so far come from the narrowed N alone and leave out the small circle, which
    // reaches x 9.5.
    numero.l = -12;
    numero.r = 12;
    g[0xFC] = numero;  // №
    Glyph currency = make("-7,3 -4,6 | 7,3 4,6 | -7,17 -4,14 | 7,17 4,14", -10, 10);
    currency.strokes.push_back(ellipse(0, 10, 5, 5, 16));
    g[0xFD] = currency;                                             // ¤
    g[0xFE] = filled({poly("-6,3 6,3 6,15 -6,15 -6,3")}, -10, 10);  // ■

    // Pictures of the control codes.
    const Stroke cell = poly("-10,-7 10,-7 10,25 -10,25 -10,-7");
    g[1] = make("-5,7 -3,5 0,4 3,5 5,7", -12, 12);  // ☺
    g[1].strokes.push_back(ellipse(0, 10, 9, 10));
    g[1].strokes.push_back(dot(-3, 13));
    g[1].strokes.push_back(dot(3, 13));
    // Eyes and mouth share the face's group: each lies inside two contours and so stays blank.
    g[2] = filled({ellipse(0, 10, 9, 10), poly("-5,12 -2,12 -2,15 -5,15 -5,12"), poly("2,12 5,12 5,15 2,15 2,12"),
                   poly("-6,7 -3,4 3,4 6,7 3,6 -3,6 -6,7")},
                  -12, 12);  // ☻
    g[3] = filled({poly("0,2 -8,11 -9,14 -8,17 -6,18 -3,18 0,15 3,18 6,18 8,17 9,14 8,11 0,2")}, -12,
                  12);                                          // ♥
    g[4] = filled({poly("0,1 -7,10 0,19 7,10 0,1")}, -12, 12);  // ♦
    g[5] = filled({ellipse(0, 14, 4, 4)}, -12, 12);             // ♣
    // The side circles overlap the upper one a little, with centres 7.8 apart and radii of 4. In a
    // single even-odd group the overlap would turn blank.
    g[5].fills.push_back({ellipse(-5, 8, 4, 4)});
    g[5].fills.push_back({ellipse(5, 8, 4, 4)});
    g[5].fills.push_back({poly("0,10 -3,1 3,1 0,10")});
    g[6] = filled({poly("0,19 -8,11 -9,8 -8,5 -6,4 -3,4 0,7 3,4 6,4 8,5 9,8 8,11 0,19")}, -12,
                  12);  // ♠
    // The stalk's tip at 8 reaches above the notch at 7, so it needs a group of its own to stay
    // solid there.
    g[6].fills.push_back({poly("0,8 -3,1 3,1 0,8")});
    g[7] = filled({ellipse(0, 10, 3.5, 3.5, 16)}, -12, 12);       // •
    g[8] = filled({cell, ellipse(0, 9, 3.5, 3.5, 16)}, -12, 12);  // ◘
    g[9] = make("", -12, 12);                                     // ○
    g[9].strokes.push_back(ellipse(0, 9, 6, 6));
    // A point in the inner circle lies within three contours and is filled; one between radius 4
    // and 7 lies within two and stays blank, which leaves a ring in the solid cell.
    g[10] = filled({cell, ellipse(0, 9, 7, 7), ellipse(0, 9, 4, 4)}, -12, 12);  // ◙
    g[11] = make("2,11 8,19 | 3,19 8,19 8,14", -12, 12);                        // ♂
    g[11].strokes.push_back(ellipse(-2, 7, 6, 6));
    g[12] = make("0,8 0,-3 | -4,2 4,2", -12, 12);  // ♀
    g[12].strokes.push_back(ellipse(0, 14, 6, 6));
    g[13] = filled({ellipse(-3, 3, 4, 3, 16)}, -12, 12);  // ♪
    add(g[13], "1,3 1,21 6,16");
    g[14] = filled({ellipse(-6, 2, 3.5, 2.5, 16)}, -12, 12);  // ♫
    g[14].fills.push_back({ellipse(5, 5, 3.5, 2.5, 16)});
    // Both stems stand at the right ends of their heads: -6 + 3.5 = -2.5 and 5 + 3.5 = 8.5.
    add(g[14], "-2.5,2 -2.5,19 8.5,22 8.5,5");
    g[15] = make("0,15 0,19 | 0,5 0,1 | -5,10 -9,10 | 5,10 9,10 | -4,14 -6,16 | 4,14 6,16 | "
                 "-4,6 -6,4 | 4,6 6,4",
                 -12, 12);  // ☼
    g[15].strokes.push_back(ellipse(0, 10, 3.5, 3.5, 16));
    g[16] = filled({poly("-6,2 -6,20 7,11 -6,2")}, -12, 12);             // ►
    // g[16] must be set by now, as g[26] must be for g[27]: operator[] on an unset code would
    // quietly give an empty glyph.
    g[17] = mirrored(g[16]);                                             // ◄
    g[18] = make("0,0 0,21 | -4,17 0,21 4,17 | -4,4 0,0 4,4", -12, 12);  // ↕
    g[19] = make("-3,21 -3,7 | 3,21 3,7", -12, 12);                      // ‼
    g[19].strokes.push_back(dot(-3, 1));
    g[19].strokes.push_back(dot(3, 1));
    g[20] = filled({poly("2,21 -2,21 -5,20 -7,17 -5,13 -2,12 2,12 2,21")}, -12, 12);  // ¶
    add(g[20], "2,0 2,21 7,21 | 6,21 6,0");
    g[21] = make("5,18 3,20 -2,20 -5,18 -5,15 -2,13 3,11 5,9 5,6 3,4 | -5,2 -3,0 2,0 5,2 5,5 2,7 "
                 "-3,9 -5,11 -5,14 -3,16",
                 -12, 12);                                                            // §
    g[22] = filled({poly("-8,0 8,0 8,6 -8,6 -8,0")}, -12, 12);                        // ▬
    g[23] = make("0,2 0,21 | -4,17 0,21 4,17 | -4,6 0,2 4,6 | -5,-3 5,-3", -12, 12);  // ↨
    g[24] = make("0,0 0,21 | -5,16 0,21 5,16", -12, 12);                              // ↑
    g[25] = make("0,21 0,0 | -5,5 0,0 5,5", -12, 12);                                 // ↓
    g[26] = make("-9,10 9,10 | 4,15 9,10 4,5", -12, 12);                              // →
    g[27] = mirrored(g[26]);                                                          // ←
    g[28] = make("-7,14 -7,4 8,4", -12, 12);                                          // ∟
    g[29] = make("-9,10 9,10 | -5,14 -9,10 -5,6 | 5,14 9,10 5,6", -12, 12);           // ↔
    g[30] = filled({poly("-8,2 8,2 0,18 -8,2")}, -12, 12);                            // ▲
    g[31] = filled({poly("-8,18 8,18 0,2 -8,18")}, -12, 12);                          // ▼
    g[127] = make("-7,0 -7,10 0,17 7,10 7,0 -7,0", -12, 12);                          // ⌂
    return g;
}
