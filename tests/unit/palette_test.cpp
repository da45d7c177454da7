/*
 * Checks the 256-entry palette: its standard colours, the setters' handling of ranges, and the
 * search for the nearest entry. Most checks write through a setter and read back with get_pal,
 * wrapped by entry so that whole colours compare at once.
 */
#include <vector>
#include "tests/unit/drawing_fixture.h"

namespace {

using Palette = Drawing_test;

struct Rgb {
    q_ui8 r, g, b;
    bool operator==(const Rgb &) const = default;
};

Rgb entry(q_ui16 n)
{
    Rgb c;
    get_pal(n, &c.r, &c.g, &c.b);
    return c;
}

TEST_F(Palette, StandardEntriesFollowTheRule)
{
    struct {
        q_ui16 n;
        Rgb c;
    } cases[] = {
        {0, {0, 0, 0}},     {6, {170, 85, 0}},     {15, {255, 255, 255}}, {16, {0, 0, 0}},
        {23, {97, 97, 97}}, {31, {255, 255, 255}}, {32, {0, 0, 255}},     {33, {65, 0, 255}},
        {40, {255, 0, 0}},  {48, {0, 255, 0}},     {55, {0, 65, 255}},    {56, {125, 125, 255}},
        {104, {0, 0, 113}}, {247, {45, 49, 65}},   {248, {0, 0, 0}},      {255, {0, 0, 0}},
    };
    for (auto &k : cases) EXPECT_EQ(entry(k.n), k.c) << k.n;
    // The table holds three bytes per entry, red first, so this is the red of entry 40.
    EXPECT_EQ(Std_Pal_256[40 * 3], 255);
}

TEST_F(Palette, IndexColourComesFromTheWorkingPalette)
{
    q_ui8 r, g, b;
    // The cast selects a palette index as the argument type.
    setcolor_win(q_ui16(6));
    getcolor_win(r, g, b);
    EXPECT_EQ((Rgb{r, g, b}), (Rgb{170, 85, 0}));
    setcolor_win(q_ui16(15));
    getcolor_win(r, g, b);
    EXPECT_EQ((Rgb{r, g, b}), (Rgb{255, 255, 255}));
}

TEST_F(Palette, SettersKeepToTheirRange)
{
    // An index above 255 is cut to 255, whereas the block setters below refuse a range that does
    // not fit.
    set_pal(300, 1, 2, 3);
    EXPECT_EQ(entry(255), (Rgb{1, 2, 3}));

    std::vector<q_ui8> p(30);
    for (int i = 0; i < 30; ++i) p[i] = q_ui8(100 + i);
    set_pal_blk(250, 10, p.data());  // would pass 255: nothing
    EXPECT_EQ(entry(250), (Rgb{0, 0, 0}));
    // Entries 246 to 255 fit exactly. The last takes bytes 27 to 29 of p, which are 127, 128 and
    // 129, and 245 must stay as it was.
    set_pal_blk(246, 10, p.data());
    EXPECT_EQ(entry(246), (Rgb{100, 101, 102}));
    EXPECT_EQ(entry(255), (Rgb{127, 128, 129}));
    EXPECT_EQ(entry(245), (Rgb{45, 61, 65}));

    set_pal_blk_one_p(0, 257, 9, 9, 9);  // nothing
    EXPECT_EQ(entry(0), (Rgb{0, 0, 0}));
    set_pal_blk_one_p(1, 2, 9, 9, 9);
    EXPECT_EQ(entry(2), (Rgb{9, 9, 9}));
    EXPECT_EQ(entry(3), (Rgb{0, 170, 170}));

    q_ui8 out[9] = {};
    get_pal_blk(1, 3, out);
    // Byte 3 is the red of entry 2, just set to 9; bytes 6 to 8 are entry 3, untouched at 0, 170,
    // 170.
    EXPECT_EQ(out[3], 9);
    EXPECT_EQ(out[6], 0);
    EXPECT_EQ(out[8], 170);
}

TEST_F(Palette, NearestIndexByMode)
{
    EXPECT_EQ(find_pal_index(0, 0, 0), 0);  // the later blacks only tie
    EXPECT_EQ(find_pal_index(255, 255, 255), 15);
    EXPECT_EQ(find_pal_index(255, 0, 0), 40);
    // Not an exact match: entry 6 is 170, 85, 0.
    EXPECT_EQ(find_pal_index(168, 86, 1), 6);
    for (q_ui8 mode : {3, 4}) {
        set_pal_flg(mode);
        EXPECT_EQ(find_pal_index(255, 0, 0), 40) << int(mode);
        EXPECT_EQ(find_pal_index(0, 0, 113), 104) << int(mode);
    }
    // These modes do not search: white gives 0, though entry 15 holds it.
    for (q_ui8 mode : {0, 1, 5}) {
        set_pal_flg(mode);
        EXPECT_EQ(find_pal_index(255, 255, 255), 0) << int(mode);
        EXPECT_EQ(find_pal_index(0, 0, 255), 0) << int(mode);
    }
}

}  // namespace
