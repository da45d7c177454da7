// Our Cyrillic, symbols and control-code pictures, built from the simplex
// Latin strokes and from straight lines, arcs and hatched shapes.
#include "glyph.h"

namespace {

// Starts a glyph with a single fill group. Outlines that belong together go into one group, as the
// cell and the circle inside it do for ◘; shapes that overlap, such as the lobes of ♣, are added
// as groups of their own.
Glyph filled(std::vector<Stroke> group, double l, double r)
{
    Glyph g;
    g.fills.push_back(std::move(group));
    g.l = l;
    g.r = r;
    return g;
}

// Keeps the first stroke and drops the others, so the string must hold one outline without bars.
// An empty list of strokes would make front() undefined.
Stroke poly(const std::string &s) { return parse_strokes(s).front(); }

// Lower-case forms of the Cyrillic capitals: the same shape at x-height,
// a little narrower; descenders keep their depth.
Glyph small_cap(const Glyph &cap)
{
    Glyph g = cap;
    // Height 21 becomes 14, while points at or below 0 keep their y: the feet of Д stay at -5. A
    // mark above the letter sinks too, a breve at 25 to about 16.7, which is why й gets its own
    // breve later.
    each_point(g, [](Pt &p) { p = {p.x * 0.85, p.y > 0 ? p.y * 14.0 / 21.0 : p.y}; });
    g.l = cap.l * 0.85;
    g.r = cap.r * 0.85;
    return g;
}

// Takes the glyph by value, so the letter it is built from stays unchanged in its set or array.
Glyph with(Glyph g, const std::string &strokes)
{
    add(g, strokes);
    return g;
}

Glyph with_dots(Glyph g, double y)
{
    // Far enough apart that the dots' bodies stay two on the small grids.
    g.strokes.push_back(dot(-4, y));
    // The pair is centred on x = 0, so the letter must be centred there as well. Callers pass 24
    // over letters 21 high and 20 over those 14 high.
    g.strokes.push_back(dot(4, y));
    return g;
}

// One curve at two heights, 6 units apart: its lowest points are 2 above a capital's 21 and 3
// above a small letter's 14.
const char *cap_breve = "-4,25 -2,23 2,23 4,25";
const char *low_breve = "-4,19 -2,17 2,17 4,19";

}  // namespace

// Builds the set by byte code in an order that matters: capitals first, small letters derived from
// them, then the small letters that need another form, then signs that reuse earlier glyphs. The
// letters follow code page 866. Codes 0 and 0xB0 to 0xDF get no glyph here. The Latin set must
// hold 32 to 126, as at() throws on a missing code.
Glyph_set design_glyphs(const Glyph_set &latin)
{
    Glyph_set g;
    for (int c = 32; c < 127; ++c) g[c] = latin.at(c);
    // Returns a copy, so callers may cut or extend the strokes without touching the Latin set.
    auto L = [&](char c) { return latin.at((unsigned char)c); };

    const Glyph &B = latin.at('B');
    // Depends on the order of the strokes in the Latin B: the lower bowl has to be the third. Ь
    // and Б take it directly, Ъ and Ы through soft.
    const Stroke &b_low_bowl = B.strokes.at(2);  // from the middle bar down to the foot
    Glyph soft = make("-7,21 -7,0", -11, 11);    // Ь
    soft.strokes.push_back(b_low_bowl);

    Glyph cap[32];
    cap[0] = L('A');
    cap[1] = make("7,21 -7,21 -7,0", -11, 11);  // Б
    cap[1].strokes.push_back(b_low_bowl);
    cap[2] = L('B');
    cap[3] = L('F');
    // Works only while the middle bar is F's third stroke and nothing needed comes after it.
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
    // Centre, then half width and half height: the bowl runs from 4.5 to 17.5, and the stem passes
    // through it and sticks out at both ends.
    cap[20].strokes.push_back(ellipse(0, 11, 9, 6.5));
    cap[21] = L('X');
    cap[22] = make("-7,21 -7,0 9,0 9,-5 | 7,21 7,0", -11, 12);                // Ц
    cap[23] = make("-7,21 -7,14 -6,11 -3,10 2,10 7,12 | 7,21 7,0", -11, 11);  // Ч
    cap[24] = make("-9,21 -9,0 9,0 9,21 | 0,21 0,0", -13, 13);                // Ш
    cap[25] = make("-9,21 -9,0 11,0 11,-5 | 0,21 0,0 | 9,21 9,0", -13, 14);   // Щ
    // The arguments scale first and then shift. The stem moves from -7 to -4, just where the bar
    // added below ends.
    cap[26] = transformed(soft, 1, 1, 3, 0);                                  // Ъ
    add(cap[26], "-11,21 -4,21");
    cap[26].l = -13;
    // Squeezed and moved left, the stem goes from -7 to -7 * 0.8 - 4 = -9.6, which leaves room for
    // the second stem at 9.
    cap[27] = transformed(soft, 0.8, 1, -4, 0);  // Ы
    add(cap[27], "9,21 9,0");
    cap[27].l = -13;
    cap[27].r = 13;
    cap[28] = soft;
    cap[29] = mirrored(L('C'));  // Э
    // The bar has to touch the curve, whose edge depends on the Latin strokes, so the end is
    // measured and written into the stroke text.
    add(cap[29], "-2,11 " + std::to_string(max_x(cap[29])) + ",11");
    // The narrowed O is moved right to make room for the stem at -9; the link then runs from the
    // stem to the measured left edge of the O.
    cap[30] = transformed(L('O'), 0.6, 1, 3.5, 0);  // Ю
    add(cap[30], "-9,21 -9,0 | -9,11 " + std::to_string(min_x(cap[30])) + ",11");
    cap[30].l = -13;
    cap[30].r = 13;
    cap[31] = mirrored(L('R'));  // Я

    for (int i = 0; i < 32; ++i) g[0x80 + i] = cap[i];
    // Indexed like cap. A letter means the small Cyrillic one looks like that Latin one, as у does
    // like y; 0 means that the capital is scaled down instead.
    const char latin_low[32] = {'a', 0,   0, 0,   0, 'e', 0, 0, 0, 0, 0, 0, 0, 0, 'o', 0,
                                'p', 'c', 0, 'y', 0, 'x', 0, 0, 0, 0, 0, 0, 0, 0, 0,   0};
    for (int i = 0; i < 32; ++i) {
        Glyph low = latin_low[i] ? L(latin_low[i]) : small_cap(cap[i]);
        // The small letters lie in two runs: i = 15 goes to 0xAF, and i = 16 jumps to 0xE0.
        g[i < 16 ? 0xA0 + i : 0xE0 + i - 16] = low;
    }
    // Forms of their own in lower case.
    Glyph be = L('o');  // б: a bowl with a flag
    add(be, "-6,8 -6,14 -5,18 -3,20 0,21 6,21");
    // This and the three assignments after it replace what the loop stored, so they must stay
    // behind it.
    g[0xA1] = be;
    // Starts from И, not Й, because small_cap would pull the capital's breve down along with the
    // letter.
    g[0xA9] = with(small_cap(cap[8]), low_breve);  // й
    Glyph ef = make("0,-7 0,21", -11, 11);         // ф
    // The bowl spans 7 - 7 = 0 to 7 + 7 = 14, the full height of a small letter.
    ef.strokes.push_back(ellipse(0, 7, 8, 7));
    g[0xE4] = ef;
    Glyph ee = mirrored(L('c'));  // э
    add(ee, "-2,7 " + std::to_string(max_x(ee)) + ",7");
    g[0xED] = ee;

    g[0xF0] = with_dots(L('E'), 24);  // Ё
    g[0xF1] = with_dots(L('e'), 20);  // ё
    Glyph ye = L('C');                // Є
    // Э the other way round: the bar starts at the measured left edge of the C and ends inside it.
    add(ye, std::to_string(min_x(ye)) + ",11 2,11");
    g[0xF2] = ye;
    Glyph ye_low = L('c');  // є
    add(ye_low, std::to_string(min_x(ye_low)) + ",7 2,7");
    g[0xF3] = ye_low;
    g[0xF4] = with_dots(L('I'), 24);                   // Ї
    // The dots stand at -4 and 4, so l and r are set to lie outside them.
    g[0xF4].l = -6, g[0xF4].r = 6;                     // room for the dots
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
    // The ring covers 10.5 to 17.5 in height, which keeps it clear of the bar under it at 8. N is
    // narrowed and moved left to make room for both.
    numero.strokes.push_back(ellipse(7, 14, 2.5, 3.5, 12));
    add(numero, "4,8 10,8");
    numero.l = -12;
    numero.r = 12;
    g[0xFC] = numero;  // №
    Glyph currency = make("-7,3 -4,6 | 7,3 4,6 | -7,17 -4,14 | 7,17 4,14", -10, 10);
    currency.strokes.push_back(ellipse(0, 10, 5, 5, 16));
    g[0xFD] = currency;                                             // ¤
    g[0xFE] = filled({poly("-6,3 6,3 6,15 -6,15 -6,3")}, -10, 10);  // ■
    g[0xFF] = make("", -8, 8);                                      // no-break space

    // Pictures of the control codes.
    const Stroke cell = poly("-10,-7 10,-7 10,25 -10,25 -10,-7");
    g[1] = make("-5,7 -3,5 0,4 3,5 5,7", -12, 12);  // ☺
    g[1].strokes.push_back(ellipse(0, 10, 9, 10));
    g[1].strokes.push_back(dot(-3, 13));
    g[1].strokes.push_back(dot(3, 13));
    // Eyes and mouth are in the same group as the face, unlike the outline face before it, whose
    // features are strokes.
    g[2] = filled({ellipse(0, 10, 9, 10), poly("-5,12 -2,12 -2,15 -5,15 -5,12"), poly("2,12 5,12 5,15 2,15 2,12"),
                   poly("-6,7 -3,4 3,4 6,7 3,6 -3,6 -6,7")},
                  -12, 12);  // ☻
    g[3] = filled({poly("0,2 -8,11 -9,14 -8,17 -6,18 -3,18 0,15 3,18 6,18 8,17 9,14 8,11 0,2")}, -12,
                  12);                                          // ♥
    g[4] = filled({poly("0,1 -7,10 0,19 7,10 0,1")}, -12, 12);  // ♦
    g[5] = filled({ellipse(0, 14, 4, 4)}, -12, 12);             // ♣
    // Each overlapping part is a group by itself, so that no part is taken as an inner outline of
    // another.
    g[5].fills.push_back({ellipse(-5, 8, 4, 4)});
    g[5].fills.push_back({ellipse(5, 8, 4, 4)});
    g[5].fills.push_back({poly("0,10 -3,1 3,1 0,10")});
    g[6] = filled({poly("0,19 -8,11 -9,8 -8,5 -6,4 -3,4 0,7 3,4 6,4 8,5 9,8 8,11 0,19")}, -12,
                  12);  // ♠
    g[6].fills.push_back({poly("0,8 -3,1 3,1 0,8")});
    g[7] = filled({ellipse(0, 10, 3.5, 3.5, 16)}, -12, 12);       // •
    g[8] = filled({cell, ellipse(0, 9, 3.5, 3.5, 16)}, -12, 12);  // ◘
    g[9] = make("", -12, 12);                                     // ○
    g[9].strokes.push_back(ellipse(0, 9, 6, 6));
    // Three nested outlines in one group: the cell, a circle of radius 7 and one of radius 4
    // inside it.
    g[10] = filled({cell, ellipse(0, 9, 7, 7), ellipse(0, 9, 4, 4)}, -12, 12);  // ◙
    g[11] = make("2,11 8,19 | 3,19 8,19 8,14", -12, 12);                        // ♂
    g[11].strokes.push_back(ellipse(-2, 7, 6, 6));
    g[12] = make("0,8 0,-3 | -4,2 4,2", -12, 12);  // ♀
    g[12].strokes.push_back(ellipse(0, 14, 6, 6));
    g[13] = filled({ellipse(-3, 3, 4, 3, 16)}, -12, 12);  // ♪
    // A glyph may have both kinds of parts: the head is a fill, the stem and flag are strokes.
    add(g[13], "1,3 1,21 6,16");
    g[14] = filled({ellipse(-6, 2, 3.5, 2.5, 16)}, -12, 12);  // ♫
    g[14].fills.push_back({ellipse(5, 5, 3.5, 2.5, 16)});
    add(g[14], "-2.5,2 -2.5,19 8.5,22 8.5,5");
    g[15] = make("0,15 0,19 | 0,5 0,1 | -5,10 -9,10 | 5,10 9,10 | -4,14 -6,16 | 4,14 6,16 | "
                 "-4,6 -6,4 | 4,6 6,4",
                 -12, 12);  // ☼
    g[15].strokes.push_back(ellipse(0, 10, 3.5, 3.5, 16));
    g[16] = filled({poly("-6,2 -6,20 7,11 -6,2")}, -12, 12);             // ►
    // Reads the entry made on the line before, so the two must keep their order; → and ← below
    // work the same way.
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

namespace {

// A copy of g turned half a circle about the point (0, cy).
Glyph turned(const Glyph &g, double cy)
{
    // Maps x to -x and y to 2 * cy - y: with cy = 17.5 a point at height 21 lands at 14.
    Glyph t = transformed(g, -1, -1, 0, 2 * cy);
    // The sides trade places as well as signs: l = -2 and r = 5 become l = -5 and r = 2.
    t.l = -g.r;
    t.r = -g.l;
    return t;
}

// Two copies of a quote mark side by side.
Glyph pair_of(const Glyph &q, double gap)
{
    // The gap is the distance between the two copies, not the blank between them. With 5, one
    // moves left by 2.5 and the other right by 2.5, and l and r widen by as much.
    Glyph g = transformed(q, 1, 1, -gap / 2, 0);
    add(g, transformed(q, 1, 1, gap / 2, 0));
    g.l = q.l - gap / 2;
    g.r = q.r + gap / 2;
    return g;
}

// Changes only l and r; the strokes stay where they are.
Glyph spaced(Glyph g, double l, double r)
{
    g.l = l;
    g.r = r;
    return g;
}

}  // namespace

// Builds glyphs keyed by Unicode code point out of a set keyed by byte code. That set must be one
// design_glyphs has finished: besides Latin letters it is asked for §, ¶ and several Cyrillic
// letters, and at() throws if one is missing.
Glyph_set design_extra(const Glyph_set &g)
{
    Glyph_set x;
    auto G = [&](int code) { return g.at(code); };
    const char *cap_acute = "-1,22 2,25";
    const char *low_acute = "-1,16 3,20";
    // Ь's bowl, for Љ and Њ.
    const Glyph soft_bowl = transformed(G(0x9C), 0.8, 1, 0, 0);

    x[0x00A6] = make("0,22 0,12 | 0,6 0,-4", -4, 4);  // ¦
    x[0x00A7] = G(21);                                // §
    Glyph circle = make("", -13, 13);
    circle.strokes.push_back(ellipse(0, 10.5, 10, 10.5, 32));
    x[0x00A9] = circle;  // ©
    // A small c 14 high shrinks to 11.2 and moves up 5, so its middle is at about 10.6, close to
    // the circle's centre at 10.5.
    add(x[0x00A9], transformed(G('c'), 0.8, 0.8, 0.5, 5));
    x[0x00AB] = make("-1,12 -6,7 -1,2 | 6,12 1,7 6,2", -9, 9);  // «
    x[0x00BB] = mirrored(x[0x00AB]);                            // »
    x[0x00AC] = make("-8,10 8,10 8,5", -11, 11);                // ¬
    x[0x00AD] = make("-4,9 4,9", -7, 7);                        // soft hyphen
    x[0x00AE] = circle;                                         // ®
    add(x[0x00AE], "-4,5 -4,16 1,16 3,15 4,13 3,11 1,10 -4,10 | 0,10 4,5");
    x[0x00B1] = make("0,17 0,5 | -8,11 8,11 | -8,1 8,1", -12, 12);    // ±
    // At half size and moved up 13, a digit 21 high reaches from 13 to 23.5.
    x[0x00B2] = spaced(transformed(G('2'), 0.5, 0.5, 0, 13), -5, 5);  // ²
    Glyph mu = G('u');                                                // µ
    // The tail goes over the left stem of u and carries it down to -7.
    add(mu, "-5,14 -5,-7");
    x[0x00B5] = mu;
    x[0x00B6] = G(20);                      // ¶
    x[0x00F7] = make("-8,9 8,9", -12, 12);  // ÷
    x[0x00F7].strokes.push_back(dot(0, 15));
    x[0x00F7].strokes.push_back(dot(0, 3));

    // Serbian and Macedonian, Ukrainian and Belarusian letters.
    x[0x0402] = make("-8,21 4,21 | -2,21 -2,0 | -2,12 1,14 4,14 7,12 7,3 5,0 2,0", -11, 11);  // Ђ
    x[0x0403] = with(G(0x83), cap_acute);                                                     // Ѓ
    x[0x0405] = G('S');                                                                       // Ѕ
    x[0x0406] = G('I');                                                                       // І
    x[0x0408] = G('J');                                                                       // Ј
    // The right leg of Л goes from 7 to 7 * 0.75 - 5 = 0.25. The stem of the narrowed Ь goes from
    // -5.6 to -0.6, so the two fall together as one shared stem.
    Glyph lje = transformed(G(0x8B), 0.75, 1, -5, 0);                                         // Љ
    add(lje, transformed(soft_bowl, 1, 1, 5, 0));
    x[0x0409] = spaced(lje, -15, 15);
    Glyph nje = make("-11,21 -11,0 | -11,11 1,11 | 1,21 1,0", -15, 15);  // Њ
    // Here the stem of Ь lands at -5.6 + 7 = 1.4, next to the right stem of Н at 1.
    add(nje, transformed(soft_bowl, 1, 1, 7, 0));
    x[0x040A] = nje;
    x[0x040B] = make("-8,21 4,21 | -2,21 -2,0 | -2,12 1,14 4,14 7,12 7,0", -11, 11);  // Ћ
    x[0x040C] = with(G(0x8A), cap_acute);                                             // Ќ
    x[0x040F] = make("-7,21 -7,0 7,0 7,21 | 0,0 0,-5", -11, 11);                      // Џ
    x[0x0490] = make("-7,0 -7,21 7,21 7,25", -11, 11);                                // Ґ

    x[0x0452] = make("-5,21 -5,0 | -8,17 2,17 | -5,10 -2,13 1,14 4,13 5,10 5,-3 3,-7 1,-7", -9, 9);  // ђ
    x[0x0453] = with(G(0xA3), low_acute);                                                            // ѓ
    x[0x0455] = G('s');                                                                              // ѕ
    x[0x0456] = G('i');                                                                              // і
    x[0x0458] = G('j');                                                                              // ј
    // Scaling alone would turn the 15 on each side into 12.75; spaced makes it a whole 13.
    x[0x0459] = spaced(small_cap(x[0x0409]), -13, 13);                                               // љ
    x[0x045A] = spaced(small_cap(x[0x040A]), -13, 13);                                               // њ
    x[0x045B] = make("-5,21 -5,0 | -8,17 2,17 | -5,10 -2,13 1,14 4,13 5,10 5,0", -9, 9);             // ћ
    x[0x045C] = with(G(0xAA), low_acute);                                                            // ќ
    x[0x045F] = small_cap(x[0x040F]);                                                                // џ
    x[0x0491] = make("-6,0 -6,14 6,14 6,18", -9, 9);                                                 // ґ

    // Punctuation: the simplex apostrophe is a raised comma.
    const Glyph close1 = G('\'');
    x[0x2013] = make("-7,9 7,9", -9, 9);                           // –
    x[0x2014] = make("-12,9 12,9", -13, 13);                       // —
    // The apostrophe turned half a circle gives the opening mark, and the double marks below are
    // pairs of these single ones, so the single ones come first.
    x[0x2018] = turned(close1, 17.5);                              // ‘
    x[0x2019] = close1;                                            // ’
    x[0x201A] = G(',');                                            // ‚
    x[0x201C] = pair_of(x[0x2018], 5);                             // “
    x[0x201D] = pair_of(close1, 5);                                // ”
    x[0x201E] = pair_of(G(','), 5);                                // „
    x[0x2020] = make("0,21 0,-4 | -5,15 5,15", -8, 8);             // †
    x[0x2021] = make("0,21 0,-4 | -5,15 5,15 | -5,4 5,4", -8, 8);  // ‡
    x[0x2022] = filled({ellipse(0, 9, 3.5, 3.5, 16)}, -7, 7);      // •
    Glyph dots = make("", -11, 11);                                // …
    // Dots at -7, 0 and 7, level with each other at height 1.
    for (int i = -1; i <= 1; ++i) dots.strokes.push_back(dot(7 * i, 1));
    x[0x2026] = dots;
    // The percent sign is narrowed and moved left so that a third ring fits on its right, centred
    // at 9.
    Glyph permille = transformed(G('%'), 0.8, 1, -3, 0);  // ‰
    permille.strokes.push_back(ellipse(9, 3, 2.5, 3, 12));
    x[0x2030] = spaced(permille, -14, 14);
    x[0x2039] = make("2,12 -3,7 2,2", -6, 6);        // ‹
    x[0x203A] = mirrored(x[0x2039]);                 // ›
    Glyph euro = transformed(G('C'), 0.9, 1, 2, 0);  // €
    // Both bars begin at -10 so that they stick out past the left side of the narrowed C.
    add(euro, "-10,13 4,13 | -10,8 3,8");
    x[0x20AC] = spaced(euro, -12, 12);
    x[0x2122] = make("-11,21 -4,21 | -7.5,21 -7.5,14 | -1,14 -1,21 3,16 7,21 7,14", -13, 11);  // ™

    // The KOI8-R signs.
    Glyph wave = transformed(G('~'), 0.9, 0.6, 0, 0);  // ≈: two flat tildes, about 5.4 high
    // The copies go up 6 and down 1, 7 apart; with waves about 5.4 high, some 1.6 stays free
    // between them.
    Glyph approx = transformed(wave, 1, 1, 0, 6);
    add(approx, transformed(wave, 1, 1, 0, -1));
    x[0x2248] = spaced(approx, -12, 12);
    x[0x2264] = make("7,17 -7,11 7,5 | -7,1 7,1", -11, 11);  // ≤
    x[0x2265] = mirrored(x[0x2264]);                         // ≥
    // The halves of a tall integral, meant to meet across lines.
    x[0x2320] = make("-1,-7 -1,17 0,20 2,21 4,20", -6, 6);  // ⌠
    // Turning about height 7 swaps -7 and 21, so the lower half fills the same height as the upper
    // one.
    x[0x2321] = turned(x[0x2320], 7);                       // ⌡
    return x;
}
