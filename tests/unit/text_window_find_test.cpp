// Find and replace in the text window: where the cursor, the view and the
// block go, and what a replace run changes.
#include <cstring>
#include <string>
#include <vector>
#include "tests/unit/text_window_probe.h"

namespace {
using Result = T_win::Find_result;
using Lines = std::vector<std::string>;

T_win::Find_request request(const char *p, bool exact = false)
{
    return T_win::Find_request{reinterpret_cast<const q_ui8 *>(p), q_ui16(std::strlen(p)), exact};
}
const q_ui8 *bytes(const char *s) { return reinterpret_cast<const q_ui8 *>(s); }

std::string numbered(int n, int with_cat)
{
    std::string s;
    for (int i = 1; i <= n; ++i) s += "line" + std::to_string(i) + (i == with_cat ? " a cat" : "") + "\r\n";
    return s;
}

TEST_F(Text_window_test, AFoundMatchIsTheBlockInViewAndNotFoundMovesNothing)
{
    load(numbered(100, 80));
    EXPECT_EQ(tw.find(request("CAT"), false), Result::found);
    // Out of view: the line goes to the middle row.
    EXPECT_EQ(pr.n_est(), 69u);
    EXPECT_EQ(pr.k_y(), 11);
    EXPECT_EQ(pr.k_x(), 9);
    EXPECT_EQ(pr.flg_blk(), 2);
    EXPECT_EQ(pr.flg_blk_type(), 1);
    EXPECT_EQ(pr.blk_s1(), 80u);
    EXPECT_EQ(pr.blk_s2(), 80u);
    EXPECT_EQ(pr.blk_c1(), 9);
    EXPECT_EQ(pr.blk_c2(), 11);
    pr.expect_consistent();

    key(sc_up);
    EXPECT_EQ(tw.find(request("dog"), false), Result::not_found);
    EXPECT_EQ(pr.n_est(), 69u);
    EXPECT_EQ(pr.k_y(), 10);
    EXPECT_EQ(pr.k_x(), 9);
    EXPECT_EQ(tw.find(request(""), false), Result::empty);
    // Backwards from above the one match, the search goes on from the end to it.
    EXPECT_EQ(tw.find(request("cat"), true), Result::wrapped);
    EXPECT_EQ(tw.find(request("cat"), false), Result::wrapped);
    EXPECT_EQ(pr.k_y(), 11);
    pr.expect_consistent();
}

TEST_F(Text_window_test, AMatchFarRightScrollsAndAMatchAcrossAPieceCutMarksNothing)
{
    load(std::string(15000, 'x') + "ab" + std::string(100, 'y') + "\r\nshort\r\n");
    ASSERT_EQ(pr.flg_end(1), 0);
    pr.mark(3, 3);
    EXPECT_EQ(tw.find(request("xab"), false), Result::found);
    EXPECT_EQ(pr.flg_blk(), 0);
    EXPECT_EQ(pr.k_y() + int(pr.n_est()), 1);
    EXPECT_EQ(pr.k_x() + pr.n_left(), 14999);
    pr.expect_consistent();
    EXPECT_EQ(tw.find(request("yy"), false), Result::found);
    EXPECT_EQ(pr.flg_blk(), 2);
    EXPECT_EQ(pr.blk_s1(), 2u);
    EXPECT_EQ(pr.blk_c1(), 2);
    EXPECT_EQ(pr.blk_c2(), 3);
}

TEST_F(Text_window_test, AReplaceRunGoesOnFromTheTopAndEndsWhereItBegan)
{
    load("cat a cat\r\ncat\r\nthe cat\r\n");
    pr.place(2, 0);
    const T_win::Find_request rq = request("cat");
    ASSERT_EQ(tw.replace_first(rq), Result::found);
    EXPECT_EQ(tw.replace_next(bytes("dog"), 3, true), Result::found);   // line 2
    EXPECT_EQ(tw.replace_next(bytes("dog"), 3, false), Result::found);  // skips line 3
    EXPECT_EQ(pr.k_y() + int(pr.n_est()), 1);
    tw.replace_rest(bytes("dog"), 3);
    EXPECT_EQ(pr.lines(), (Lines{"dog a dog", "dog", "the cat"}));
    EXPECT_EQ(tw.replaced(), 3u);
    pr.expect_consistent();

    // A replacement holding the pattern is not searched again, and the
    // run's end moves with the changes before it on its own line.
    load("a a\r\n");
    pr.place(1, 2);
    ASSERT_EQ(tw.replace_first(request("a")), Result::found);
    tw.replace_rest(bytes("aa"), 2);
    EXPECT_EQ(pr.lines(), (Lines{"aa aa"}));
    EXPECT_EQ(tw.replaced(), 2u);

    // A skipped match moved by a change before it is not offered again.
    load("ab ab\r\n");
    pr.place(1, 3);
    ASSERT_EQ(tw.replace_first(request("ab")), Result::found);
    EXPECT_EQ(tw.replace_next(bytes(""), 0, false), Result::found);
    EXPECT_EQ(tw.replace_next(bytes(""), 0, true), Result::not_found);
    EXPECT_EQ(pr.lines(), (Lines{" ab"}));

    // Across a piece cut the match goes as one; an empty replacement deletes.
    load(std::string(14997, 'x') + " cat end\r\n");
    ASSERT_EQ(pr.flg_end(1), 0);
    ASSERT_EQ(tw.replace_first(request("cat")), Result::found);
    EXPECT_EQ(tw.replace_next(bytes(""), 0, true), Result::not_found);
    EXPECT_EQ(pr.line(1), std::string(14997, 'x') + " ");
    EXPECT_EQ(pr.line(2), " end");
    EXPECT_EQ(tw.replace_first(request("cat")), Result::not_found);
}

TEST_F(Text_window_test, AReplacementPastTheLineLimitIsRefusedWithOneWarning)
{
    load("cat\r\ncat\r\ncat\r\n");
    // Lines 1 and 3 one character short of the limit before the match.
    for (q_ui32 n : {1u, 3u}) {
        const std::string fill(Q_str::len_max - 4, 'x');
        pr.text_line(n)->ins_c(0, fill.data(), 0, q_ui16(fill.size()));
    }
    ASSERT_EQ(pr.text_line(1)->len, Q_str::len_max - 1);
    ASSERT_EQ(tw.replace_first(request("cat")), Result::found);
    tw.replace_rest(bytes("tiger"), 5);
    EXPECT_EQ(pr.line(1), std::string(Q_str::len_max - 4, 'x') + "cat");
    EXPECT_EQ(pr.line(2), "tiger");
    EXPECT_EQ(pr.line(3), std::string(Q_str::len_max - 4, 'x') + "cat");
    EXPECT_EQ(tw.replaced(), 1u);
    ASSERT_EQ(hs.fake.boxes.size(), 1u);
    EXPECT_NE(hs.fake.boxes[0].text.find("Line too long"), std::string::npos);
    // One character more still fits.
    load("cat\r\n");
    const std::string fill(Q_str::len_max - 4, 'x');
    pr.text_line(1)->ins_c(0, fill.data(), 0, q_ui16(fill.size()));
    ASSERT_EQ(tw.replace_first(request("cat")), Result::found);
    EXPECT_EQ(tw.replace_next(bytes("lynx"), 4, true), Result::not_found);
    EXPECT_EQ(pr.text_line(1)->len, Q_str::len_max);
}
}  // namespace

namespace {
// A replace all is one undo step, whatever the number of lines it changed.
TEST_F(Text_window_test, AReplaceAllIsUndoneAndRedoneAsOneStep)
{
    std::string text;
    for (int i = 1; i <= 40; ++i) text += (i % 3 ? "a cat " : "no dog ") + std::to_string(i) + " cat\r\n";
    text += std::string(14998, 'x') + "cat\r\n";  // a match across the piece cut
    load(text);
    const Lines before = pr.lines();
    pr.place(20, 0);
    ASSERT_EQ(tw.replace_first(request("cat")), Result::found);
    tw.replace_rest(bytes("lion"), 4);
    const Lines after = pr.lines();
    EXPECT_EQ(tw.replaced(), 40u + 27u + 1u);
    EXPECT_EQ(after[0], "a lion 1 lion");
    EXPECT_TRUE(after[40] == std::string(14998, 'x') + "lion");  // the rest of the cut goes
    EXPECT_EQ(after[41], "");
    tw.undo();
    EXPECT_TRUE(pr.lines() == before);
    pr.expect_consistent();
    tw.redo();
    EXPECT_TRUE(pr.lines() == after);
    pr.expect_consistent();
}
}  // namespace

TEST_F(Text_window_test, ANewFindTakesTheMatchUnderTheCursorAndF5GoesOnPastIt)
{
    load("cat one\r\ncat two\r\n");
    key(sc_down);  // line 1, column 0: on the first "cat"
    EXPECT_EQ(tw.find_first(request("cat")), Result::found);
    EXPECT_EQ(pr.k_y() + int(pr.n_est()), 1);
    EXPECT_EQ(tw.find(request("cat"), false), Result::found);
    EXPECT_EQ(pr.k_y() + int(pr.n_est()), 2);
    EXPECT_EQ(pr.k_x(), 0);
}
