#include <gtest/gtest.h>
#include <vector>
#include "fonts/builtin_fonts.h"
#include "fonts/chr_steps.h"
#include "tests/unit/chr_builder.h"
#include "tests/unit/font_canvas.h"

namespace {

q_pui8 text(const char *s) { return reinterpret_cast<q_pui8>(const_cast<char *>(s)); }

// 'A' is a bar from (2, 3) to (5, 3); 'B' a dot at the origin, 3 wide.
std::vector<q_ui8> small_font()
{
    return chr_image('A', {{{'m', 2, 3}, {'l', 5, 3}, {'e', 0, 0}},
                           {{'m', 0, 0}, {'l', 0, 0}, {'m', 3, 0}, {'e', 0, 0}}});
}

struct Box {
    q_si16 x0 = 0, x1 = 0, y0 = 0, y1 = 0;
};
Box box_of(Font_chr &f, int code)
{
    Box b;
    f.get_real_size(q_ui16(code), &b.x0, &b.x1, &b.y0, &b.y1);
    return b;
}

}  // namespace

TEST(BuiltinFonts, HeadersParseToTheirTable)
{
    struct Row {
        Font_chr *f;
        const char *name;
        int first, n, h_p, h_m;
        Box glyphs;  // the range of every glyph but the 8x14 box characters
    } rows[] = {
        {&f_8x14, "LITT", 1, 255, 9, 3, {0, 11, -2, 11}},
        {&f_sans, "SANS", 1, 255, 21, -7, {0, 28, -7, 25}},
        {&f_litt, "LITT", 32, 224, 6, -2, {-2, 11, -2, 7}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_STREQ(r.f->get_name(), r.name);
        EXPECT_EQ(r.f->get_first_sim(), r.first);
        EXPECT_EQ(r.f->get_n_sim(), r.n);
        EXPECT_EQ(r.f->get_h_p(), r.h_p);
        EXPECT_EQ(r.f->get_h_m(), r.h_m);
        r.f->set_scale(1.0, 1.0);
        std::vector<int> glyphs;
        for (int c = r.first; c < r.first + r.n; ++c) glyphs.push_back(c);
        for (std::size_t i = 0; i < extra_glyph_count; ++i) glyphs.push_back(int(extra_glyph_first + i));
        for (int c : glyphs) {
            if (r.f == &f_8x14 && c >= 0xB0 && c <= 0xDF) continue;
            const Box b = box_of(*r.f, c);
            EXPECT_TRUE(b.x0 >= r.glyphs.x0 && b.x1 <= r.glyphs.x1 && b.y0 >= r.glyphs.y0 && b.y1 <= r.glyphs.y1)
                << "code " << c << ": x " << b.x0 << ".." << b.x1 << " y " << b.y0 << ".." << b.y1;
        }
    }
}

TEST(BuiltinFonts, EveryLetterHasAGlyphAtItsCodePage866Place)
{
    for (Font_chr *f : {&f_8x14, &f_sans, &f_litt})
        for (int c = 33; c <= 0xF1; ++c) {
            if (c == 127 && f == &f_litt) continue;
            if (c >= 0xB0 && c <= 0xDF) continue;  // box drawing: checked on the text grid
            const Box b = box_of(*f, c);
            EXPECT_GT(b.x1 - b.x0 + b.y1 - b.y0, 0) << f->get_name() << " code " << c;
        }
}

TEST(BuiltinFonts, TextCellsJoinInTheTenByEighteenGrid)
{
    // Box lines of 8x14 reach the cell edges: one unit left of the glyph
    // origin, 13 above and 4 below the base line, with a 10-unit advance.
    f_8x14.set_scale(1.0, 1.0);
    const Box full = box_of(f_8x14, 0xC5);  // a cross: all four arms
    EXPECT_EQ(full.x0, -1);
    EXPECT_EQ(full.x1, 10);  // the advance
    EXPECT_EQ(full.y0, -4);
    EXPECT_EQ(full.y1, 13);
    Font_canvas c;
    // A row of horizontal lines is one unbroken run of 3 cells.
    for (int i = 0; i < 3; ++i) {
        f_8x14.set_xy(q_ui16(10 + 10 * i + 1), 20 + 7);
        f_8x14.put_char(0xC4);
    }
    int run = 0;
    for (int x = 0; x < 200; ++x) run += c.lit(x, 20 + 13 - 5);
    EXPECT_EQ(run, 30);
}

TEST(BuiltinFonts, ShadesCoverAQuarterHalfAndThreeQuartersOfTheCell)
{
    f_8x14.set_scale(1.0, 1.0);
    for (auto [code, lit] : {std::pair{0xB0, 45}, {0xB1, 90}, {0xB2, 135}, {0xDB, 180}}) {
        Font_canvas c;
        f_8x14.set_xy(11, 27);
        f_8x14.put_char(q_ui16(code));
        EXPECT_EQ(c.lit_count(), lit) << "code " << code;
    }
}

namespace {

// Polylines of every glyph of a built-in image (its header at 0x80), by code.
std::vector<std::pair<int, std::vector<std::vector<Chr_step>>>> glyph_strokes(const q_ui8 *img, q_ui32 size)
{
    const q_ui8 *h = img + 0x80, *end = img + size;
    const int n = h[1] | h[2] << 8, first = h[4], data = h[5] | h[6] << 8;
    std::vector<std::pair<int, std::vector<std::vector<Chr_step>>>> out;
    for (int i = 0; i < n; ++i) {
        const q_ui8 *p = h + data + (h[16 + 2 * i] | h[17 + 2 * i] << 8);
        std::vector<std::vector<Chr_step>> lines;
        for (Chr_step s; next_chr_step(p, end, s) && s.op != Chr_op::end;)
            if (s.op == Chr_op::move || lines.empty())
                lines.push_back({s});
            else
                lines.back().push_back(s);
        out.push_back({first + i, lines});
    }
    return out;
}

// A dot's body: a closed square of a unit or two.
bool is_dot_body(const std::vector<Chr_step> &line)
{
    int x0 = line[0].x, x1 = x0, y0 = line[0].y, y1 = y0;
    for (auto &p : line) {
        x0 = std::min(x0, int(p.x)), x1 = std::max(x1, int(p.x));
        y0 = std::min(y0, int(p.y)), y1 = std::max(y1, int(p.y));
    }
    const bool closed = line.front().x == line.back().x && line.front().y == line.back().y;
    return line.size() == 5 && closed && x1 - x0 == y1 - y0 && x1 - x0 <= 2;
}

}  // namespace

TEST(BuiltinFonts, StretchedFontsHaveNoRoundingNotches)
{
    // Labels stretch LITT to ten pixels a unit and SANS is printed large:
    // a stroke that turns straight back, or steps one unit aside and
    // back, is what rounding to the grid leaves, and shows as a break.
    struct Image {
        const char *name;
        const q_ui8 *img;
        q_ui32 size;
    };
    for (const Image &f : {Image{"SANS", sans_chr, sans_chr_size}, Image{"LITT", litt_chr, litt_chr_size}})
        for (auto &[code, lines] : glyph_strokes(f.img, f.size)) {
            if (code >= 0xB0 && code <= 0xDF) continue;  // box drawing: ruled lines
            for (auto &line : lines) {
                if (is_dot_body(line)) continue;
                std::vector<std::pair<int, int>> d;
                for (std::size_t i = 1; i < line.size(); ++i)
                    d.push_back({line[i].x - line[i - 1].x, line[i].y - line[i - 1].y});
                auto reversed = [](std::pair<int, int> u, std::pair<int, int> v) {
                    return u.first * v.second == u.second * v.first && u.first * v.first + u.second * v.second < 0;
                };
                for (std::size_t i = 0; i + 1 < d.size(); ++i)
                    EXPECT_FALSE(reversed(d[i], d[i + 1])) << f.name << " code " << code << " turns back at "
                                                           << line[i + 1].x << "," << line[i + 1].y;
                for (std::size_t i = 0; i + 2 < d.size(); ++i)
                    EXPECT_FALSE(std::abs(d[i + 1].first) + std::abs(d[i + 1].second) == 1 &&
                                 reversed(d[i], d[i + 2]))
                        << f.name << " code " << code << " has a notch at " << line[i + 1].x << ","
                        << line[i + 1].y;
            }
        }
}

TEST(FontState, CurrentFontAndClassValues)
{
    EXPECT_EQ(Font_chr::p_chr, &f_litt);
    EXPECT_NEAR(Font_chr::get_k05(), 0.499999999999999, 1e-16);
    EXPECT_LT(Font_chr::get_k05(), 0.5);
    EXPECT_DOUBLE_EQ(Font_chr::get_kisk(), 0.737324);
    {
        Font_chr other(litt_chr, litt_chr_size);
        EXPECT_EQ(Font_chr::p_chr, &other);
        f_litt.set_active();
        EXPECT_EQ(Font_chr::p_chr, &f_litt);
        other.set_active();
    }
    EXPECT_EQ(Font_chr::p_chr, nullptr);  // the current font was destroyed
    f_litt.set_active();
}

TEST(FontDrawing, UnscaledStrokesLandAtPenPlusOffset)
{
    auto img = small_font();
    Font_chr f(img.data(), q_ui32(img.size()));
    f_litt.set_active();
    Font_canvas c;
    f.set_xy(20, 50 - 8);  // base line 50
    f.put_char('A');
    for (int x = 19; x <= 26; ++x) EXPECT_EQ(c.lit(x, 47), x >= 22 && x <= 25) << x;
    EXPECT_EQ(c.lit_count(), 4);
    EXPECT_EQ(f.get_x(), 25);  // advance: the rightmost x
    EXPECT_EQ(f.get_y(), 50);
}

TEST(FontDrawing, CodesOutsideTheFontDrawNothingAndKeepThePen)
{
    Font_canvas c;
    f_litt.set_scale(1.0, 1.0);
    f_litt.set_xy(10, 20);
    for (int code : {0, 10, 31, int(extra_glyph_first + extra_glyph_count), 0xFFFF}) f_litt.put_char(q_ui16(code));
    EXPECT_EQ(c.lit_count(), 0);
    EXPECT_EQ(f_litt.get_x(), 10);
    EXPECT_EQ(f_litt.get_y(), 28);
    Box untouched{7, 7, 7, 7};
    f_litt.get_real_size(5, &untouched.x0, &untouched.x1, &untouched.y0, &untouched.y1);
    EXPECT_EQ(untouched.x0 + untouched.x1 + untouched.y0 + untouched.y1, 28);
}

TEST(FontTransforms, ScaleRoundsWithTheAddendTowardZero)
{
    f_litt.set_scale(2.0, 2.0);
    q_si16 x = 3, y = -3;
    f_litt.trans_xy(&x, &y);
    EXPECT_EQ(x, 6);
    EXPECT_EQ(y, -5);
    f_litt.set_scale(1.0, 1.0);
    x = -3;
    f_litt.trans_xy(&x, &y);
    EXPECT_EQ(x, -3);  // unscaled: untouched
}

TEST(FontTransforms, BaseLineFollowsTopAndVerticalScale)
{
    f_litt.set_scale(1.0, 1.0);
    f_litt.set_xy(10, 20);
    EXPECT_EQ(f_litt.get_y(), 28);
    f_litt.set_scale(1.0, 2.0);
    EXPECT_EQ(f_litt.get_y(), 36);  // the top stays at 20
    f_litt.set_scale(q_ui16(3), 1, 1, 1);
    EXPECT_EQ(f_litt.get_y(), 28);
    f_sans.set_scale(1.0, 1.0);
    f_sans.set_xy(10, 20);
    EXPECT_EQ(f_sans.get_y(), 48);
    f_8x14.set_scale(1.0, 1.0);
    f_8x14.set_xy(10, 20);
    EXPECT_EQ(f_8x14.get_y(), 26);  // its header's positive descender: hs 6
    f_litt.set_scale(1.0, 1.0);
}

TEST(FontTransforms, AnglesInDegreesRadiansAndDirections)
{
    Font_chr f(litt_chr, litt_chr_size);
    f.set_angle(q_si16(90));
    EXPECT_EQ(f.get_angle(), 90);
    f.set_angle(q_si16(0), q_si16(5));
    EXPECT_EQ(f.get_angle(), 90);
    f.set_angle(Font_chr::pi);
    EXPECT_EQ(f.get_angle(), 180);
    f.set_angle(q_si16(90));
    q_si16 x = 10, y = 0;
    f.trans_xy(&x, &y);  // x turns into y, corrected by the aspect factor
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 7);
    f_litt.set_active();
}

TEST(FontMeasure, LineEndsCountAlike)
{
    f_litt.set_scale(1.0, 1.0);
    q_si16 w1, h1;
    const q_ui16 n1 = f_litt.get_real_size_txt(w1, h1, text("AB\r\nC"), 3, 0);
    for (const char *t : {"AB\nC", "AB\rC"}) {
        q_si16 w, h;
        EXPECT_EQ(f_litt.get_real_size_txt(w, h, text(t), 3, 0), 2) << t;
        EXPECT_EQ(w, w1);
        EXPECT_EQ(h, h1);
    }
    EXPECT_EQ(n1, 2);
    q_si16 w, h;
    f_litt.get_real_size_str(w, h, text("AB"), 0);
    EXPECT_EQ(w1, w);          // the wider line
    EXPECT_EQ(h1, 6 + 3 + 6);  // two capitals and one gap
    EXPECT_EQ(f_litt.get_real_size_txt(w, h, text(""), 3, 0), 0);
    EXPECT_EQ(f_litt.get_real_size_txt(w, h, nullptr, 3, 0), 0);
}

TEST(FontMeasure, WholeExtentWithFlgAll)
{
    f_litt.set_scale(1.0, 1.0);
    q_si16 w, h;
    f_litt.get_real_size_str(w, h, text("Ap"), 0);
    EXPECT_EQ(h, 6);  // the tallest single character
    f_litt.get_real_size_str(w, h, text("Ap"), 1);
    EXPECT_EQ(h, 8);  // capital top to descender
}

TEST(FontFitting, TextThatFitsAtScaleOneStaysThere)
{
    f_litt.set_scale(1.0, 1.0);
    q_si16 w, h;
    f_litt.get_real_size_str(w, h, text("Save"), 0);
    // Two lines of 6 with the first gap 2, then the gap (14 / 2 - 2) / 4 = 1
    // counted twice more: 16 high; within 1/10 of a box 17 high.
    q_fl64 mx = 0, my = 0;
    q_si16 x0, y0;
    f_litt.calc_mass(q_si16(w + 1), 17, text("Save\nLoad"), mx, my, x0, y0, 10, 0);
    EXPECT_EQ(mx, 1.0);
    EXPECT_EQ(my, 1.0);
    q_fl64 kx, ky;
    f_litt.get_scale(kx, ky);
    EXPECT_EQ(kx, 1.0);  // no second, larger try
    EXPECT_EQ(ky, 1.0);
}

TEST(FontFitting, FilledBoxesAndPrecision)
{
    struct Case {
        q_si16 w, h, precis;
    } cases[] = {{200, 40, 20}, {60, 12, 20}, {300, 60, 150}, {30, 8, 5}};
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " precis " << c.precis);
        q_fl64 mx = 1, my = 1;
        q_si16 x0, y0;
        f_litt.calc_mas(c.w, c.h, text("Print F12"), mx, my, x0, y0, c.precis, 0);
        f_litt.set_scale(mx, my);
        q_si16 w, h;
        f_litt.get_real_size_str(w, h, text("Print F12"), 0);
        const int tol = c.w / (c.precis >= 100 ? 90 : c.precis);
        EXPECT_LE(w, c.w);
        EXPECT_GE(w + tol, c.w);
        EXPECT_LE(h, c.h);
        EXPECT_GE(x0, 0);
    }
    // precis 0 is the whole box: the first fitting scale is taken.
    q_fl64 mx = 0, my = 0;
    q_si16 x0, y0;
    f_litt.calc_mas(500, 100, text("Print"), mx, my, x0, y0, 0, 0);
    EXPECT_EQ(mx, 1.0);
    EXPECT_EQ(my, 1.0);
    f_litt.set_scale(1.0, 1.0);
}

TEST(FontFitting, ASearchThatNeverSettlesStillFits)
{
    // 33 letters in 144 x 12 at precision 20: the width jumps over the
    // tolerance band; the label must not spill out of its box.
    const char *label = "\x91\xAE\xE5\xE0\xA0\xAD\xA8\xE2\xEC  Load  Print  \x8A\xAE\xAF\xA8\xE0 F12";
    for (bool many_lines : {false, true}) {
        q_fl64 mx = 1, my = 1;
        q_si16 x0, y0, w, h;
        if (many_lines)
            f_litt.calc_mass(144, 12, text(label), mx, my, x0, y0, 20, 0);
        else
            f_litt.calc_mas(144, 12, text(label), mx, my, x0, y0, 20, 0);
        f_litt.set_scale(mx, my);
        f_litt.get_real_size_str(w, h, text(label), 0);
        EXPECT_LE(w, 144);
        EXPECT_GE(x0, 0);
    }
    f_litt.set_scale(1.0, 1.0);
}

TEST(FontFitting, EmptyLabelKeepsScaleOneAndDrawsNothing)
{
    for (bool many_lines : {false, true}) {
        f_litt.set_scale(2.0, 3.0);
        q_fl64 mx = 5, my = 5;
        q_si16 x0 = 9, y0 = 9;
        if (many_lines)
            EXPECT_EQ(f_litt.calc_mass(100, 20, text(""), mx, my, x0, y0, 20, 0), 2);
        else
            f_litt.calc_mas(100, 20, text(""), mx, my, x0, y0, 20, 0);
        EXPECT_EQ(mx, 1.0);
        EXPECT_EQ(my, 1.0);
        EXPECT_EQ(x0, 9);  // the caller's default offsets stay
        EXPECT_EQ(y0, 9);
        q_fl64 kx, ky;
        f_litt.get_scale(kx, ky);
        EXPECT_EQ(kx, 1.0);
        EXPECT_EQ(ky, 1.0);
    }
    q_fl64 mx = 5, my = 5;
    q_si16 x0 = 9, y0 = 9;
    EXPECT_EQ(f_litt.calc_mass(100, 20, nullptr, mx, my, x0, y0, 20, 0), 2);
    EXPECT_EQ(mx, 5.0);
    f_litt.set_scale(1.0, 1.0);
}

TEST(FontFitting, ABoxOfNegativeSizeShrinksTheLabelToNothing)
{
    // A status field of a window squeezed to its minimum is -4 pixels wide.
    for (bool many_lines : {false, true}) {
        q_fl64 mx = 1, my = 1;
        q_si16 x0, y0;
        if (many_lines)
            f_litt.calc_mass(-4, -2, text("Str 00001"), mx, my, x0, y0, 10, 1);
        else
            f_litt.calc_mas(-4, -2, text("Str 00001"), mx, my, x0, y0, 10, 1);
        EXPECT_EQ(mx, 0.0);
        EXPECT_EQ(my, 0.0);
    }
    f_litt.set_scale(1.0, 1.0);
}

namespace {

// Pixel counts of the 8-connected lit pieces of a canvas.
std::vector<int> piece_sizes(const Font_canvas &c, int w, int h)
{
    std::vector<char> seen(std::size_t(w * h), 0);
    std::vector<int> sizes;
    for (int y0 = 0; y0 < h; ++y0)
        for (int x0 = 0; x0 < w; ++x0) {
            if (!c.lit(x0, y0) || seen[std::size_t(y0 * w + x0)]) continue;
            int n = 0;
            std::vector<std::pair<int, int>> todo{{x0, y0}};
            seen[std::size_t(y0 * w + x0)] = 1;
            while (!todo.empty()) {
                auto [x, y] = todo.back();
                todo.pop_back();
                ++n;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int u = x + dx, v = y + dy;
                        if (u < 0 || v < 0 || u >= w || v >= h || seen[std::size_t(v * w + u)] || !c.lit(u, v))
                            continue;
                        seen[std::size_t(v * w + u)] = 1;
                        todo.push_back({u, v});
                    }
            }
            sizes.push_back(n);
        }
    return sizes;
}

}  // namespace

TEST(BuiltinFonts, DotsHaveABodyAtScaleOne)
{
    // A dot of one pixel is all but invisible on screen and on paper: no
    // glyph has a piece of one pixel, and the dots of . : ; ! ? i j ё and
    // the middle dots cover two by two pixels at least.
    const std::string dotted = ".:;!?ij\xF1\xF9\xFA";
    for (Font_chr *f : {&f_8x14, &f_sans, &f_litt}) {
        f->set_scale(1.0, 1.0);
        for (int code = f->get_first_sim(); code < f->get_first_sim() + f->get_n_sim(); ++code) {
            if (code >= 0xB0 && code <= 0xDF) continue;  // shades are made of specks
            Font_canvas c(60, 60);
            f->set_xy(20, 20);
            f->put_char(q_ui16(code));
            const bool dot = dotted.find(char(code)) != std::string::npos;
            for (int n : piece_sizes(c, 60, 60))
                EXPECT_GE(n, dot ? 4 : 2) << (f == &f_sans   ? "SANS"
                                              : f == &f_litt ? "LITT"
                                                             : "8x14")
                                          << " code " << code;
        }
    }
}

TEST(BuiltinFonts, SmallSymbolsKeepTheirShapeIn8x14)
{
    f_8x14.set_scale(1.0, 1.0);
    struct Row {
        int code;
        int pieces, lit_min, lit_max;
    } rows[] = {
        {0xF8, 1, 8, 12},   // °: one small ring
        {0xF9, 1, 9, 9},    // ∙: a solid three by three
        {0xFA, 1, 4, 4},    // ·: a solid two by two
        {0x0F, 9, 20, 30},  // ☼: a ring and eight rays
    };
    for (const Row &r : rows) {
        Font_canvas c(60, 60);
        f_8x14.set_xy(20, 20);
        f_8x14.put_char(q_ui16(r.code));
        EXPECT_EQ(piece_sizes(c, 60, 60).size(), std::size_t(r.pieces)) << "code " << r.code;
        EXPECT_GE(c.lit_count(), r.lit_min) << "code " << r.code;
        EXPECT_LE(c.lit_count(), r.lit_max) << "code " << r.code;
    }
}

TEST(BuiltinFonts, LittLettersSitEvenlyInTheirAdvance)
{
    // Labels are LITT at whatever stretch fits their box: a letter with a
    // wide right margin opens a gap in a word ("Blm ark"), one with none
    // runs into the next. Letters keep one unit to the right of their
    // strokes and at most one to the left (digits keep one width, so that
    // the numbers of the status fields stay in line).
    auto is_letter = [](int c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0x80 && c <= 0xAF) ||
               (c >= 0xE0 && c <= 0xF7);
    };
    for (auto &[code, lines] : glyph_strokes(litt_chr, litt_chr_size)) {
        if (!is_letter(code) || lines.empty()) continue;
        int x0 = 99, x1 = -99;
        for (auto &line : lines)
            if (line.size() > 1)  // a lone move places the pen, it draws nothing
                for (auto &p : line) x0 = std::min(x0, int(p.x)), x1 = std::max(x1, int(p.x));
        q_si16 adv = 0, h = 0;
        f_litt.get_standart_size(q_ui16(code), &adv, &h);
        EXPECT_EQ(adv - x1, 1) << "code " << code << " (strokes " << x0 << ".." << x1 << ", advance " << adv
                               << ")";
        EXPECT_LE(x0, 1) << "code " << code;
        EXPECT_GE(x0, 0) << "code " << code;
    }
}
