/*
 * Draws filled shapes and compares the set of changed pixels with an exact set, with the shape's
 * own outline or with bounding limits. Round shapes are centred on the current point, so their
 * tests first move it to (100, 100). Where two drawings are compared, the first is saved as a set
 * and the screen cleared before the second.
 */
#include "tests/unit/drawing_fixture.h"

namespace {

using Fills = Drawing_test;

using Tri_fill = void (*)(q_ui16, q_ui16, q_ui16, q_ui16, q_ui16, q_ui16);
// Both triangle fills share a signature, so one loop runs the same checks on each, and the name
// tells failures apart.
const struct {
    const char *name;
    Tri_fill fill;
} tri_fills[] = {{"fill_tr", fill_tr}, {"fill_my_tr", fill_my_tr}};

TEST_F(Fills, BoxIncludesAllFourEdges)
{
    // The y values come in reverse, 12 before 10, and the current point ends on the first corner
    // as passed.
    fill_box(10, 12, 20, 10);
    EXPECT_EQ(drawn(), box(10, 10, 20, 12));
    EXPECT_EQ(draw_get_x(), 10);
    EXPECT_EQ(draw_get_y(), 12);
}

TEST_F(Fills, TrianglesOfEveryShapeStayInsideTheirRows)
{
    const q_ui16 tris[][6] = {
        {30, 30, 30, 30, 30, 30},  // one point
        {10, 40, 40, 40, 25, 10},  // flat bottom
        {10, 10, 40, 10, 25, 40},  // flat top
        {5, 0, 60, 20, 20, 45},    // touching row 0
        {50, 0, 0, 0, 25, 30},     // flat on row 0
        {100, 100, 140, 112, 90, 130},
    };
    for (auto &f : tri_fills)
        for (auto &t : tris) {
            clear();
            f.fill(t[0], t[1], t[2], t[3], t[4], t[5]);
            const Pixels s = drawn();
            const int lo = std::min({t[1], t[3], t[5]}), hi = std::max({t[1], t[3], t[5]});
            const int left = std::min({t[0], t[2], t[4]}), right = std::max({t[0], t[2], t[4]});
            for (int i = 0; i < 6; i += 2) EXPECT_TRUE(s.count({t[i], t[i + 1]})) << f.name << " vertex " << i / 2;
            // The edge walk may end one pixel past a vertex, never above or below it.
            const int slack = f.fill == fill_tr ? 1 : 0;
            for (auto &[x, y] : s)
                ASSERT_TRUE(y >= lo && y <= hi && x >= left - slack && x <= right + slack)
                    << f.name << " " << x << "," << y;
            // Distinct y values reveal a skipped row, which the bounds check would miss: rows 10
            // to 40 must give 31.
            std::set<int> rows;
            for (auto &p : s) rows.insert(p.second);
            EXPECT_EQ(int(rows.size()), hi - lo + 1) << f.name << ": a row without pixels";
            if (t[0] == 10 && t[1] == 40) {  // the flat bottom row is whole
                for (int x = 10; x <= 40; ++x) EXPECT_TRUE(s.count({x, 40})) << f.name << " " << x;
            }
            if (t[0] == 30) {
                EXPECT_EQ(s, Pixels({{30, 30}})) << f.name;
            }
        }
}

TEST_F(Fills, RowInterpolationUsesThePositionsOfTheRowBelow)
{
    // The edges reach x = 1 and 3 at row 2, and those positions already bound row 1. Row 2
    // likewise takes 0.5 and 3.5 from row 3, drawn as 0 to 4. The top row has just its vertex.
    fill_my_tr(2, 0, 0, 4, 4, 4);
    Pixels want = box(0, 2, 4, 4);
    want.insert({{1, 1}, {2, 1}, {3, 1}, {2, 0}});
    EXPECT_EQ(drawn(), want);
}

TEST_F(Fills, DiscsAreTheirOutlinesTogether)
{
    draw_move_to(100, 100);
    fill_circle(5);
    const Pixels disc = drawn();
    clear();
    // Radii start at 1, so the centre stays untouched, and the fill must leave the same hole.
    for (q_ui16 r = 1; r <= 5; ++r) draw_circle(r);
    EXPECT_EQ(drawn(), disc);
    EXPECT_TRUE(disc.count({100, 100}) == 0 && disc.count({105, 100}));

    clear();
    fill_circle(0x8000);  // negative as a signed radius: nothing
    fill_my_ellips(1, 5);
    fill_my_sector(5, 1, 0, 90);
    fill_my_layer(10, 10, 1, 5, 0, 90);
    EXPECT_TRUE(drawn().empty());
}

TEST_F(Fills, EllipseCoversItsOutlineAndStaysInside)
{
    draw_move_to(100, 100);
    draw_my_ellips(12, 6);
    const Pixels outline = drawn();
    clear();
    fill_my_ellips(12, 6);
    const Pixels s = drawn();
    for (auto &p : outline) EXPECT_TRUE(s.count(p)) << p.first << "," << p.second;
    for (auto &[x, y] : s) EXPECT_TRUE(x >= 88 && x <= 112 && y >= 94 && y <= 106) << x << "," << y;
    EXPECT_TRUE(s.count({103, 100}) && s.count({100, 97}));
}

TEST_F(Fills, LayerWithEqualRadiiIsTheOutlineAndOneArc)
{
    draw_move_to(100, 100);
    fill_my_layer(20, 15, 20, 15, 10, 80);
    const Pixels s = drawn();
    clear();
    draw_my_layer(20, 15, 20, 15, 10, 80);
    draw_my_arc(20, 15, 10, 80);
    EXPECT_EQ(drawn(), s);

    clear();
    fill_my_sector(20, 20, 0, 90);
    const Pixels sector = drawn();
    EXPECT_TRUE(sector.count({110, 100}) && sector.count({105, 90}));  // inside, gaps and all
    // Angles 0 to 90 span the quarter right of and above the centre, as y grows downwards.
    for (auto &[x, y] : sector) EXPECT_TRUE(x >= 100 && y <= 100) << x << "," << y;
}

}  // namespace
