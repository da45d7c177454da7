// Undo and redo in the text window: random edit sequences undone and redone
// step by step, the saved state and its mark, Caps Lock.
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>
#include "tests/unit/text_model.h"
#include "tests/unit/text_window_probe.h"

namespace {


struct View {
    int k_x, k_y, n_left;
    q_ui32 n_est;
    int flg_blk;
    q_ui32 blk_s1, blk_s2;
    bool operator==(const View &) const = default;
};

class Undo_test : public Text_window_test {
protected:
    View view() const
    {
        return {pr.k_x(),
                pr.k_y(),
                pr.n_left(),
                pr.n_est(),
                pr.flg_blk(),
                pr.flg_blk() ? pr.blk_s1() : 0,
                pr.flg_blk() ? pr.blk_s2() : 0};
    }
    Model text() const { return model_of(pr.text()); }
    // The view as it was when the change was made; unless no line the
    // change touched was in it: then the view goes to the change, keeping
    // the column and the marks.
    void expect_view(const View &want, const Model &a, const Model &b) const
    {
        View got = view();
        if (got == want) return;
        q_ui32 d = 1;
        while (d <= a.size() && d <= b.size() && a[d - 1] == b[d - 1]) ++d;
        EXPECT_TRUE(d < want.n_est || d >= want.n_est + q_ui32(pr.n_st())) << "line " << d;
        EXPECT_EQ(got.k_x, want.k_x);
        EXPECT_EQ(got.n_left, want.n_left);
        EXPECT_EQ(got.flg_blk, want.flg_blk);
        EXPECT_EQ(got.blk_s1, want.blk_s1);
        EXPECT_EQ(got.blk_s2, want.blk_s2);
    }
    void undo() { key(sc_z, 0, 1, 0); }
    void redo()
    {
        tw.flg_shift_key = 1;
        key(sc_z, 1, 1, 0);
        tw.flg_shift_key = 0;
    }
    // One random key of every kind that edits, marks or moves.
    // A replace shows its first match before it changes anything: that is
    // the state its undo gives back.
    const T_win::Find_request rq{reinterpret_cast<const q_ui8 *>("ab"), 2, true};
    static constexpr q_ui32 kinds = 21;
    bool prepare(q_ui32 r) { return r % kinds == 12 && tw.replace_first(rq) == T_win::Find_result::found; }
    void press(q_ui32 r, bool prepared)
    {
        switch (r % kinds) {
        case 0:
        case 1: tw.in_chr(sc_a, q_ui8('a' + (r >> 8) % 3)); break;
        case 2: tw.in_chr(sc_delete, 0); break;
        case 3: tw.in_chr(sc_backspace, 0); break;
        case 4: key(sc_enter); break;
        case 5: key(sc_y, 0, 1, 0); break;
        case 6: key(sc_f7, (r >> 8) & 1); break;
        case 7: key(sc_f9); break;
        case 8: key(sc_f10, (r >> 8) & 1, (r >> 9) % 4 == 0); break;
        case 9: (r >> 8) & 1 ? key(sc_f12) : key(sc_v, 0, 1, 0); break;  // F12 or Ctrl+V
        case 10: key(q_ui8(q_ui8(sc_1) + (r >> 8) % 4), 0, 1, 0); break;
        case 11: key(sc_f9, 0, 1, 0); break;  // unmark
        case 12:                              // Y at the first "ab" from the cursor, or A: every one
            if (!prepared)
                break;
            else if ((r >> 8) & 1)
                tw.replace_next(reinterpret_cast<const q_ui8 *>("Q"), 1, true);
            else
                tw.replace_rest(reinterpret_cast<const q_ui8 *>("Q"), 1);
            break;
        case 13:  // Alt+F3 inserts a file
            hs.fake.dialog_answers.push_back("ins.txt");
            key(sc_f3, 0, 0, 1);
            break;
        case 18: key(sc_0, 0, 1, 0); break;  // Ctrl+0: the page guessed, no byte changed
        case 19: key(sc_5, 0, 1, 0); break;  // Ctrl+5: UTF-8 or 8-bit
        case 20: {                           // Alt+F3 of a file in another page or form
            const char *const files[] = {"koi8.txt", "utf8.txt", "cjk.txt"};
            hs.fake.dialog_answers.push_back(files[(r >> 8) % 3]);
            key(sc_f3, 0, 0, 1);
            break;
        }
        case 14: {  // a click on a cell
            Coord wt = pr.wt();
            tw.in_mouse(q_ui16(wt.x1 + (r >> 8) % 600), q_ui16(wt.y1 + (r >> 18) % 400), 1);
            break;
        }
        default: {
            const q_ui8 moves[] = {sc_up,  sc_down,    sc_left,      sc_right, sc_home,
                                   sc_end, sc_page_up, sc_page_down, sc_tab};
            key(moves[(r >> 8) % sizeof moves], 0, (r >> 12) % 8 == 0);
        }
        }
        // Each key its own step, so that the steps can be counted.
        tw.end_typing_run();
    }
};

// Cyrillic letters of code page 866 as UTF-8.
std::string utf8_of_866(const std::string &t)
{
    std::string u;
    for (unsigned char c : t) {
        unsigned cp = c < 0x80                ? c
                      : c < 0xB0              ? 0x410 + (c - 0x80)
                      : c >= 0xE0 && c < 0xF0 ? 0x440 + (c - 0xE0)
                                              : '?';
        if (cp < 0x80) {
            u += char(cp);
        } else {
            u += char(0xC0 | (cp >> 6));
            u += char(0x80 | (cp & 0x3F));
        }
    }
    return u;
}

std::string random_text(std::mt19937 &rng)
{
    std::string t;
    int lines = int(rng() % 40);
    for (int i = 0; i < lines; ++i) {
        int len = rng() % 9 == 0 ? 15000 + int(rng() % 300) : int(rng() % 70);
        for (int j = 0; j < len; ++j) t += char(rng() % 5 ? 'a' + rng() % 6 : 128 + rng() % 128);
        t += rng() % 7 ? "\r\n" : "\n";
    }
    return t;
}

TEST_F(Undo_test, RandomEditsUndoAndRedoStepByStep)
{
    std::mt19937 rng(12);
    hs.fake.clipboard = "c1\r\nc2 long\r\n\r\nc4";
    write_file("ins.txt", "inserted\r\nab file\r\n");
    write_file("koi8.txt", "\xf0\xd2\xc9\xd7\xc5\xd4 ab\r\n");
    write_file("utf8.txt", utf8_of_866("\x8f\xe0\xa8\xa2\xa5\xe2 ab\n"));
    write_file("cjk.txt", "\xe4\xb8\xad ab \xd1\x84\n");  // a letter of no page
    for (int round = 0; round < 12; ++round) {
        // 8-bit texts, UTF-8 texts a page holds, and UTF-8 kept as bytes.
        const std::string t = random_text(rng);
        load(round % 3 == 0 ? t : round % 3 == 1 ? utf8_of_866(t) : "\xe4\xb8\xad\n" + utf8_of_866(t), "r.txt");
        const std::string loaded = pr.written();
        struct Step {
            Model before, after;
            View view_before, view_after;
            q_ui32 key;
            std::string bytes_before;
        };
        std::vector<Step> steps;
        for (int i = 0; i < 300; ++i) {
            q_ui32 r = rng();
            bool prepared = prepare(r);
            Model before = text();
            std::string bytes = pr.written();
            View v = view();
            q_ui32 n = pr.history().undo_steps();
            press(r, prepared);
            ASSERT_EQ(pr.history().check(pr.text()), "") << "key " << i << " kind " << r % kinds;
            if (pr.history().undo_steps() != n) {
                ASSERT_EQ(pr.history().undo_steps(), n + 1) << "key " << i;
                steps.push_back({before, text(), v, view(), r, bytes});
            } else {
                ASSERT_EQ(text(), before) << "a change without an undo step, key " << i;
            }
        }
        const Model last = text();
        const std::string final_bytes = pr.written();
        // Undo every step, checking text and view on the way; save at a
        // few points and compare the file.
        for (std::size_t i = steps.size(); i-- > 0;) {
            undo();
            ASSERT_EQ(text(), steps[i].before) << "round " << round << " undo of step " << i << " key "
                                               << steps[i].key % kinds << "/" << (steps[i].key >> 8);
            expect_view(steps[i].view_before, steps[i].before, steps[i].after);
            ASSERT_FALSE(HasFailure()) << "round " << round << " undo of step " << i;
            ASSERT_EQ(pr.history().check(pr.text()), "") << "undo of step " << i;
            pr.expect_consistent();
            if (i % 37 == 0) {
                key(sc_f2);
                EXPECT_EQ(read_file("r.txt"), steps[i].bytes_before) << "round " << round << " step " << i;
                EXPECT_FALSE(tw.changed());
            }
        }
        // Back at the loaded text in its page and form, whatever pages and
        // forms came between; and forward again to the last bytes.
        EXPECT_EQ(pr.written(), loaded) << "round " << round;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            redo();
            ASSERT_EQ(text(), steps[i].after) << "round " << round << " redo of step " << i;
            expect_view(steps[i].view_after, steps[i].before, steps[i].after);
            ASSERT_FALSE(HasFailure()) << "round " << round << " redo of step " << i;
            ASSERT_EQ(pr.history().check(pr.text()), "") << "redo of step " << i;
            pr.expect_consistent();
        }
        EXPECT_EQ(text(), last);
        EXPECT_EQ(pr.written(), final_bytes) << "round " << round;
        if (HasFailure()) return;
    }
}

TEST_F(Undo_test, TypingRunIsOneStepEndedByAMoveOrATick)
{
    load("abc\r\n");
    pr.place(1, 3);
    type("xyz");
    key(sc_left);
    type("1");
    tw.end_typing_run();
    type("2");
    EXPECT_EQ(pr.line(1), "abcxy12z");
    undo();
    EXPECT_EQ(pr.line(1), "abcxy1z");
    undo();
    EXPECT_EQ(pr.line(1), "abcxyz");
    undo();
    EXPECT_EQ(pr.line(1), "abc");
    EXPECT_EQ(pr.k_x(), 3);
    redo();
    EXPECT_EQ(pr.line(1), "abcxyz");
    EXPECT_EQ(pr.k_x(), 6);
}

TEST_F(Undo_test, WordErasesInARunAreOneStep)
{
    // Three Ctrl+Backspace are one step, as typing is; a move ends the
    // run, and Ctrl+Delete runs the same way.
    load("one two three four five\r\n");
    pr.place(1, 18);
    for (int i = 0; i < 3; ++i) key(sc_backspace, 0, 1, 0);
    EXPECT_EQ(pr.line(1), "one  five");
    key(sc_left);
    key(sc_backspace, 0, 1, 0);
    EXPECT_EQ(pr.line(1), "  five");
    undo();
    EXPECT_EQ(pr.line(1), "one  five");
    undo();
    EXPECT_EQ(pr.line(1), "one two three four five");
    EXPECT_EQ(pr.k_x(), 18);
    pr.place(1, 0);
    key(sc_delete, 0, 1, 0);
    key(sc_delete, 0, 1, 0);
    EXPECT_EQ(pr.line(1), "three four five");
    undo();
    EXPECT_EQ(pr.line(1), "one two three four five");
    redo();
    EXPECT_EQ(pr.line(1), "three four five");
}

TEST_F(Undo_test, CapsLockNeitherStopsUndoNorMakesItRedo)
{
    load("abc\r\n");
    pr.place(1, 0);
    type("q");
    // Caps Lock on: the Shift flag is set, the Shift key is not held.
    key(sc_z, 1, 1, 0);
    EXPECT_EQ(pr.line(1), "abc");
    // Caps Lock on and Shift held: the flag is clear, the key is down.
    tw.flg_shift_key = 1;
    key(sc_z, 0, 1, 0);
    EXPECT_EQ(pr.line(1), "qabc");
}

TEST_F(Undo_test, NameFieldMarksUnsavedChangesWithoutTouchingTheName)
{
    load("abc\r\n");
    EXPECT_EQ(pr.name_shown(), "t.txt");
    pr.place(1, 0);
    type("x");
    EXPECT_EQ(pr.name_shown(), "*t.txt");
    EXPECT_EQ(pr.name(), "t.txt");
    key(sc_f2);
    EXPECT_EQ(pr.name_shown(), "t.txt");
    EXPECT_EQ(read_file("t.txt"), "xabc\r\n");
    key(sc_enter);
    EXPECT_EQ(pr.name_shown(), "*t.txt");
    undo();
    EXPECT_EQ(pr.name_shown(), "t.txt");  // back at the saved text
    undo();
    EXPECT_EQ(pr.name_shown(), "*t.txt");
    // A load starts a new history.
    load("new\r\n", "n.txt");
    EXPECT_EQ(pr.name_shown(), "n.txt");
    undo();
    EXPECT_EQ(pr.lines(), std::vector<std::string>{"new"});
    // So does a new file (a name not on disk).
    type("y");
    tw.in_command(61, const_cast<char *>("absent.txt"), 0, 0, 0, 0, 0);
    undo();
    EXPECT_EQ(pr.all_s(), 0u);
    EXPECT_FALSE(tw.changed());
}

TEST_F(Undo_test, WholeTextConversionUndoesByteForByteWithoutACopy)
{
    std::string all;
    for (int v = 1; v < 256; ++v)
        if (v != 10 && v != 13) all += char(v);
    load(all + "\r\n" + all + "\r\n");
    for (q_ui8 page : {1, 2, 3, 0, 2}) {
        key(q_ui8(q_ui8(sc_1) + page), 0, 1, 0);
        EXPECT_EQ(tw.flg_code, page);
    }
    // The tables merge a few characters (box drawing into one sign): only
    // those are kept, never the lines.
    EXPECT_LT(pr.history().bytes(), 5 * 2000u) << "a conversion kept lines";
    for (int i = 0; i < 5; ++i) undo();
    EXPECT_EQ(tw.flg_code, 0);
    key(sc_f2);
    EXPECT_EQ(read_file("t.txt"), all + "\r\n" + all + "\r\n");
}

TEST_F(Undo_test, AChangeMadeOutOfViewIsBroughtIntoView)
{
    std::string t;
    for (int i = 1; i <= 100; ++i) t += "line" + std::to_string(i) + "\r\n";
    load(t);
    pr.place(5, 2);
    key(sc_f7);
    pr.place(6, 2);
    key(sc_f7);
    pr.place(90, 2);
    key(sc_f10, 0, 1, 0);  // the block goes; the view stays at line 90
    EXPECT_EQ(pr.line(5), "line7");
    undo();
    EXPECT_EQ(pr.line(5), "line5");
    EXPECT_EQ(pr.n_est() + q_ui32(pr.k_y()), 5u);  // the cursor on the restored lines
    EXPECT_EQ(pr.k_x(), 2);
    EXPECT_EQ(pr.flg_blk(), 2);
    pr.expect_consistent();
}

// A block deleted from a view just above it, its first line from the view's
// last row to a few lines below: after the undo that line is in view.
TEST_F(Undo_test, AChangeJustBelowTheViewIsBroughtIntoView)
{
    std::string t;
    for (int i = 1; i <= 100; ++i) t += "line" + std::to_string(i) + "\r\n";
    for (int below = -1; below <= 2; ++below) {
        load(t);
        pr.place(60, 0);
        key(sc_f7);
        pr.place(61, 0);
        key(sc_f7);
        const q_ui32 first = pr.blk_s1();
        // The view's top line such that the block's first line is `below`
        // lines under the view's last row.
        const q_ui32 top = first + 1 - q_ui32(pr.n_st()) + q_ui32(below);
        pr.place(top + q_ui32(pr.n_st() / 2), 0);
        pr.place(top + q_ui32(pr.n_st() / 2) + (top - pr.n_est()), 0);
        ASSERT_EQ(pr.n_est(), top);
        key(sc_f10, 0, 1, 0);
        undo();
        EXPECT_GE(first, pr.n_est()) << below;
        EXPECT_LT(first, pr.n_est() + q_ui32(pr.n_st()))
            << "the restored line " << first << " is out of view, " << below << " lines below its last row";
        pr.expect_consistent();
    }
}

// A change undone after the window got smaller: the cursor stays inside the
// smaller text area, on the line and column it was on; from the first row
// and column past the smaller area's end and further. The change (the whole
// text converted to another page by Ctrl+2) is in view wherever the view
// is, so nothing else moves the view.
TEST_F(Undo_test, UndoAfterTheWindowShrankKeepsTheCursorInside)
{
    std::string t;  // "строка" in code page 866, and a tail to scroll
    for (int i = 1; i <= 60; ++i)
        t += "\xe1\xe2\xe0\xae\xaa\xa0 " + std::to_string(i) + " of a text wide enough\r\n";
    tw.set_size(2, 31, 200, 200);  // a few rows and columns
    const int rows = pr.n_st(), cols = pr.n_c();
    for (int past = 0; past <= 2; ++past) {
        tw.set_size(2, 31, 637, 463);
        load(t);
        pr.place(q_ui32(rows + past), q_ui16(cols + past));
        ASSERT_EQ(pr.n_est(), 0u);
        ASSERT_EQ(pr.k_y(), rows + past);
        ASSERT_EQ(pr.k_x(), cols + past);
        key(sc_2, 0, 1, 0);
        tw.set_size(2, 31, 200, 200);
        undo();
        EXPECT_EQ(pr.n_est() + q_ui32(pr.k_y()), q_ui32(rows + past)) << past;
        EXPECT_EQ(pr.n_left() + pr.k_x(), cols + past) << past;
        pr.expect_consistent();  // the cursor's row inside the area
        EXPECT_LT(pr.k_x(), pr.n_c()) << past;
    }
}

// Ctrl+5 changes no character but what a save writes: it is a change of
// its own, marked, undone and saved as such.
TEST_F(Undo_test, SwitchingTheFileFormIsAChangeThatUndoes)
{
    load("\x80\xa0\r\n");  // two Cyrillic letters of code page 866
    key(sc_5, 0, 1, 0);
    EXPECT_EQ(pr.name_shown(), "*t.txt  UTF-8");
    undo();
    EXPECT_EQ(pr.name_shown(), "t.txt");
    key(sc_f2);
    EXPECT_EQ(read_file("t.txt"), "\x80\xa0\r\n");
    redo();
    EXPECT_EQ(pr.name_shown(), "*t.txt  UTF-8");
    key(sc_f2);
    EXPECT_EQ(read_file("t.txt"), "\xd0\x90\xd0\xb0\r\n");
}

}  // namespace

namespace {
T_win::Find_request request(const char *p)
{
    return {reinterpret_cast<const q_ui8 *>(p), q_ui16(std::strlen(p)), true};
}
const q_ui8 *bytes(const char *s) { return reinterpret_cast<const q_ui8 *>(s); }

// The two sequences reported: a page guessed (Ctrl+0) between steps that
// switch the form (Ctrl+5) gave the bytes of another page on undo or redo.
TEST_F(Undo_test, UndoAllGivesTheLoadedBytesAndRedoAllTheLastAcrossPagesAndForms)
{
    struct Case {
        const char *what;
        std::string file;
        std::function<void()> keys;
    };
    const Case cases[] = {
        {"UTF-8, column block: Ctrl+5, Ctrl+2 on the block, Ctrl+0",
         utf8_of_866("\xe0\xa0\xa7 \xa4\xa2\xa0\n\xe2\xe0\xa8\n"),
         [this] {
             pr.mark(1, 2, true, 0, 2);
             key(sc_5, 0, 1, 0);
             key(sc_2, 0, 1, 0);
             key(sc_0, 0, 1, 0);
         }},
        {"8-bit: Ctrl+4, two Alt+F3 of itself, Ctrl+0, Ctrl+5", "\x8f\xe0\xa8\xa2\xa5\xe2 \xac\xa8\xe0\r\n",
         [this] {
             key(sc_4, 0, 1, 0);
             for (int i = 0; i < 2; ++i) {
                 hs.fake.dialog_answers.push_back("t.txt");
                 key(sc_f3, 0, 0, 1);
             }
             key(sc_0, 0, 1, 0);
             key(sc_5, 0, 1, 0);
         }},
    };
    for (const Case &c : cases) {
        load(c.file);
        const std::string loaded = pr.written();
        c.keys();
        const std::string last = pr.written();
        ASSERT_NE(last, loaded) << c.what;
        for (int i = 0; i < 40; ++i) undo();
        EXPECT_EQ(pr.written(), loaded) << c.what;
        for (int i = 0; i < 40; ++i) redo();
        EXPECT_EQ(pr.written(), last) << c.what;
    }
}

TEST_F(Undo_test, AReplaceAllOfEveryCharacterOfALineKeepsOneCopyOfIt)
{
    const std::string line(20000, 'a');
    load(line + "\r\n");
    ASSERT_EQ(tw.replace_first(request("a")), T_win::Find_result::found);
    tw.replace_rest(bytes("b"), 1);
    EXPECT_EQ(tw.replaced(), 20000u);
    const std::string replaced = std::string(20000, 'b') + "\r\n";
    EXPECT_EQ(pr.written(), replaced);
    // The line is held as two pieces, a node and two bytes a character
    // each: one copy of them, not one a match.
    EXPECT_LT(pr.history().bytes(), 2 * (2 * sizeof(Q_str) + 2 * line.size()));
    undo();
    EXPECT_EQ(pr.written(), line + "\r\n");
    redo();
    EXPECT_EQ(pr.written(), replaced);
}

TEST_F(Undo_test, AFindEndsTheTypingRun)
{
    load("abc abc\r\n");
    pr.place(1, 0);
    type("x");
    EXPECT_EQ(tw.find(request("abc"), false), T_win::Find_result::found);
    type("y");
    EXPECT_EQ(pr.history().undo_steps(), 2u);
    undo();
    EXPECT_EQ(pr.line(1).find('y'), std::string::npos);
    EXPECT_EQ(pr.line(1).find('x'), 0u);
}

// In a UTF-8 text no page holds, a letter is stored as its UTF-8 bytes:
// the run went on inside the replacement it had just put in.
TEST_F(Undo_test, AReplaceInATextKeptAsUtf8BytesNeverMatchesItsOwnReplacement)
{
    const std::string f = "\xd1\x84", fifi = "\xd1\x84\xd0\xb8\xd1\x84\xd0\xb8";  // ф, фифи
    const std::string file = "\xe4\xb8\xad" + f + " " + f + "\n" + f + "\n";
    load(file);
    pr.place(2, 0);
    type("z");
    ASSERT_EQ(tw.replace_first(request("\xe4")), T_win::Find_result::found);  // ф in the display code
    tw.replace_rest(bytes("\xe4\xa8\xe4\xa8"), 4);
    EXPECT_EQ(tw.replaced(), 3u);
    EXPECT_EQ(pr.written(), "\xe4\xb8\xad" + fifi + " " + fifi + "\nz" + fifi + "\n");
    undo();
    EXPECT_EQ(pr.written(), "\xe4\xb8\xad" + f + " " + f + "\nz" + f + "\n");
    undo();
    EXPECT_EQ(pr.written(), file);
}
}  // namespace

namespace {
// A change larger than the whole bound is asked about first.
TEST_F(Undo_test, AChangeTooLargeForAnyHistoryIsAskedAboutFirst)
{
    load("abcdef\r\nabcdef\r\nabcdef\r\n");
    tw.undo_bounds(1000, 3 * sizeof(Q_str));
    pr.place(1, 0);
    type("x");
    pr.mark(1, 3, true, 1, 2);
    hs.fake.answers = {1};  // N: nothing happens, the typing stays undoable
    key(sc_f10, 0, 1, 0);
    ASSERT_EQ(hs.fake.asked.size(), 1u);
    EXPECT_EQ(hs.fake.asked[0], "This change cannot be undone: do it anyway? Y/N");
    EXPECT_EQ(pr.written(), "xabcdef\r\nabcdef\r\nabcdef\r\n");
    EXPECT_EQ(pr.history().undo_steps(), 1u);
    hs.fake.answers = {0};  // Y: done, without history
    key(sc_f10, 0, 1, 0);
    EXPECT_EQ(pr.written(), "xcdef\r\nadef\r\nadef\r\n");
    EXPECT_EQ(pr.history().undo_steps(), 0u);
    EXPECT_TRUE(tw.changed());
}
}  // namespace
