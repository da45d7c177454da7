#include <algorithm>
#include <vector>
#include "fonts/pixel_litt.h"
#include "fonts/text_output.h"
#include "graphics/graphics.h"
#include "tests/unit/widget_screen.h"

namespace {

const Col_rgb fill(10, 20, 200), ink(250, 240, 5);

class Button_screen : public Widget_screen {};

TEST_F(Button_screen, MarginIsOnePixelBelowWidthSevenElseTwo)
{
    // Without a label nothing is fitted: the offsets are the defaults plus the margins.
    struct {
        q_ui16 w, h;
        q_si16 x0, y0;
    } cases[] = {
        {6, 6, 6, 3}, {7, 7, 7, 4}, {6, 30, 6, 4}, {100, 6, 7, 3}, {0, 0, 6, 3},
    };
    for (auto &k : cases) {
        Button b(100, 100, q_ui16(100 + k.w), q_ui16(100 + k.h), fill, ink, nullptr);
        EXPECT_EQ(+b.x0, k.x0) << k.w << " x " << k.h;
        EXPECT_EQ(+b.y0, k.y0) << k.w << " x " << k.h;
        EXPECT_EQ(+b.mx, 1.0);
        EXPECT_EQ(+b.my, 1.0);
        EXPECT_EQ(+b.y00, 2);
    }
}

TEST_F(Button_screen, LabelFillsTheButtonCentred)
{
    struct {
        Coord r;
        const char *label;
        int slack;
    } cases[] = {
        {Coord(20, 20, 120, 40), "Save", 4},                        // a key label
        {Coord(20, 60, 620, 100), "Condensed", 4},                  // a wide menu item
        {Coord(300, 200, 330, 300), "25", 4},                       // tall and narrow
        {Coord(20, 300, 200, 400), "Two\nlines", 12},               // both lines start at the left
        {Coord(20, 410, 500, 450), "\x8A\xAE\xAF\xA8\xE0 F12", 4},  // "Копир F12": a descender before the end
    };
    const Coord screen(0, 0, 639, 479);
    for (auto &k : cases) {
        const int ink_before = count(screen, rgb(ink));
        Button b(k.r.x1, k.r.y1, k.r.x2, k.r.y2, fill, ink, text(k.label));
        b.refresh();
        const Box ink_box = find(k.r, rgb(ink));
        ASSERT_FALSE(ink_box.empty()) << k.label;
        EXPECT_EQ(count(screen, rgb(ink)) - ink_before, count(k.r, rgb(ink))) << k.label;
        // The lettering's side bearings keep it a little inside the fitted width.
        EXPECT_GE(ink_box.x2 - ink_box.x1, (k.r.x2 - k.r.x1) * 6 / 10) << k.label;
        EXPECT_GE(ink_box.y2 - ink_box.y1, (k.r.y2 - k.r.y1) * 7 / 10) << k.label;
        EXPECT_NEAR(ink_box.x1 - k.r.x1, k.r.x2 - ink_box.x2, k.slack) << k.label;
        EXPECT_NEAR(ink_box.y1 - k.r.y1, k.r.y2 - ink_box.y2, k.slack) << k.label;
    }
}

TEST_F(Button_screen, NarrowCellsLetterTheSmallFormOnWholePixels)
{
    // A key label of the 640 x 480 bar, and the same label where its
    // strokes have room: only the first takes the small form, whose
    // letters keep a pixel of the button round them.
    struct {
        Coord r;
        bool small;
    } cases[] = {{Coord(463, 465, 503, 477), true}, {Coord(20, 20, 220, 60), false}};
    for (auto &k : cases) {
        Button b(k.r.x1, k.r.y1, k.r.x2, k.r.y2, fill, ink, text(" F10-Blmove"));
        b.refresh();
        const Box ink_box = find(k.r, rgb(ink));
        ASSERT_FALSE(ink_box.empty());
        EXPECT_EQ(ink_box.y2 - ink_box.y1 + 1 <= pixel_litt::height, k.small) << k.r.x2 - k.r.x1;
        if (!k.small) continue;
        EXPECT_EQ(ink_box.x2 - ink_box.x1 + 1, pixel_litt::width(text(" F10-Blmove")));
        EXPECT_GT(ink_box.x1, k.r.x1);
        EXPECT_LT(ink_box.x2, k.r.x2);
    }
}

TEST_F(Button_screen, EverySmallGlyphDrawsInsideItsCell)
{
    // A row of a glyph longer or shorter than its first would throw the
    // rows after it out of line.
    draw_set_col_rgb(ink);
    for (int c = 33; c < 127; ++c) {
        char one[2] = {char(c), 0};
        const int w = pixel_litt::width(text(one));
        ASSERT_GT(w, 0) << char(c);
        const Coord cell(100, 100, q_ui16(100 + w - 1), q_ui16(100 + pixel_litt::height - 1));
        const int before = count(Coord(80, 80, 200, 200), rgb(ink));
        pixel_litt::draw(100, 100, text(one));
        const int drawn = count(Coord(80, 80, 200, 200), rgb(ink)) - before;
        EXPECT_GT(drawn, 0) << char(c);
        EXPECT_EQ(drawn, count(cell, rgb(ink))) << char(c);
        draw_set_col_rgb(fill);
        draw_kvd(80, 80, 200, 200);
        draw_set_col_rgb(ink);
    }
}

namespace {

// The narrowest run of ink in r, along rows (across) or along columns.
int thinnest_run(const Coord &r, q_ui32 c, bool across)
{
    int thinnest = 1 << 30;
    const int n = across ? r.y2 - r.y1 + 1 : r.x2 - r.x1 + 1, len = across ? r.x2 - r.x1 + 1 : r.y2 - r.y1 + 1;
    for (int line = 0; line < n; ++line)
        for (int i = 0, run = 0; i <= len; ++i) {
            const int x = across ? r.x1 + i : r.x1 + line, y = across ? r.y1 + line : r.y1 + i;
            const bool lit = i < len && screen_fb().row(q_ui16(y))[x] == c;
            if (lit) {
                ++run;
            } else if (run) {
                thinnest = std::min(thinnest, run);
                run = 0;
            }
        }
    return thinnest;
}

}  // namespace

TEST_F(Button_screen, StrokesThickenWithTheStretch)
{
    // A top-bar label on buttons 62, 190 and 380 pixels wide: hairlines on
    // the narrow button only; elsewhere no run of ink is narrower than the strokes. A
    // long label, squeezed, keeps hairlines in a wide button. The tall
    // number field thickens its strokes up and down too, by a pixel, but
    // a label of two lines does not (it may fill its button to the edges).
    struct {
        Coord r;
        const char *label;
        int across, down;
    } cases[] = {
        {Coord(0, 100, 62, 113), " Menu", 1, 1},
        {Coord(0, 100, 190, 113), " Menu", 4, 1},
        {Coord(0, 100, 380, 113), " Menu", 5, 1},
        {Coord(0, 100, 190, 113), " Save as   Shift+F2   Insert file", 1, 1},
        {Coord(160, 120, 480, 240), "25", 5, 2},
        {Coord(160, 120, 480, 240), "2\n5", 5, 1},
    };
    for (auto &k : cases) {
        Button b(k.r.x1, k.r.y1, k.r.x2, k.r.y2, fill, ink, text(k.label));
        b.refresh();
        EXPECT_EQ(thinnest_run(k.r, rgb(ink), true), k.across) << k.label << " in " << k.r.x2 - k.r.x1;
        EXPECT_EQ(thinnest_run(k.r, rgb(ink), false), k.down) << k.label << " in " << k.r.x2 - k.r.x1;
    }
}

TEST_F(Button_screen, RefreshFillsUpToButNotIncludingX2)
{
    Button b(10, 10, 20, 15, fill, ink, nullptr);
    b.refresh();
    EXPECT_EQ(px(10, 10), rgb(fill));
    EXPECT_EQ(px(19, 15), rgb(fill));
    EXPECT_EQ(px(20, 12), pattern(20, 12));
    EXPECT_EQ(px(15, 16), pattern(15, 16));
    EXPECT_EQ(count(Coord(0, 0, 639, 479), rgb(fill)), 10 * 6);

    Button none;
    none.refresh();  // zero width: nothing to see, no label
    EXPECT_EQ(px(0, 0), pattern(0, 0));
}

TEST_F(Button_screen, ReverseSwapsColoursAndRedrawsEachTime)
{
    Button b(50, 50, 150, 80, fill, ink, text("Alt"));
    b.refresh();
    const int fill_px = count(b, rgb(fill)), ink_px = count(b, rgb(ink));
    b.reverse();
    EXPECT_EQ(+b.flg_reverse, 1);
    EXPECT_EQ(count(b, rgb(ink)), fill_px);
    EXPECT_EQ(count(b, rgb(fill)), ink_px);
    b.reverse();
    EXPECT_EQ(+b.flg_reverse, 0);
    EXPECT_EQ(count(b, rgb(fill)), fill_px);
    EXPECT_EQ(count(b, rgb(ink)), ink_px);
}

TEST_F(Button_screen, SetMasDrawsAtTheNewScaleFromTheOldPlace)
{
    // A bottom-bar key at 640 pixels: the label is drawn in hairlines, once.
    Button b(50, 50, 99, 63, fill, ink, text("F8-Goto"));
    const q_si16 x0 = b.x0, y0 = b.y0;
    q_fl64 mx, my;
    b.get_mas(mx, my);
    b.set_mas(mx / 2, my);
    EXPECT_EQ(+b.x0, x0);
    EXPECT_EQ(+b.y0, y0);
    litt.ylin = 7;
    b.refresh();
    EXPECT_EQ(+litt.ylin, 7);  // the button's line gap is only lent to the font

    // The same label drawn by hand at that scale and place, on a copy of the fill.
    const std::vector<q_ui32> drawn = screen_fb().pixels();
    draw_set_col_rgb(fill);
    draw_kvd(b.x1, b.y1, b.x2, b.y2);
    draw_set_col_rgb(ink);
    litt.set_scale(mx / 2, my);
    litt.ylin = b.y00;
    out_txt(q_ui16(b.x1 + x0), q_ui16(b.y1 + y0), b.p);
    EXPECT_TRUE(drawn == screen_fb().pixels());
    // Half the width: the ink ends near the middle of the button.
    const Box half = find(b, rgb(ink));
    EXPECT_LT(+half.x2, (b.x1 + b.x2) / 2 + 10);
}

}  // namespace
