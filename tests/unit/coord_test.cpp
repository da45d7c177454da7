/*
 * Checks that Coord sorts its corners on each axis and counts its edges as inside, and that
 * Col_rgb keeps r, g, b order in three bytes.
 */
#include <gtest/gtest.h>
#include "widgets/button.h"

namespace {

void expect_rect(const Coord &c, q_ui16 x1, q_ui16 y1, q_ui16 x2, q_ui16 y2)
{
    // Unary plus passes a promoted copy, so the macro binds no reference to the field itself.
    EXPECT_EQ(+c.x1, x1);
    EXPECT_EQ(+c.y1, y1);
    EXPECT_EQ(+c.x2, x2);
    EXPECT_EQ(+c.y2, y2);
}

TEST(Coord, ConstructorsPutTheSmallerCornerFirst)
{
    expect_rect(Coord(30, 40, 10, 20), 10, 20, 30, 40);
    // Only y is swapped here: the axes are sorted separately.
    expect_rect(Coord(10, 40, 30, 20), 10, 20, 30, 40);
    q_ui16 a[4] = {30, 40, 10, 20};
    expect_rect(Coord(a), 10, 20, 30, 40);
    expect_rect(Coord(), 0, 0, 0, 0);
}

TEST(Coord, InHoldsEveryEdgeAndNothingBeyond)
{
    const Coord c(10, 20, 30, 40);
    struct {
        q_ui16 x, y, in;
    } cases[] = {
        {10, 20, 1}, {30, 20, 1}, {10, 40, 1}, {30, 40, 1},  // corners
        {20, 20, 1}, {20, 40, 1}, {10, 30, 1}, {30, 30, 1},  // edges
        {9, 30, 0},  {31, 30, 0}, {20, 19, 0}, {20, 41, 0},  // one pixel outside
    };
    for (auto &k : cases) EXPECT_EQ(c.in(k.x, k.y), k.in) << k.x << "," << k.y;
}

TEST(Col_rgb, TakesComponentsInOrder)
{
    q_ui8 bytes[3] = {1, 2, 3};
    Col_rgb c(bytes);
    EXPECT_EQ(+c.r, 1);
    EXPECT_EQ(+c.g, 2);
    EXPECT_EQ(+c.b, 3);
    // No padding may follow the three components.
    EXPECT_EQ(sizeof(Col_rgb), 3u);
}

}  // namespace
