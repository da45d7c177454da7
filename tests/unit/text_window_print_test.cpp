// The printed page: where each character of the text lands, for each font and
// resolution of the print command.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>
#include "fonts/builtin_fonts.h"
#include "graphics/print_sink.h"
#include "tests/unit/text_window_probe.h"

namespace {

struct Stroke {
    int page;
    q_si32 x1, y1, x2, y2;
};

// Every stroke of a job with its page; the graphics layer deletes the sink on
// closing, the strokes outlive it.
struct Stroke_sink : Print_sink {
    std::vector<Stroke> &out;
    int page = 0;
    explicit Stroke_sink(std::vector<Stroke> &o) : out(o) {}
    q_ui16 dpi() const override { return 300; }
    q_ui32 page_width() const override { return 30000; }
    q_ui32 page_height() const override { return 30000; }
    void line(q_si32 x1, q_si32 y1, q_si32 x2, q_si32 y2) override
    {
        out.push_back({page, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
    }
    void pixel(q_si32 x, q_si32 y, q_ui32) override { line(x, y, x, y); }
    void next_page() override { ++page; }
    bool close() override { return true; }
};

using Cell = std::tuple<int, int, int>;  // page, row, column

// Where the characters land, on a grid of dx by dy cells whose corner is the
// top left of the ink on the first page. An 'I' is narrower and lower than
// its cell in every font, so each one marks one cell.
std::set<Cell> cells_of(const std::vector<Stroke> &st, int dx, int dy, q_si32 ox, q_si32 oy)
{
    std::set<Cell> cells;
    for (const Stroke &s : st) cells.insert({s.page, (s.y1 - oy) / dy, (s.x1 - ox) / dx});
    return cells;
}

TEST_F(Text_window_test, PrintedLinesWrapAndBreakPagesAtThePageEdges)
{
    // per_row: characters on a full row; rows: rows on a page. Both follow
    // from the page (2350 x 3150 at 300 dpi, scaled with the resolution),
    // the 50-pixel margin and the steps; "exact" marks an edge hit exactly,
    // where a wrap test of > instead of >= would draw one more.
    struct Case {
        q_ui32 n1, n2;
        int dx, dy, per_row, rows;
    } const cases[] = {
        {0, 0, 30, 36, 76, 85},    // sans, 300 dpi: rows exact
        {1, 0, 6, 8, 383, 390},    // small font
        {2, 4, 10, 18, 464, 347},  // cell font at 600 dpi: both exact
        {3, 1, 7, 9, 76, 84},      // sans scaled to 75 dpi
        {3, 2, 15, 18, 74, 85},    // ... to 150 dpi: per_row exact
        {3, 6, 240, 288, 78, 86},  // ... to 2400 dpi
        {0, 5, 30, 36, 311, 348},  // plain sans keeps its steps at 1200 dpi
        {1, 6, 6, 8, 3124, 3146},  // small font, 2400 dpi: per_row exact
        {3, 3, 30, 36, 76, 85},    // 300 dpi chosen: as unscaled
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "font " << c.n1 << ", resolution " << c.n2);
        // A line over two rows, an empty line, then a row too many for the page.
        std::vector<std::string> lines = {std::string(2 * c.per_row + 1, 'I'), ""};
        lines.resize(2 + c.rows, "I");
        std::string text;
        for (const std::string &l : lines) text += l + "\r\n";
        load(text, "p.txt");
        std::vector<Stroke> st;
        hs.fake.print_job = new Stroke_sink(st);
        tw.in_command(240, nullptr, c.n1, c.n2, 0, 0, 0);

        std::set<Cell> want;
        int page = 0, row = 0;
        for (const std::string &l : lines) {
            for (int col = 0; col < int(l.size()); ++col) {
                if (col > 0 && col % c.per_row == 0) ++row;
                if (row == c.rows) page = 1, row = 0;
                want.insert({page, row, col % c.per_row});
            }
            ++row;
        }
        ASSERT_FALSE(st.empty());
        q_si32 ox = st[0].x1, oy = st[0].y1;
        for (const Stroke &s : st) ox = std::min(ox, s.x1), oy = s.page == 0 ? std::min(oy, s.y1) : oy;
        // The first character stands at the margin, one line step below the
        // window's row pitch (the cell font's ink reaches a little above).
        EXPECT_GE(ox, 50);
        EXPECT_LT(ox, 50 + c.dx);
        EXPECT_LT(std::abs(oy - (pr.yyt() + c.dy)), c.dy);
        EXPECT_EQ(st.back().page, 1);
        EXPECT_TRUE(cells_of(st, c.dx, c.dy, ox, oy) == want);
    }
    hs.fake.print_job = nullptr;
}

// The sans letters are printed at 1.2 times their size; with the sans choice
// scaled to the resolution, 1.2 x r / 300.
TEST_F(Text_window_test, PrintedSansLettersHaveTheirScale)
{
    f_sans.set_scale(1.0, 1.0);
    q_si16 x0, x1, y0, y1;
    f_sans.get_real_size('I', &x0, &x1, &y0, &y1);
    const double cap = y1 - y0;
    ASSERT_GT(cap, 10);
    load("I\r\n");
    const struct {
        q_ui32 n1, n2;
        double scale;
    } cases[] = {{0, 0, 1.2}, {0, 6, 1.2}, {3, 0, 1.2}, {3, 1, 0.3}, {3, 4, 2.4}, {3, 5, 4.8}};
    for (const auto &c : cases) {
        std::vector<Stroke> st;
        hs.fake.print_job = new Stroke_sink(st);
        tw.in_command(240, nullptr, c.n1, c.n2, 0, 0, 0);
        ASSERT_FALSE(st.empty());
        q_si32 top = st[0].y1, bottom = st[0].y2;
        for (const Stroke &s : st) top = std::min(top, s.y1), bottom = std::max(bottom, s.y2);
        EXPECT_NEAR(bottom - top, cap * c.scale, 1.0) << c.n1 << "/" << c.n2;
    }
    hs.fake.print_job = nullptr;
}

}  // namespace
