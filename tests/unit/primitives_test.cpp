/*
 * Draws shapes through the drawing layer and compares the set of lit pixels with exact
 * coordinates. Two positions are in play: the current point, which serves as a centre or first
 * corner, and the window's pen, from which the next line starts. Lit pixels add up during a test,
 * so a case that needs a blank picture calls clear() first. y grows downwards, so 90 degrees
 * points to smaller y.
 */
#include "tests/unit/drawing_fixture.h"

namespace {

using Primitives = Drawing_test;

TEST_F(Primitives, LineKeepsTheCurrentPointAndMovesThePen)
{
    draw_line(10, 10, 20, 10);
    EXPECT_EQ(drawn(), box(10, 10, 20, 10));
    // The current point reads as the line's start, while the pen below has gone on to its end.
    EXPECT_EQ(draw_get_x(), 10);
    EXPECT_EQ(draw_get_y(), 10);
    q_ui16 x, y;
    get_xy_win(x, y);
    EXPECT_EQ(x, 20);
    EXPECT_EQ(y, 10);
}

TEST_F(Primitives, BoxOutlinesBothCorners)
{
    draw_move_to(5, 5);
    draw_box(9, 8);
    Pixels want = box(5, 5, 9, 8);
    // box() is a filled rectangle with both corners included; taking out its 3 by 2 inside leaves
    // a one-pixel outline of 14 pixels.
    for (auto &p : box(6, 6, 8, 7)) want.erase(p);
    EXPECT_EQ(drawn(), want);
}

TEST_F(Primitives, BeamRunsFromThePenTowardsTheAngle)
{
    draw_move_to(100, 100);
    draw_beam(1, 0);
    EXPECT_TRUE(drawn().empty());
    draw_beam(10, 90);  // up; the pen stays at the beam's end
    draw_beam(10, 0);   // so this one runs from there to the right of the centre
    Pixels want = box(100, 90, 100, 100);
    // The second beam ends at (110, 100), measured from the centre, but starts at the pen on (100,
    // 90), hence the diagonal.
    for (int i = 0; i <= 10; ++i) want.insert({100 + i, 90 + i});
    EXPECT_EQ(drawn(), want);
}

TEST_F(Primitives, SmallCirclesAndTheHorizontalStretch)
{
    draw_move_to(50, 50);
    draw_circle(0);
    EXPECT_TRUE(drawn().empty());
    draw_circle(1);
    EXPECT_EQ(drawn(), Pixels({{49, 50}, {51, 50}, {50, 49}, {50, 51}}));

    // With a ratio of 1.5 the run of offset 1 ends at pix(3.0) - 1 and the
    // run of offset 0 at pix(1.5) - 1: 1.5 rounds down, so it is 0 wide.
    clear();
    draw_set_ratio(1.5);
    // The row through the centre now lights offsets 1 and 2 on both sides, while the rows above
    // and below keep one pixel.
    draw_circle(1);
    EXPECT_EQ(drawn(), Pixels({{50, 49}, {50, 51}, {49, 50}, {51, 50}, {48, 50}, {52, 50}}));
}

TEST_F(Primitives, CircleIsSymmetricAndAtItsRadius)
{
    draw_move_to(100, 100);
    draw_circle(20);
    const Pixels s = drawn();
    EXPECT_TRUE(s.count({120, 100}) && s.count({80, 100}) && s.count({100, 80}) && s.count({100, 120}));
    for (auto &[x, y] : s) {
        // Mirroring left to right, top to bottom and across the diagonal together relate all eight
        // octants.
        EXPECT_TRUE(s.count({200 - x, y}) && s.count({x, 200 - y}) && s.count({100 + (y - 100), 100 + (x - 100)}));
        // Squared distances avoid a root: a radius of 20 give or take one pixel means 361 to 441.
        const int d2 = (x - 100) * (x - 100) + (y - 100) * (y - 100);
        EXPECT_TRUE(d2 >= 19 * 19 && d2 <= 21 * 21) << x << "," << y;
    }
}

TEST_F(Primitives, ArcEngineEdgeCases)
{
    draw_move_to(100, 100);
    draw_my_arc(1, 10, 0, 90);
    EXPECT_TRUE(drawn().empty());
    draw_my_arc(10, 10, 30, 30);
    EXPECT_EQ(drawn().size(), 1u);

    clear();
    draw_my_arc(20, 20, 0, 90);
    const Pixels quarter = drawn();
    clear();
    draw_my_arc(20, 20, 90, 0);
    EXPECT_EQ(drawn(), quarter);
    // Offsets are truncated toward zero after adding k05: -20 lands on -19.
    EXPECT_TRUE(quarter.count({120, 100}) && quarter.count({100, 81}));
    for (auto &[x, y] : quarter) EXPECT_TRUE(x >= 100 && y <= 100) << x << "," << y;

    clear();
    // With 90 set, an arc from 0 to 0 lands above the centre: -10 plus k05 truncates to -9, so y
    // is 91.
    draw_my_set_bet(90);
    draw_my_arc(10, 10, 0, 0);
    EXPECT_EQ(drawn(), Pixels({{100, 91}}));
}

TEST_F(Primitives, AspectFactorStretchesArcsButNotEllipses)
{
    draw_set_isk(2.0);
    draw_move_to(100, 100);
    draw_my_circle(10);
    // The factor doubles the vertical radius to 20, and -20 truncates to -19. The ellipse below
    // keeps its height of 5, which gives -4 and so y 96.
    EXPECT_TRUE(drawn().count({100, 81}));
    clear();
    draw_my_ellips(10, 5);
    EXPECT_TRUE(drawn().count({100, 96}) && drawn().count({110, 100}));
    EXPECT_EQ(draw_get_isk(), 2.0);
}

TEST_F(Primitives, FirstUseSetsTheAspectFromTheClient)
{
    set_isk();
    // This comes to 1.0125, the factor behind the -10.125 below.
    EXPECT_DOUBLE_EQ(draw_get_isk(), 480.0 / 640 * 270 * 0.005);
    calc_coord(10, 10, 90);
    EXPECT_EQ(calc_xx(), 0);
    EXPECT_EQ(calc_yy(), -9);  // -10.125 + 0.499999999999999, truncated toward zero
}

TEST_F(Primitives, CompositesReturnToTheCentre)
{
    draw_set_color(12);
    draw_move_to(200, 200);
    draw_my_sector(30, 20, 0, 90);
    EXPECT_EQ(draw_get_x(), 200);
    EXPECT_EQ(draw_get_y(), 200);
    const Pixels s = drawn();
    EXPECT_TRUE(s.count({215, 200}) && s.count({200, 190}) && s.count({200, 181}));  // both radii
    draw_my_segment(30, 20, 180, 270);
    draw_my_layer(30, 30, 20, 20, 0, 45);
    q_ui16 x, y;
    get_xy_win(x, y);
    EXPECT_EQ(x, 200);
    EXPECT_EQ(y, 200);
    // Nothing was cleared since the sector, so these pixels add to it. -30 truncates to -29,
    // giving x 171, while +20 stays 20.
    EXPECT_TRUE(drawn().count({171, 200}) && drawn().count({200, 220}));  // the chord's ends
    EXPECT_EQ(at(215, 200), pal_rgb(12));  // lines and curve pixels both in colour 12
}

}  // namespace
