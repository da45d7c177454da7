// Soft wrap (F6): rows of long lines, and the keys that go by them.
#include <random>
#include <string>
#include <vector>
#include "editor/wrap_rows.h"
#include "platform/message_line.h"
#include "tests/unit/text_window_probe.h"

namespace {

std::vector<q_ui16> rows(const std::string &s, q_ui16 width)
{
    std::vector<Q_char> line(s.size() + 1);  // an empty line's first character is still read
    for (std::size_t i = 0; i < s.size(); ++i) line[i] = Q_char(q_ui8(s[i]));
    std::vector<q_ui16> starts;
    wrap_rows(line.data(), q_ui16(s.size()), width, starts);
    return starts;
}

TEST(Wrap_rows, ARowBreaksAfterItsLastBlankOrAtTheEdge)
{
    const struct {
        const char *text;
        q_ui16 width;
        std::vector<q_ui16> starts;
    } cases[] = {
        {"", 5, {0}},
        {"abcde", 5, {0}},              // fits exactly
        {"aaa bbb ccc", 5, {0, 4, 8}},  // the blank stays at its row's end
        {"aa bb cc dd", 8, {0, 6}},     // the last blank that fits
        {"abcdefghij", 4, {0, 4, 8}},   // a word longer than a row
        {"ab abcdefghij", 4, {0, 3, 7, 11}},
        {"abcd efg", 4, {0, 4}},  // no blank fits: the edge
    };
    for (const auto &c : cases) EXPECT_EQ(rows(c.text, c.width), c.starts) << c.text << " in " << c.width;
}

// Paragraphs of a few hundred characters, short lines and an empty one.
std::string prose()
{
    std::string t;
    const char *words[] = {"слово", "кто-то", "и", "длинноеслово", "а", "ещё", "x"};
    std::mt19937 rnd(5);
    for (int line = 0; line < 40; ++line) {
        const int n = line % 5 == 0 ? 0 : int(rnd() % 120);
        for (int i = 0; i < n; ++i) t += std::string(i ? " " : "") + words[rnd() % 7];
        t += "\n";
    }
    return t;
}

// Whatever key comes, the cursor stays on the row that holds its column,
// in view, and the view in the text.
TEST_F(Text_window_test, EveryKeyLeavesTheCursorOnItsRowAndInView)
{
    load(prose());
    key(sc_f6);
    const q_ui8 keys[] = {sc_up,        sc_down,  sc_left, sc_right, sc_home,   sc_end,       sc_page_up,
                          sc_page_down, sc_enter, sc_tab,  sc_a,     sc_delete, sc_backspace, sc_down};
    std::mt19937 rnd(11);
    for (int i = 0; i < 3000; ++i) {
        const q_ui8 sc = keys[rnd() % sizeof keys];
        const bool ctrl = rnd() % 8 == 0;
        if (sc == sc_a)
            type("ab ");
        else if (sc == sc_delete || sc == sc_backspace)
            tw.in_chr(sc, 0);
        else if (i % 97 == 0)
            tw.in_mouse(q_ui16(pr.wt().x1 + rnd() % 600), q_ui16(pr.wt().y1 + rnd() % 400), 1);
        else if (i % 89 == 0)
            tw.scroll_view(int(rnd() % 21) - 10, 0);  // the wheel
        else if (i % 83 == 0)
            tw.in_drag(q_ui16(pr.wt().x1 + 5), q_ui16(pr.wt().y1 + rnd() % 400), q_ui16(pr.wt().x1 + 50),
                       q_ui16(pr.wt().y1 + rnd() % 400), false);
        else
            key(sc, 0, ctrl && sc != sc_enter && sc != sc_tab ? 1 : 0);
        ASSERT_TRUE(pr.on_its_row()) << "key " << int(sc) << " at step " << i;
        const int row = pr.wrap_row();
        ASSERT_GE(row, 0) << "key " << int(sc) << " at step " << i;
        ASSERT_LT(row, pr.n_st()) << "key " << int(sc) << " at step " << i;
        pr.expect_consistent();
        // What the key drew is what a repaint draws.
        const std::vector<q_ui32> drawn = screen_fb().px;
        tw.refresh();
        ASSERT_TRUE(drawn == screen_fb().px) << "key " << int(sc) << " at step " << i << " drew otherwise";
        if (HasFailure()) return;
    }
}

TEST_F(Text_window_test, UpAndDownGoByRowsKeepingTheColumn)
{
    load(std::string(200, 'a') + "\nshort\n");
    key(sc_f6);
    key(sc_down);
    for (int i = 0; i < 5; ++i) key(sc_right);
    const int width = pr.n_c(), last = 199 / width;  // the long line's rows 0 to last
    for (int r = 1; r <= last; ++r) {
        key(sc_down);
        EXPECT_EQ(pr.n_left(), r * width);
        EXPECT_EQ(pr.k_x(), 5);
        EXPECT_EQ(pr.wrap_row(), 1 + r);
        EXPECT_EQ(pr.k_y(), 1);
    }
    key(sc_down);  // past the line's rows, to the next line
    EXPECT_EQ(pr.k_y(), 2);
    EXPECT_EQ(pr.n_left() + pr.k_x(), 5);
    EXPECT_EQ(pr.wrap_row(), 2 + last);
    key(sc_up);  // back to the long line's last row
    EXPECT_EQ(pr.k_y(), 1);
    EXPECT_EQ(pr.n_left(), last * width);
    // Home and End: the row's start and end, then the line's.
    key(sc_up);
    key(sc_end);
    EXPECT_EQ(pr.n_left() + pr.k_x(), last * width - 1);
    key(sc_end);
    EXPECT_EQ(pr.n_left() + pr.k_x(), 200);
    key(sc_home);
    EXPECT_EQ(pr.n_left() + pr.k_x(), last * width);
    key(sc_home);
    EXPECT_EQ(pr.n_left() + pr.k_x(), 0);
}

TEST_F(Text_window_test, ColumnMarkingIsRefusedWhileLinesWrapAndAMarkedOneStays)
{
    load("one two\nthree four\n");
    pr.mark(1, 2, true, 1, 3);
    key(sc_f6);
    EXPECT_EQ(pr.flg_blk(), 2) << "a column block marked before F6 stays";
    key(sc_f9, 0, 1);
    key(sc_down);
    key(sc_f7, 1);
    EXPECT_EQ(pr.flg_blk(), 0);
    EXPECT_STREQ(message_text(), "Column blocks are not marked while lines wrap (F6)");
    key(sc_f7);  // a line block is marked as ever
    EXPECT_EQ(pr.flg_blk(), 1);
}

TEST_F(Text_window_test, ADragOverRowsMarksTheirLines)
{
    load(std::string(300, 'a') + "\nb\nc\n");
    key(sc_f6);
    const Coord wt = pr.wt();
    // From the long line's third row to the row of "b" below its rows.
    const int b_row = 1 + (299 / pr.n_c() + 1);
    ASSERT_TRUE(tw.in_drag(wt.x1 + 3, q_ui16(wt.y1 + 3 * pr.yyt() + 2), wt.x1 + 3,
                           q_ui16(wt.y1 + b_row * pr.yyt() + 2), false));
    EXPECT_EQ(pr.flg_blk(), 2);
    EXPECT_EQ(pr.blk_s1(), 1u);
    EXPECT_EQ(pr.blk_s2(), 2u);
    EXPECT_EQ(pr.k_y(), 2);
}

TEST_F(Text_window_test, AMatchOnAContinuationRowIsShown)
{
    std::string text;
    for (int i = 0; i < 60; ++i) text += "filler line\n";
    text += std::string(300, 'z') + " needle\n";
    load(text);
    key(sc_f6);
    const char p[] = "needle";
    EXPECT_EQ(tw.find_first(T_win::Find_request{reinterpret_cast<const q_ui8 *>(p), 6, false}),
              T_win::Find_result::found);
    EXPECT_EQ(pr.k_y() + pr.n_est(), 61u);
    EXPECT_TRUE(pr.on_its_row());
    EXPECT_GT(pr.n_left(), 0) << "the match lies on a continuation row";
    const int row = pr.wrap_row();
    EXPECT_GE(row, 0);
    EXPECT_LT(row, pr.n_st());
}

}  // namespace

namespace {
// The rows a scroll moves and draws are what a repaint draws.
TEST_F(Text_window_test, DownScrollingByRowsDrawsWhatARepaintDraws)
{
    load(prose());
    key(sc_f6);
    for (int i = 0; i < 120; ++i) {
        key(i < 80 ? sc_down : sc_up);
        const std::vector<q_ui32> drawn = screen_fb().px;
        tw.refresh();
        for (std::size_t k = 0; k < drawn.size(); ++k)
            if (drawn[k] != screen_fb().px[k]) {
                ADD_FAILURE() << "after key " << i << " at " << k % 640 << "," << k / 640;
                return;
            }
    }
}
}  // namespace
