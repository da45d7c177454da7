// Marking, copying, moving and deleting line and column blocks.
#include <string>
#include <vector>
#include "tests/unit/text_window_probe.h"

namespace {

using Lines = std::vector<std::string>;

std::string text_of(const Lines &ls)
{
    std::string s;
    for (const std::string &l : ls) s += l + "\r\n";
    return s;
}

Lines numbered(int n)
{
    Lines ls;
    for (int i = 1; i <= n; ++i) ls.push_back("line" + std::to_string(i));
    return ls;
}

class Block_test : public Text_window_test {
protected:
    // Marks from (l1, c1) to (l2, c2) as the keys do: F7 (Shift+F7 for a
    // column block) at the start, cursor keys, F7 at the end.
    void mark(q_ui32 l1, q_ui16 c1, q_ui32 l2, q_ui16 c2, bool columns)
    {
        pr.place(l1, c1);
        key(sc_f7, columns ? 1 : 0);
        for (q_ui32 l = l1; l < l2; ++l) key(sc_down);
        for (q_ui32 l = l2; l < l1; ++l) key(sc_up);
        for (int c = c1; c < c2; ++c) key(sc_right);
        for (int c = c2; c < c1; ++c) key(sc_left);
        key(sc_f7);
    }
    void expect_block(q_ui32 s1, q_ui32 s2, int c1 = -1, int c2 = -1)
    {
        EXPECT_EQ(pr.flg_blk(), 2);
        EXPECT_EQ(pr.blk_s1(), s1);
        EXPECT_EQ(pr.blk_s2(), s2);
        if (c1 >= 0) {
            EXPECT_EQ(pr.blk_c1(), c1);
        }
        if (c2 >= 0) {
            EXPECT_EQ(pr.blk_c2(), c2);
        }
    }
    q_ui32 cursor_line() const { return q_ui32(pr.k_y()) + pr.n_est(); }
};

TEST_F(Block_test, MarkingInEitherDirection)
{
    load(text_of(numbered(8)));
    pr.place(0, 0);
    key(sc_f7);  // the top sentinel cannot start a block
    EXPECT_EQ(pr.flg_blk(), 0);
    mark(5, 0, 2, 0, false);
    expect_block(2, 5);
    EXPECT_EQ(pr.flg_blk_type(), 0);
    mark(2, 8, 5, 3, true);
    expect_block(2, 5, 3, 8);
    EXPECT_EQ(pr.flg_blk_type(), 1);
    key(sc_f9, 0, 1);  // Ctrl+F9 unmarks
    EXPECT_EQ(pr.flg_blk(), 0);
}

TEST_F(Block_test, MembershipOfTheCursorRowsAndColumns)
{
    load(text_of(numbered(8)));
    mark(2, 0, 4, 0, false);
    struct Case {
        q_ui32 line;
        q_ui16 col;
        q_ui32 n;
        q_ui8 flg;
        q_ui8 want;
    } line_cases[] = {
        {3, 9, 0, 0, 1}, {5, 0, 0, 0, 0}, {1, 0, 2, 1, 1}, {1, 0, 5, 1, 0}, {3, 0, 3, 2, 0},
    };
    for (const Case &c : line_cases) {
        pr.place(c.line, c.col);
        EXPECT_EQ(tw.blk_test(c.n, c.flg), c.want) << c.line << " " << c.col << " " << c.n;
    }
    // The cell the cursor leaves inside a line block keeps the highlight.
    pr.place(3, 0);
    key(sc_right);
    Coord wt = pr.wt();
    EXPECT_EQ(screen_fb().pixels()[std::size_t(wt.y1 + 3 * 18 + 2) * screen_fb().w + wt.x1 + 1], 0x00C866u);

    mark(2, 3, 4, 5, true);
    Case column_cases[] = {{3, 4, 0, 0, 1}, {3, 6, 0, 0, 0}, {1, 0, 5, 2, 1}, {1, 0, 6, 2, 0}};
    for (const Case &c : column_cases) {
        pr.place(c.line, c.col);
        EXPECT_EQ(tw.blk_test(c.n, c.flg), c.want) << c.line << " " << c.col << " " << c.n;
    }
}

TEST_F(Block_test, CopyInsideALineBlockAndOntoTheTopSentinel)
{
    load(text_of(numbered(8)));
    mark(3, 0, 4, 0, false);
    pr.place(4, 0);
    key(sc_f9);
    EXPECT_EQ(pr.lines(),
              (Lines{"line1", "line2", "line3", "line3", "line4", "line4", "line5", "line6", "line7", "line8"}));
    expect_block(4, 5);
    EXPECT_EQ(cursor_line(), 4u);

    load(text_of(numbered(8)));
    mark(5, 0, 7, 0, false);
    pr.place(0, 0);
    key(sc_f9);  // the block's last line is left out
    EXPECT_EQ(pr.lines(),
              (Lines{"line5", "line6", "line1", "line2", "line3", "line4", "line5", "line6", "line7", "line8"}));
    expect_block(1, 2);
    EXPECT_EQ(cursor_line(), 1u);
    pr.expect_consistent();
}

TEST_F(Block_test, CopyOntoTheTopSentinelOfABlockAtLineOneTakesTheRealLines)
{
    load(text_of(numbered(6)));
    // Leave something else in the scratch list first.
    mark(5, 0, 6, 0, false);
    pr.place(6, 0);
    key(sc_f9);
    load(text_of(numbered(6)), "u.txt");
    mark(1, 0, 3, 0, false);
    pr.place(0, 0);
    key(sc_f9);
    EXPECT_EQ(pr.lines(), (Lines{"line1", "line2", "line1", "line2", "line3", "line4", "line5", "line6"}));
    expect_block(1, 2);

    // A move from the top sentinel would copy one row fewer than it
    // removes: it does nothing, for a column block as for a line block.
    load(text_of({"abcdef", "ghijkl", "mnopqr"}), "v.txt");
    mark(1, 1, 2, 2, true);
    pr.place(0, 4);
    key(sc_f10, 1);
    EXPECT_EQ(pr.lines(), (Lines{"abcdef", "ghijkl", "mnopqr"}));
    pr.expect_consistent();
}

TEST_F(Block_test, MovingALineBlock)
{
    load(text_of(numbered(12)));
    mark(5, 0, 6, 0, false);
    pr.place(10, 0);
    key(sc_f10);
    EXPECT_EQ(pr.lines(), (Lines{"line1", "line2", "line3", "line4", "line7", "line8", "line9", "line5", "line6",
                                 "line10", "line11", "line12"}));
    expect_block(8, 9);
    EXPECT_EQ(cursor_line(), 8u);
    // Upwards: the copy goes above the cursor's line.
    pr.place(2, 0);
    key(sc_f10);
    EXPECT_EQ(pr.lines(), (Lines{"line1", "line5", "line6", "line2", "line3", "line4", "line7", "line8", "line9",
                                 "line10", "line11", "line12"}));
    expect_block(2, 3);
    // Onto its own first or last line: nothing.
    const Lines before = pr.lines();
    for (q_ui32 ln : {2u, 3u}) {
        pr.place(ln, 0);
        key(sc_f10);
        expect_block(2, 3);
        EXPECT_EQ(pr.lines(), before) << "cursor on line " << ln;
    }
    // Ctrl+F10 deletes and unmarks.
    key(sc_f10, 0, 1);
    EXPECT_EQ(pr.all_s(), 10u);
    EXPECT_EQ(pr.flg_blk(), 0);
    EXPECT_EQ(pr.line(2), "line2");
    pr.expect_consistent();
}

TEST_F(Block_test, MovingAColumnBlockToRowsOutsideIt)
{
    const Lines text{"0123456789abcd", "ABCDEFGHIJKLMN", "ab", "zzzzzzzzzzzzzz"};
    struct Case {
        q_ui8 shift;
        Lines want;
    } cases[] = {
        {0, {"01   56789abcd", "AB   FGHIJKLMN", "ab", "zzzzzzzzzz234zzzz"}},
        {1, {"0156789abcd", "ABFGHIJKLMN", "ab", "zzzzzzzzzz234zzzz"}},
    };
    for (const Case &c : cases) {
        load(text_of(text));
        mark(1, 2, 1, 4, true);
        pr.place(4, 10);
        key(sc_f10, c.shift);
        EXPECT_EQ(pr.lines()[0], c.want[0]) << "shift " << int(c.shift);
        EXPECT_EQ(pr.line(4), c.want[3]) << "shift " << int(c.shift);
        expect_block(4, 4, 10, 12);
    }
    // Over a short line the block gives spaces; rows that would fall below
    // the last text line are dropped.
    load(text_of(text), "s.txt");
    mark(2, 3, 3, 5, true);
    pr.place(1, 0);
    key(sc_f9);
    EXPECT_EQ(pr.line(1), "DEF0123456789abcd");
    EXPECT_EQ(pr.line(2), "   ABCDEFGHIJKLMN");
    pr.place(4, 0);
    key(sc_f9);
    EXPECT_EQ(pr.line(4), "DEFzzzzzzzzzzzzzz");
    EXPECT_EQ(pr.all_s(), 4u);
}

TEST_F(Block_test, MovingAColumnBlockIntoRowsThatOverlapIt)
{
    const Lines text{"0000000000", "1111111111", "22ABC22222", "33DEF33333"};
    struct Case {
        q_ui8 shift;
        Lines want;
    } cases[] = {
        {1, {"0000000000", "ABC1111111111", "DEF2222222", "3333333"}},
        {0, {"0000000000", "ABC1111111111", "DEF22   22222", "33   33333"}},
    };
    for (const Case &c : cases) {
        load(text_of(text));
        mark(3, 2, 4, 4, true);
        pr.place(2, 0);
        key(sc_f10, c.shift);
        EXPECT_EQ(pr.lines(), c.want) << "shift " << int(c.shift);
        expect_block(2, 3, 0, 2);
        pr.expect_consistent();
    }
}

TEST_F(Block_test, MovingAColumnBlockWithinItsRows)
{
    const Lines text{"abcdefghij", "klmnopqrst"};
    struct Case {
        q_ui16 col;
        q_ui8 shift;
        Lines want;
        int c1;
    } cases[] = {
        {0, 0, {"cdab  efghij", "mnkl  opqrst"}, 0},
        {0, 1, {"cdabefghij", "mnklopqrst"}, 0},
        {8, 0, {"ab  efghcdij", "kl  opqrmnst"}, 8},
        {8, 1, {"abefghcdij", "klopqrmnst"}, 6},
    };
    for (const Case &c : cases) {
        load(text_of(text));
        mark(1, 2, 2, 3, true);
        pr.place(1, c.col);
        key(sc_f10, c.shift);
        EXPECT_EQ(pr.lines(), c.want) << "col " << c.col << " shift " << int(c.shift);
        expect_block(1, 2, c.c1, c.c1 + 1);
        pr.expect_consistent();
    }
    pr.place(1, 7);  // inside the block's columns: nothing
    key(sc_f10);
    EXPECT_EQ(pr.lines(), (Lines{"abefghcdij", "klopqrmnst"}));
}

TEST_F(Block_test, MovesAndDeletionsThatTakeTheViewAlong)
{
    load(text_of(numbered(60)));
    mark(2, 0, 40, 0, false);
    pr.place(50, 0);
    ASSERT_EQ(pr.k_y(), 11);
    key(sc_f10);  // the cursor follows the moved lines above the view
    EXPECT_EQ(cursor_line(), 11u);
    EXPECT_EQ(pr.line(11), "line2");
    pr.expect_consistent();
    mark(20, 0, 60, 0, false);
    pr.place(55, 0);
    key(sc_f10, 0, 1);  // the view started inside the deleted lines
    EXPECT_EQ(pr.all_s(), 19u);
    pr.expect_consistent();
}

TEST_F(Block_test, DeletingABlockWhoseEndLinesWereDeletedKeepsTheOtherLines)
{
    load(text_of(numbered(6)));
    mark(5, 0, 6, 0, false);
    pr.place(6, 0);
    key(sc_y, 0, 1);  // Ctrl+Y: the block's line numbers stay
    key(sc_f10, 0, 1);
    EXPECT_EQ(pr.lines(), (Lines{"line1", "line2", "line3", "line4"}));
    pr.expect_consistent();
}

}  // namespace
