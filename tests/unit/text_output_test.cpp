/*
 * Draws short strings through the out_txt family with a tiny built-in font and reads back which
 * pixels are lit, so a row of x positions shows which characters were drawn and where each line
 * broke. The fixture builds the font for every test, and its destructor puts the former one back.
 * The tests share the global limit with the drawing code, so a test that changes it has to restore
 * it.
 */
#include <gtest/gtest.h>
#include "fonts/text_output.h"
#include "fonts/stroke_font.h"
#include "tests/unit/chr_builder.h"
#include "tests/unit/font_canvas.h"

namespace {

// Every printable glyph is a dot on the base line with an advance of 3;
// standard height 8, like LITT.
class Text_output : public testing::Test {
protected:
    Text_output()
    {
        std::vector<Steps> glyphs(95, Steps{{'m', 0, 0}, {'l', 0, 0}, {'m', 3, 0}, {'e', 0, 0}});
        img = chr_image(32, glyphs);
        font = std::make_unique<Font_chr>(img.data(), q_ui32(img.size()));
    }
    // old is read before the constructor body creates the new font, and this body runs while font
    // still exists, so the current font is switched back before its object is destroyed.
    ~Text_output() override { old->set_active(); }
    // Static, so that the captureless lambdas in the case table can call it.
    static q_pui8 text(const char *s) { return reinterpret_cast<q_pui8>(const_cast<char *>(s)); }
    // Dots of row y, as x positions.
    std::vector<int> dots(int y) const
    {
        std::vector<int> xs;
        for (int x = 0; x < 200; ++x)
            if (canvas.lit(x, y)) xs.push_back(x);
        return xs;
    }
    Font_chr *old = Font_chr::p_chr;
    std::vector<q_ui8> img;
    std::unique_ptr<Font_chr> font;
    Font_canvas canvas;
};

using Xs = std::vector<int>;

}  // namespace

TEST_F(Text_output, LineFeedAdvancesByHeightTimesScalePlusGap)
{
    out_txt(10, 20, text("ab\nc"));
    EXPECT_EQ(dots(28), (Xs{10, 13}));
    EXPECT_EQ(dots(36), (Xs{10}));
    // Three dots in all: the line feed left no mark on any other row.
    EXPECT_EQ(canvas.lit_count(), 3);

    Font_canvas fresh;
    font->ylin = 3;
    font->set_scale(1.0, 2.0);
    out_txt(10, 20, text("a\nb\rc"));
    EXPECT_EQ(dots(36), (Xs{10}));           // base line 20 + 8 x 2
    EXPECT_EQ(dots(36 + 19), (Xs{10, 13}));  // advance 16 + 3; the CR has no glyph here
}

TEST_F(Text_output, LineEndsAndTerminators)
{
    // In the counted 0d0a case the CR LF pair uses up one of the 3 counts: a, the break, then b,
    // and c is left out.
    struct Case {
        const char *name;
        void (*draw)();
        Xs first, second;  // dots on the base lines 28 and 36
    } cases[] = {
        {"0d0a CR LF", [] { out_txt_0d0a(10, 20, text("ab\r\nc")); }, {10, 13}, {10}},
        {"0d0a CR", [] { out_txt_0d0a(10, 20, text("ab\rc")); }, {10, 13}, {10}},
        {"0d0a keeps LF", [] { out_txt_0d0a(10, 20, text("a\nb")); }, {10, 13}, {}},
        {"at sign ends", [] { out_txt_s(10, 20, text("ab@cd")); }, {10, 13}, {}},
        {"at sign, NUL drawn as nothing", [] { out_txt_s(10, 20, text("a\0b@c")); }, {10, 13}, {}},
        {"counted", [] { out_txt_n(10, 20, text("abcdef"), 3); }, {10, 13, 16}, {}},
        {"counted 0d0a", [] { out_txt_n_0d0a(10, 20, text("a\r\nbc"), 3); }, {10}, {10}},
        {"counted at sign", [] { out_txt_n_s(10, 20, text("abc@"), 2); }, {10, 13}, {}},
        {"nn: no breaks", [] { out_txt_nn(10, 20, text("a\nb"), 3); }, {10, 13}, {}},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Blanks the pixels that dots reads through canvas, otherwise dots from the case before
        // would remain.
        Font_canvas fresh;
        c.draw();
        EXPECT_EQ(dots(28), c.first);
        EXPECT_EQ(dots(36), c.second);
        // The counted calls must leave limit as they found it.
        EXPECT_EQ(limit, 10000);
    }
}

TEST_F(Text_output, LimitCutsALongTextAndComesBack)
{
    std::string longer(20, 'a');
    limit = 5;
    out_txt(0, 20, text(longer.c_str()));
    EXPECT_EQ(dots(28).size(), 5u);
    out_txt_n(0, 40, text(longer.c_str()), 9);  // n above limit: limit holds
    EXPECT_EQ(dots(48).size(), 5u);
    EXPECT_EQ(limit, 5);
    limit = 10000;
}

TEST_F(Text_output, CountOfZeroStillPlacesThePen)
{
    out_txt_nn(30, 40, text("abc"), 0);
    EXPECT_EQ(canvas.lit_count(), 0);
    EXPECT_EQ(font->get_x(), 30);
    // The pen rests on the base line, 40 + 8.
    EXPECT_EQ(font->get_y(), 48);
}

TEST_F(Text_output, NoCurrentFontDrawsNothing)
{
    Font_chr::p_chr = nullptr;
    out_txt(10, 20, text("ab"));
    out_txt_nn(10, 20, text("ab"), 2);
    EXPECT_EQ(canvas.lit_count(), 0);
}
