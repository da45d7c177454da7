#include <vector>
#include "fonts/text_output.h"
#include "graphics/graphics.h"
#include "tests/unit/widget_screen.h"

namespace {

q_pchr text(const char *s) { return reinterpret_cast<q_pchr>(const_cast<char *>(s)); }

const Col_rgb fill(10, 20, 200), ink(250, 240, 5);

class Button_screen : public Widget_screen {};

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
