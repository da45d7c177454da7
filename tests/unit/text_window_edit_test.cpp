// Typing, Delete, Backspace, Enter and the cursor keys of the text window.
#include <string>
#include "tests/unit/text_window_probe.h"

namespace {

std::string numbered(int n)
{
    std::string s;
    for (int i = 1; i <= n; ++i) s += "line" + std::to_string(i) + "\r\n";
    return s;
}

TEST_F(Text_window_test, GeometryOfTheMainWindowsCall)
{
    Coord wt = pr.wt();
    EXPECT_EQ(wt.x1, 9);
    EXPECT_EQ(wt.y1, 49);
    EXPECT_EQ(wt.x2, 632);
    EXPECT_EQ(wt.y2, 461);
    EXPECT_EQ(pr.n_st(), 22);
    EXPECT_EQ(pr.n_c(), 62);
    EXPECT_EQ(pr.status(0), "Pos 00001");
    EXPECT_EQ(pr.status(1), "Str 00000");
    EXPECT_EQ(pr.status(2), "All 00000");
    EXPECT_EQ(pr.name(), "Noname");
}

TEST_F(Text_window_test, NarrowingTheWindowKeepsTheCursorInside)
{
    load(std::string(100, 'x') + "\r\n");
    pr.place(1, 50);
    tw.set_size(2, 31, 200, 463);
    EXPECT_EQ(pr.k_x(), pr.n_c() - 1);
    pr.expect_consistent();
    // Even a window smaller than one cell keeps one cell for the cursor.
    tw.set_size(2, 31, 8, 40);
    EXPECT_EQ(pr.n_st(), 1);
    EXPECT_EQ(pr.n_c(), 1);
    pr.expect_consistent();
}

TEST_F(Text_window_test, TypingPadsBeyondTheEndAndScrollsAtTheLastColumn)
{
    load("abc\r\n");
    pr.place(1, 10);
    type("x");
    EXPECT_EQ(pr.line(1), "abc       x");
    EXPECT_EQ(pr.k_x(), 11);
    EXPECT_EQ(pr.status(0), "Pos 00012");
    // At the last shown column the view scrolls right instead.
    pr.place(1, 61);
    type("ab");
    EXPECT_EQ(pr.line(1), "abc       x" + std::string(50, ' ') + "ab");
    EXPECT_EQ(pr.k_x(), 61);
    EXPECT_EQ(pr.n_left(), 2);
    pr.expect_consistent();
}

TEST_F(Text_window_test, DeleteAndBackspace)
{
    load("ab\r\ncd\r\nlast\r\n\r\n");
    pr.place(1, 1);
    tw.in_chr(sc_delete, 0);
    EXPECT_EQ(pr.line(1), "a");
    // Four columns beyond the end: the next line joins four columns later.
    pr.place(1, 5);
    tw.in_chr(sc_delete, 0);
    EXPECT_EQ(pr.line(1), "a    cd");
    EXPECT_EQ(pr.all_s(), 3u);
    // The empty last line goes, and the count field says so at once.
    pr.place(3, 0);
    tw.in_chr(sc_delete, 0);
    EXPECT_EQ(pr.all_s(), 2u);
    EXPECT_EQ(pr.status(2), "All 00002");
    // Beyond the end of a non-empty last line nothing changes.
    pr.place(2, 7);
    tw.in_chr(sc_delete, 0);
    EXPECT_EQ(pr.lines(), (std::vector<std::string>{"a    cd", "last"}));
    // Backspace in column 0 changes nothing; elsewhere it takes the character before.
    pr.place(2, 0);
    tw.in_chr(sc_backspace, 0);
    EXPECT_EQ(pr.line(2), "last");
    pr.place(2, 2);
    tw.in_chr(sc_backspace, 0);
    EXPECT_EQ(pr.line(2), "lst");
    EXPECT_EQ(pr.k_x(), 1);
    pr.expect_consistent();
}

TEST_F(Text_window_test, TypingOnASentinelFirstMakesALineThere)
{
    using Lines = std::vector<std::string>;
    // On an empty text Delete and Backspace do nothing; a character makes
    // the first line and goes into it.
    tw.in_chr(sc_delete, 0);
    tw.in_chr(sc_backspace, 0);
    EXPECT_EQ(pr.all_s(), 0u);
    type("hi");
    EXPECT_EQ(pr.lines(), Lines{"hi"});
    EXPECT_EQ(pr.k_y(), 1);
    EXPECT_EQ(pr.k_x(), 2);
    // The top sentinel's new line comes first, the bottom sentinel's last,
    // each typed from its first column.
    pr.place(0, 3);
    type("a");
    key(sc_end, 0, 1);
    key(sc_down);
    type("z");
    EXPECT_EQ(pr.lines(), (Lines{"a", "hi", "z"}));
    EXPECT_EQ(pr.k_x(), 1);
    pr.expect_consistent();
    // Below the bottom sentinel nothing is typed.
    key(sc_down);
    key(sc_down);
    type("q");
    EXPECT_EQ(pr.all_s(), 3u);
}

TEST_F(Text_window_test, EnterSplitsAndOnTheBottomSentinelAddsALastLine)
{
    load("hello\r\nworld\r\n");
    pr.place(1, 2);
    key(sc_enter);
    EXPECT_EQ(pr.lines(), (std::vector<std::string>{"he", "llo", "world"}));
    EXPECT_EQ(pr.k_y(), 2);
    EXPECT_EQ(pr.k_x(), 0);
    pr.place(3, 0);
    key(sc_down);  // onto the bottom sentinel
    key(sc_enter);
    EXPECT_EQ(pr.all_s(), 4u);
    EXPECT_EQ(pr.k_y(), 4);
    EXPECT_EQ(pr.line(4), "");
    pr.expect_consistent();
}

TEST_F(Text_window_test, HomeThreeSteps)
{
    load("    indented " + std::string(80, 'x') + "\r\n");
    pr.place(1, 70);
    ASSERT_GT(pr.n_left(), 0);
    key(sc_home);
    EXPECT_EQ(pr.k_x(), 0);
    EXPECT_GT(pr.n_left(), 0);
    key(sc_home);
    EXPECT_EQ(pr.n_left(), 0);
    key(sc_home);
    EXPECT_EQ(pr.k_x(), 4);
    pr.expect_consistent();
}

TEST_F(Text_window_test, EndTwiceOnALongLineStandsJustAfterIt)
{
    load(std::string(100, 'x') + "\r\n");
    pr.place(1, 0);
    key(sc_end);
    EXPECT_EQ(pr.k_x(), 61);
    EXPECT_EQ(pr.n_left(), 0);
    key(sc_end);
    EXPECT_EQ(pr.k_x() + pr.n_left(), 100);
    EXPECT_EQ(pr.k_x(), 61);
    pr.expect_consistent();
}

TEST_F(Text_window_test, CtrlHomeAndCtrlEnd)
{
    load(numbered(22));  // exactly n_st lines
    key(sc_end, 0, 1);
    EXPECT_EQ(pr.k_y(), 20);
    EXPECT_EQ(pr.n_est(), 2u);
    EXPECT_EQ(pr.status(1), "Str 00022");
    key(sc_home, 0, 1);
    EXPECT_EQ(pr.k_y(), 1);
    EXPECT_EQ(pr.n_est(), 0u);
    pr.expect_consistent();
}

TEST_F(Text_window_test, PageKeys)
{
    load(numbered(50));
    for (int i = 0; i < 4; ++i) key(sc_page_down);
    EXPECT_EQ(pr.n_est(), 30u);  // the bottom sentinel in the last row
    key(sc_page_up);
    EXPECT_EQ(pr.n_est(), 9u);  // one line of the old page stays
    key(sc_page_up, 1);
    EXPECT_EQ(pr.n_est(), 0u);
    key(sc_page_down, 1);
    EXPECT_EQ(pr.n_est(), 10u);
    pr.expect_consistent();
    // Cursor to the first and the last row of the view.
    key(sc_page_down, 0, 1);
    EXPECT_EQ(pr.k_y(), 21);
    key(sc_page_up, 0, 1);
    EXPECT_EQ(pr.k_y(), 0);
    pr.expect_consistent();
}

TEST_F(Text_window_test, CtrlPageDownStaysInsideTheArea)
{
    // The last text line just below the view, and the bottom sentinel on
    // the first row: both would put the cursor outside the area.
    load(numbered(22));
    key(sc_page_down, 0, 1);
    EXPECT_EQ(pr.k_y(), 21);
    pr.expect_consistent();
    for (int i = 0; i < 30; ++i) key(sc_down);
    EXPECT_EQ(pr.n_est(), 23u);
    key(sc_page_down, 0, 1);
    EXPECT_EQ(pr.k_y(), 0);
    pr.expect_consistent();
}

TEST_F(Text_window_test, ArrowsScrollAtTheEdgesAndRoamBelowTheText)
{
    load(numbered(30));
    for (int i = 0; i < 22; ++i) key(sc_down);
    EXPECT_EQ(pr.k_y(), 21);
    EXPECT_EQ(pr.n_est(), 1u);
    for (int i = 0; i < 22; ++i) key(sc_up);
    EXPECT_EQ(pr.n_est(), 0u);
    EXPECT_EQ(pr.k_y(), 0);
    key(sc_left);
    EXPECT_EQ(pr.k_x(), 0);

    load(numbered(3), "short.txt");
    for (int i = 0; i < 8; ++i) key(sc_down);
    EXPECT_EQ(pr.k_y(), 8);
    EXPECT_EQ(pr.n_est(), 0u);
    EXPECT_EQ(pr.status(1), "Str 00008");
    pr.expect_consistent();
}

// Tab and Shift+Tab step a quarter of the 62 columns, stop at the window's
// edges and never scroll the text sideways.
TEST_F(Text_window_test, TabStepsAQuarterOfTheWindow)
{
    load(numbered(3));
    key(sc_down);
    const struct {
        q_ui8 shift;
        int k_x;
    } steps[] = {{0, 15}, {0, 30}, {0, 45}, {0, 60}, {0, 61}, {0, 61},
                 {1, 46}, {1, 31}, {1, 16}, {1, 1},  {1, 0},  {1, 0}};
    for (const auto &s : steps) {
        key(sc_tab, s.shift);
        EXPECT_EQ(pr.k_x(), s.k_x);
    }
    for (int i = 0; i < 70; ++i) key(sc_right);  // scrolled by nine columns
    ASSERT_EQ(pr.n_left(), 9);
    key(sc_tab, 1);
    key(sc_tab, 1);
    EXPECT_EQ(pr.k_x(), 31);
    EXPECT_EQ(pr.n_left(), 9);
    key(sc_tab);
    EXPECT_EQ(pr.status(0), "Pos 00056");
    pr.expect_consistent();
}

TEST_F(Text_window_test, ClicksPlaceTheCursorAndEdgeCellsScroll)
{
    load(std::string(100, 'x') + "\r\nsecond\r\n");
    Coord wt = pr.wt();
    tw.in_mouse(wt.x1 + 3 * 10 + 5, wt.y1 + 2 * 18 + 5, 1);
    EXPECT_EQ(pr.k_x(), 3);
    EXPECT_EQ(pr.k_y(), 2);
    pr.place(1, 70);
    int left = pr.n_left();
    tw.in_mouse(wt.x1 + 2, wt.y1 + 18 + 2, 1);
    EXPECT_EQ(pr.n_left(), left - 1);
    EXPECT_EQ(pr.k_x(), 0);
    tw.in_mouse(wt.x1 - 5, wt.y1, 1);  // outside the text area: nothing
    EXPECT_EQ(pr.n_left(), left - 1);
    pr.expect_consistent();
}

TEST_F(Text_window_test, TheWheelScrollsWithinTheTextAndTakesTheCursorOnlyAtTheEdge)
{
    load(numbered(30));  // 22 rows: the last page starts at line 10
    pr.place(5, 0);
    tw.scroll_view(3, 0);
    EXPECT_EQ(pr.n_est(), 3u);
    EXPECT_EQ(pr.k_y(), 2) << "the cursor stays on line 5";
    tw.scroll_view(9, 0);
    EXPECT_EQ(pr.n_est(), 10u) << "no further than the last page";
    EXPECT_EQ(pr.k_y(), 0) << "the cursor is taken along, onto the first row";
    tw.scroll_view(-30, 4);
    EXPECT_EQ(pr.n_est(), 0u);
    EXPECT_EQ(pr.n_left(), 4);
    EXPECT_EQ(pr.k_x(), 0);
    EXPECT_EQ(pr.k_y(), 10);
    tw.scroll_view(0, -9);
    EXPECT_EQ(pr.n_left(), 0);
    pr.expect_consistent();
}

TEST_F(Text_window_test, ADragMarksTextLinesOnly)
{
    load(numbered(5));
    Coord wt = pr.wt();
    auto at = [&](int col, int row, int &x, int &y) {
        x = wt.x1 + col * 10 + 5;
        y = wt.y1 + row * 18 + 5;
    };
    int x1, y1, x2, y2;
    at(3, 2, x1, y1);
    EXPECT_FALSE(tw.in_drag(q_ui16(x1), q_ui16(y1), q_ui16(x1 + 2), q_ui16(y1 + 2), false)) << "one cell: a click";
    EXPECT_EQ(pr.flg_blk(), 0);
    // From the top sentinel to the row below the bottom one, upwards: the
    // block is every text line, the cursor in the release cell.
    at(6, 7, x1, y1);
    at(1, 0, x2, y2);
    EXPECT_TRUE(tw.in_drag(q_ui16(x1), q_ui16(y1), q_ui16(x2), q_ui16(y2), true));
    EXPECT_EQ(pr.flg_blk(), 2);
    EXPECT_EQ(pr.flg_blk_type(), 1);
    EXPECT_EQ(pr.blk_s1(), 1u);
    EXPECT_EQ(pr.blk_s2(), 5u);
    EXPECT_EQ(pr.blk_c1(), 1);
    EXPECT_EQ(pr.blk_c2(), 6);
    EXPECT_EQ(pr.k_x(), 1);
    EXPECT_EQ(pr.k_y(), 0);
    // Rows holding no text line mark nothing.
    at(0, 7, x1, y1);
    at(0, 9, x2, y2);
    EXPECT_FALSE(tw.in_drag(q_ui16(x1), q_ui16(y1), q_ui16(x2), q_ui16(y2), false));
    EXPECT_EQ(pr.blk_s2(), 5u);
    pr.expect_consistent();
}

TEST_F(Text_window_test, CtrlYDeletesTheLineButNotASentinel)
{
    load("a\r\nb\r\nc\r\n");
    pr.place(2, 0);
    key(sc_y, 0, 1);
    EXPECT_EQ(pr.lines(), (std::vector<std::string>{"a", "c"}));
    pr.place(0, 0);
    key(sc_y, 0, 1);
    EXPECT_EQ(pr.all_s(), 2u);
    pr.expect_consistent();
}

}  // namespace

namespace {

// scroll moves a rectangle's contents by (-x, -y) inside it.
TEST_F(Text_window_test, ScrollCopiesTheRectangleByTheOffset)
{
    Framebuffer &fb = screen_fb();
    auto px = [&](int x, int y) -> q_ui32 & { return fb.pixels()[std::size_t(y) * fb.w + x]; };
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) px(x, y) = q_ui32(y * 256 + x);
    EXPECT_EQ(tw.scroll(Coord(0, 0, 40, 40), 0, 10), 0);
    EXPECT_EQ(px(3, 0), q_ui32(10 * 256 + 3));
    EXPECT_EQ(px(39, 29), q_ui32(39 * 256 + 39));
    EXPECT_EQ(px(3, 35), q_ui32(35 * 256 + 3));  // the rest keeps what it showed
    EXPECT_EQ(tw.scroll(Coord(0, 0, 40, 40), -5, 0), 0);
    EXPECT_EQ(px(5, 0), q_ui32(10 * 256 + 0));
    EXPECT_EQ(px(39, 0), q_ui32(10 * 256 + 34));
}

}  // namespace
