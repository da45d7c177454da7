#include <vector>
#include "fonts/text_output.h"
#include "graphics/graphics.h"
#include "tests/unit/widget_screen.h"

namespace {

const Col_rgb fill(10, 20, 200), ink(250, 240, 5);

class Button_screen : public Widget_screen {};

TEST_F(Button_screen, MarginIsOnePixelBelowWidthSevenElseTwo)
{
    // Without a label nothing is fitted: the offsets are the defaults plus the margins.
    struct { q_ui16 w, h; q_si16 x0, y0; } cases[] = {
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
    struct { Coord r; const char *label; int slack; } cases[] = {
        {Coord(20, 20, 120, 40), "Save", 4},          // a key label
        {Coord(20, 60, 620, 100), "Condensed", 4},     // a wide menu item
        {Coord(300, 200, 330, 300), "25", 4},         // tall and narrow
        {Coord(20, 300, 200, 400), "Two\nlines", 12},  // both lines start at the left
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
    Button b(50, 50, 250, 90, fill, ink, text("F8-Goto"));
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
    const std::vector<q_ui32> drawn = screen_fb().px;
    draw_set_col_rgb(fill);
    draw_kvd(b.x1, b.y1, b.x2, b.y2);
    draw_set_col_rgb(ink);
    litt.set_scale(mx / 2, my);
    litt.ylin = b.y00;
    out_txt(q_ui16(b.x1 + x0), q_ui16(b.y1 + y0), b.p);
    EXPECT_TRUE(drawn == screen_fb().px);
    // Half the width: the ink ends near the middle of the button.
    const Box half = find(b, rgb(ink));
    EXPECT_LT(+half.x2, (b.x1 + b.x2) / 2 + 10);
}

}  // namespace
