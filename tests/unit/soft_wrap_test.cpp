// Soft wrap (F6): rows of long lines, and the keys that go by them.
#include <random>
#include <string>
#include <vector>
#include "editor/wrap_rows.h"
#include "platform/message_line.h"
#include "tests/unit/line_list.h"
#include "editor/spelling.h"
#include "tests/unit/text_window_probe.h"
#include "tests/unit/word_list_speller.h"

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

// Words of one to nine letters.
std::string words(std::size_t n)
{
    std::string t;
    for (std::size_t i = 0; t.size() < n; ++i) t += std::string(1 + (i * 7) % 9, char('a' + i % 26)) + " ";
    t.resize(n);
    return t;
}

// The row starts of the joined line, as wrap_rows gives them for it whole.
std::vector<q_ui32> joined_rows(const std::string &line, q_ui16 width)
{
    std::vector<Q_char> ch;
    for (char c : line) ch.push_back(Q_char(q_ui8(c)));
    std::vector<q_ui16> starts;
    wrap_rows(ch.data(), q_ui16(ch.size()), width, starts);
    return std::vector<q_ui32>(starts.begin(), starts.end());
}

TEST(Wrap_layout, PiecesOfALineWrapAsTheLineJoined)
{
    const std::string line = words(300) + "x" + std::string(40, 'y') + words(60);
    // Cuts inside words, at a blank and after it, pieces of one character
    // and of none, and a piece shorter than a row.
    const std::vector<std::vector<std::size_t>> cuts = {{},         {150},
                                                        {1},        {4, 5, 6},
                                                        {9, 9},     {100, 103, 250},
                                                        {301, 320}, {60, 61, 62, 200, 399}};
    for (const q_ui16 width : {q_ui16(7), q_ui16(20), q_ui16(45)})
        for (const auto &cut : cuts) {
            std::vector<std::string> pieces;
            std::size_t from = 0;
            for (std::size_t c : cut) {
                pieces.push_back(line.substr(from, c - from) + "~");
                from = c;
            }
            pieces.push_back(line.substr(from));
            pieces.push_back("next");
            Text_list t(pieces);
            Wrap_layout layout;
            layout.use(width, 1);
            const std::vector<q_ui32> expected = joined_rows(line, width);
            // The last piece first: nothing is known of the pieces before.
            std::vector<q_ui32> got;
            std::vector<q_ui16> starts;
            std::size_t at = line.size();
            for (std::size_t i = pieces.size() - 1; i-- > 0;) {
                Q_str *s = t.line(q_si32(i + 1));
                at -= s->get_len();
                layout.rows(s, starts);
                for (std::size_t k = starts.size(); k-- > 0;) got.insert(got.begin(), q_ui32(at + starts[k]));
                // Each column is held by the last row that starts at or before it.
                for (q_ui16 c = 0; c < s->get_len(); ++c) {
                    const Row_place h = layout.holding(s, c);
                    q_ui32 start = 0;
                    for (q_ui32 e : expected)
                        if (e <= at + c) start = e;
                    std::size_t h_at = 0;
                    for (Q_str *p = t.line(1); p != h.s; p = p->down) h_at += p->get_len();
                    EXPECT_EQ(h_at + h.col, start) << "column " << at + c << " in " << width;
                }
            }
            EXPECT_EQ(got, expected) << cut.size() << " cuts in rows of " << width;
            layout.rows(t.line(q_si32(pieces.size())), starts);
            EXPECT_EQ(starts, std::vector<q_ui16>{0}) << "the next line starts a row of its own";
            if (HasFailure()) return;
        }
}

// The rows of every line of the list, laid out by layout last line first
// (so that what each piece takes from the one before comes from what is
// remembered).
std::vector<std::vector<q_ui16>> all_rows(Text_list &t, Wrap_layout &layout)
{
    std::vector<std::vector<q_ui16>> r;
    for (Q_str *s = t.line(1)->seek_str(0, 2)->up; s->up; s = s->up) {
        r.emplace(r.begin());
        layout.rows(s, r.front());
    }
    return r;
}

TEST(Wrap_layout, AChangeInOnePieceMovesTheRowsAfterItAndTheRowIntoIt)
{
    const std::string line = words(300);
    // Pieces longer and shorter than a row, an empty one.
    const std::vector<std::string> pieces = {line.substr(0, 95) + "~",   line.substr(95, 7) + "~", "~",
                                             line.substr(102, 30) + "~", line.substr(132),         "next"};
    for (q_ui16 width = 7; width <= 25; ++width)
        for (std::size_t k = 0; k + 1 < pieces.size(); ++k)
            for (q_ui16 at = 0; at <= 30 && at + 1u < pieces[k].size(); ++at) {
                Text_list t(pieces);
                Wrap_layout kept;
                kept.use(width, 1);
                all_rows(t, kept);  // everything known before the change
                Q_str *s = t.line(q_si32(k + 1));
                const std::uint64_t links = Q_str::relinks();
                s->ins_c(at, " ", 0, 1);  // a blank: the rows break anew
                ASSERT_EQ(Q_str::relinks(), links) << "the line grew in place";
                kept.changed(s, 1, 2);
                kept.use(width, 2);
                Wrap_layout fresh;
                fresh.use(width, 2);
                ASSERT_EQ(all_rows(t, kept), all_rows(t, fresh))
                    << "a blank at " << at << " of piece " << k << " in " << width;
            }
}

// Paragraphs of a few hundred characters, short lines and an empty one;
// with pieces, a paragraph longer than a line may hold among them.
std::string prose(bool pieces = false)
{
    std::string t;
    const char *words[] = {"слово", "кто-то", "и", "длинноеслово", "а", "ещё", "x"};
    std::mt19937 rnd(5);
    for (int line = 0; line < 40; ++line) {
        const int n = line % 5 == 0 ? 0 : pieces && line == 12 ? 2600 : int(rnd() % 120);
        for (int i = 0; i < n; ++i) t += std::string(i ? " " : "") + words[rnd() % 7];
        t += "\n";
    }
    return t;
}

class Wrap_walk_test : public Text_window_test {
protected:
    // Random keys, clicks, drags and wheel turns; whatever comes, the
    // cursor stays on the row that holds its column, in view, and the view
    // in the text. Short pieces put more lines than rows on the screen:
    // with them the cursor's line is not held within the rows.
    void walk(int steps, unsigned seed, bool short_pieces = false)
    {
        key(sc_f6);
        const q_ui8 keys[] = {sc_up,        sc_down,  sc_left, sc_right, sc_home,   sc_end,       sc_page_up,
                              sc_page_down, sc_enter, sc_tab,  sc_a,     sc_delete, sc_backspace, sc_down};
        std::mt19937 rnd(seed);
        for (int i = 0; i < steps; ++i) {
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
            if (!short_pieces) pr.expect_consistent();
            // What the key drew is what a repaint draws, the pieces' rows
            // worked out afresh.
            const std::vector<q_ui32> drawn = screen_fb().pixels();
            pr.forget_rows();
            tw.refresh();
            ASSERT_TRUE(drawn == screen_fb().pixels())
                << "key " << int(sc) << " at step " << i << " drew otherwise";
            if (HasFailure()) return;
        }
    }
};

TEST_F(Wrap_walk_test, EveryKeyLeavesTheCursorOnItsRowAndInView)
{
    load(prose(true));
    ASSERT_EQ(pr.flg_end(13), 0) << "a line in pieces";
    walk(3000, 11);
}

TEST_F(Wrap_walk_test, PiecesShorterThanARowAndEmptyOnesWrapAsTheirLine)
{
    load(prose());
    // The longest line of the middle, in pieces of 0 to 40 characters and
    // a longer last one.
    q_ui32 n = 16;
    for (q_ui32 l = 17; l < 25; ++l)
        if (pr.line(l).size() > pr.line(n).size()) n = l;
    const q_ui32 first = n;
    for (const q_ui16 len : {q_ui16(3), q_ui16(0), q_ui16(1), q_ui16(40), q_ui16(12), q_ui16(0), q_ui16(25)}) {
        if (pr.line(n).size() <= len) break;
        pr.cut(n++, len);
    }
    ASSERT_GT(n, first + 3);
    key(sc_f6);
    // A jump to any line, a piece inside a row among them, shows the
    // cursor on its row.
    for (q_ui32 l = 1; l <= pr.all_s(); ++l) {
        tw.go_to(l, 0);
        tw.refresh();
        ASSERT_TRUE(pr.on_its_row()) << "line " << l;
        ASSERT_GE(pr.wrap_row(), 0) << "line " << l;
        ASSERT_LT(pr.wrap_row(), pr.n_st()) << "line " << l;
    }
    key(sc_f6);
    walk(2000, 12, true);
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

// A file line longer than a line may hold is kept in pieces; its rows run
// on across them, and so do the keys.
TEST_F(Text_window_test, ALineKeptInPiecesWrapsAndEditsAsOneLine)
{
    const std::string line = words(15600);
    load("first\r\n" + line + "\r\nlast\r\n");
    ASSERT_EQ(pr.lines().size(), 4u) << "the long line is two pieces";
    ASSERT_EQ(pr.line(2).size(), 15000u);
    key(sc_f6);
    key(sc_down);
    key(sc_down);
    // Down from row start to row start: each row of the line joined.
    const std::vector<q_ui32> rows = joined_rows(line, q_ui16(pr.n_c()));
    std::size_t across = 0;  // the row that starts in one piece and ends in the next
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const q_ui32 at = (tw.text_line() == 2 ? 0 : 15000) + tw.text_column();
        ASSERT_EQ(at, rows[r]) << "row " << r;
        ASSERT_EQ(pr.k_x(), 0) << "row " << r;
        ASSERT_TRUE(pr.on_its_row()) << "row " << r;
        if (rows[r] < 15000 && r + 1 < rows.size() && rows[r + 1] > 15000) across = r;
        // What the key drew is what a repaint draws, worked out afresh.
        const std::vector<q_ui32> drawn = screen_fb().pixels();
        pr.forget_rows();
        tw.refresh();
        ASSERT_TRUE(drawn == screen_fb().pixels()) << "row " << r;
        key(sc_down);
    }
    EXPECT_EQ(tw.text_line(), 4u) << "past the rows, on the next line";
    ASSERT_GT(across, 0u);
    // Onto the row across the cut, to its first character of the second piece.
    const q_ui16 x = q_ui16(15000 - rows[across]);
    for (std::size_t r = rows.size(); r > across; --r) key(sc_up);
    for (q_ui16 i = 0; i < x; ++i) key(sc_right);
    EXPECT_EQ(tw.text_line(), 3u);
    EXPECT_EQ(tw.text_column(), 0);
    EXPECT_EQ(pr.k_x(), x);
    EXPECT_EQ(pr.status(0), "Pos 00001") << "the status counts the text's lines and their columns";
    EXPECT_EQ(pr.status(1), "Str 00003");
    // A click lands there too.
    const int row = pr.wrap_row();
    key(sc_home);
    tw.in_mouse(q_ui16(pr.wt().x1 + x * pr.xxt() + 2), q_ui16(pr.wt().y1 + row * pr.yyt() + 2), 1);
    EXPECT_EQ(tw.text_line(), 3u);
    EXPECT_EQ(tw.text_column(), 0);
    type("X");
    tw.in_chr(sc_backspace, 8);
    tw.in_chr(sc_backspace, 8);  // the first piece's last character goes
    key(sc_left);
    EXPECT_EQ(tw.text_line(), 2u);
    EXPECT_EQ(tw.text_column(), 14998);
    type("<");
    key(sc_end);  // the row's end, then the line's: in the second piece
    key(sc_end);
    type(">");
    key(sc_home);  // the row's start, then the line's: in the first piece
    key(sc_home);
    type("^");
    std::string want = line;
    want.erase(14999, 1);
    want.insert(14998, "<");
    want = "first\r\n^" + want + ">\r\nlast\r\n";
    EXPECT_EQ(pr.written(), want);
    // A match across the cut is shown on its row.
    key(sc_home, 0, 1);
    const std::string cut = want.substr(7 + 14997, 6);
    EXPECT_EQ(tw.find_first(T_win::Find_request{reinterpret_cast<const q_ui8 *>(cut.data()), 6, true}),
              T_win::Find_result::found);
    EXPECT_EQ(tw.text_line(), 2u);
    EXPECT_EQ(tw.text_column(), 14997);
    EXPECT_TRUE(pr.on_its_row());
    EXPECT_GE(pr.wrap_row(), 0);
    EXPECT_LT(pr.wrap_row(), pr.n_st());
}

TEST_F(Text_window_test, DownOntoAShorterRowKeepsTheColumnForTheNext)
{
    // The second line's first row is "dd " alone: the word after it is
    // longer than a row.
    load(std::string(60, 'f') + "\ndd " + std::string(300, 'e') + "\n");
    key(sc_f6);
    key(sc_down);
    for (int i = 0; i < 40; ++i) key(sc_right);
    key(sc_down);
    EXPECT_EQ(pr.k_x(), 2) << "the short row's last character";
    key(sc_down);
    EXPECT_EQ(pr.k_x(), 40) << "the column asked for, on the next row";
    key(sc_up);
    key(sc_up);
    EXPECT_EQ(tw.text_column(), 40);
    EXPECT_EQ(tw.text_line(), 1u);
    key(sc_down);
    key(sc_left);  // another move: its column is the one kept now
    key(sc_down);
    EXPECT_EQ(pr.k_x(), 1);
}

TEST_F(Text_window_test, UpAtTheTopMovesTheRowsDownRatherThanRepaintingThem)
{
    load(prose());
    key(sc_f6);
    key(sc_page_down);
    key(sc_page_down);
    key(sc_page_up, 0, 1);  // the cursor to the top row
    const Coord wt = pr.wt();
    const int row = 3, dot = (wt.y1 + row * pr.yyt() + 1) * 640 + wt.x1 + 2;
    screen_fb().pixels()[dot] = 0x123456;  // a pixel no repaint draws
    key(sc_up);
    EXPECT_NE(screen_fb().pixels()[dot], 0x123456u);
    EXPECT_EQ(screen_fb().pixels()[dot + pr.yyt() * 640], 0x123456u) << "the rows moved down by one";
}

TEST_F(Text_window_test, UnknownWordsAreMarkedOnWrappedRows)
{
    Word_list dict({"aa", "bbb", "Top", "of", "File", "Bottom"});  // and the sentinels' labels
    set_speller(&dict);
    ASSERT_EQ(spelling().turn_on(), "");
    std::string line;
    while (line.size() < 200) line += "aa bbb ";
    const std::size_t at = line.size();
    load(line + "zzzz aa\n");
    key(sc_f6);
    for (int i = 0; i < 100 && !spelling().check_some(1); ++i) {}
    tw.refresh();
    // The marked word's row and cells.
    const std::vector<q_ui32> rows = joined_rows(line + "zzzz aa", q_ui16(pr.n_c()));
    int r = 0;
    while (r + 1 < int(rows.size()) && rows[r + 1] <= at) ++r;
    const int c = int(at - rows[r]);
    ++r;  // below the top of the text
    const Coord wt = pr.wt();
    int red = 0, elsewhere = 0;
    for (int y = wt.y1; y < wt.y1 + pr.n_st() * pr.yyt(); ++y)
        for (int x = wt.x1; x < wt.x2; ++x) {
            if (screen_fb().pixels()[std::size_t(y) * 640 + x] != 0xFF4646u) continue;
            const bool under = (y - wt.y1) / pr.yyt() == r && (x - wt.x1) / pr.xxt() >= c &&
                               (x - wt.x1) / pr.xxt() < c + 4;
            (under ? red : elsewhere) += 1;
        }
    EXPECT_GT(red, 0) << "a wave under zzzz on row " << r;
    EXPECT_EQ(elsewhere, 0);
    spelling().on = false;
    spelling().forget();
    set_speller(nullptr);
}

TEST_F(Text_window_test, GoingToALineOrAMatchPutsItsRowInTheMiddle)
{
    std::string text;
    for (int i = 0; i < 30; ++i) text += words(500) + (i == 20 ? " needle" : "") + "\n";
    load(text);
    key(sc_f6);
    tw.go_to(12, 0);
    EXPECT_EQ(tw.text_line(), 12u);
    EXPECT_EQ(pr.wrap_row(), pr.n_st() / 2);
    const char p[] = "needle";
    ASSERT_EQ(tw.find_first(T_win::Find_request{reinterpret_cast<const q_ui8 *>(p), 6, false}),
              T_win::Find_result::found);
    EXPECT_EQ(tw.text_line(), 21u);
    EXPECT_EQ(pr.wrap_row(), pr.n_st() / 2);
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
    EXPECT_EQ(tw.cursor_y(), pr.wt().y1 + row * pr.yyt()) << "the find box keeps clear of the match's row";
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
        const std::vector<q_ui32> drawn = screen_fb().pixels();
        tw.refresh();
        for (std::size_t k = 0; k < drawn.size(); ++k)
            if (drawn[k] != screen_fb().pixels()[k]) {
                ADD_FAILURE() << "after key " << i << " at " << k % 640 << "," << k / 640;
                return;
            }
    }
}
}  // namespace
