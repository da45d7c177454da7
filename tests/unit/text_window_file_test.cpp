// File, clipboard, code-page and exit keys, and the commands of the text window.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>
#include "editor/line_block.h"
#include "graphics/print_sink.h"
#include "platform/memory.h"
#include "platform/message_line.h"
#include "tests/unit/text_window_probe.h"
#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

using Lines = std::vector<std::string>;
const std::string nl = native_line_end;  // a new text's line end

TEST_F(Text_window_test, QuickSaveThenQuickLoad)
{
    write_file("a.a", "from a\r\n");
    load("one\r\ntwo");
    key(sc_f2, 0, 1);
    EXPECT_EQ(read_file("b.b"), "one\r\ntwo") << "the file's line ends, none after the last line";
    EXPECT_EQ(pr.name(), "b.b");
    key(sc_f3, 0, 1);
    EXPECT_EQ(pr.lines(), Lines{"from a"});
    EXPECT_EQ(pr.name(), "a.a");
    key(sc_f2);  // plain F2 saves under the current name
    EXPECT_EQ(read_file("a.a"), "from a\r\n");
}

TEST_F(Text_window_test, AFileThatCannotBeOpenedKeepsTextNameAndView)
{
    load("keep me\r\nline 2\r\nline 3\r\n");
    pr.place(2, 3);
    hs.fake.dialog_answers.push_back("missing.txt");
    key(sc_f3);
    key(sc_f3, 0, 1);  // no "a.a" here either
    std::filesystem::create_directory("adir");
    hs.fake.dialog_answers.push_back("adir");  // opens as a file on some systems
    key(sc_f3);
    ASSERT_EQ(hs.fake.boxes.size(), 3u);
    for (const Fake_host::Box &b : hs.fake.boxes) {
        EXPECT_NE(b.text.find("Can't open"), std::string::npos);
        EXPECT_EQ(b.caption, "Warning");
    }
    EXPECT_NE(hs.fake.boxes[0].text.find("missing.txt"), std::string::npos);
    EXPECT_EQ(pr.lines(), (Lines{"keep me", "line 2", "line 3"}));
    EXPECT_EQ(pr.name(), "t.txt");
    EXPECT_EQ(pr.k_y(), 2);
    EXPECT_EQ(pr.k_x(), 3);
    // An empty file is no failure: it loads as an empty text.
    write_file("empty.txt", "");
    tw.in_command(61, const_cast<char *>("empty.txt"), 0, 0, 0, 0, 0);
    EXPECT_EQ(pr.all_s(), 0u);
    EXPECT_EQ(pr.name(), "empty.txt");
    pr.expect_consistent();
}

TEST_F(Text_window_test, ANameGivenAtStartThatIsNotOnDiskIsANewFile)
{
    tw.in_command(61, const_cast<char *>("new.txt"), 0, 0, 0, 0, 0);
    EXPECT_TRUE(hs.fake.boxes.empty()) << "no warning for a new file";
    EXPECT_STREQ(tw.take_note(), "New file");
    EXPECT_EQ(pr.name(), "new.txt");
    type("x");
    key(sc_f2);
    EXPECT_EQ(read_file("new.txt"), "x" + nl);
    // A name that is there but cannot be read keeps the warning and no name.
    T_win other;
    other.set_size(2, 31, 637, 463);
    std::filesystem::create_directory("adir");
    other.in_command(61, const_cast<char *>("adir"), 0, 0, 0, 0, 0);
    ASSERT_EQ(hs.fake.boxes.size(), 1u);
    EXPECT_NE(hs.fake.boxes[0].text.find("Can't open"), std::string::npos);
    EXPECT_EQ(other.take_note(), nullptr);
    EXPECT_EQ(T_win_probe(other).name(), "Noname");
}

TEST_F(Text_window_test, AnUnnamedTextAsksForANameAndAutoSavesBesideAForeignNoname)
{
    type("x");
    // F2 asks as Shift+F2 does; a cancel writes nothing.
    key(sc_f2);
    ASSERT_EQ(hs.fake.dialogs_offered, std::vector<std::string>{"Noname"});
    EXPECT_FALSE(std::filesystem::exists("Noname"));
    // The auto-save writes "Noname", once, as long as this run owns it...
    tw.auto_save();
    EXPECT_EQ(read_file("Noname"), "x" + nl);
    type("y");
    tw.auto_save();
    EXPECT_EQ(read_file("Noname"), "xy" + nl);
    EXPECT_EQ(pr.name(), "Noname");
    // ... but never one it did not write: the next free Noname.N instead.
    T_win other;
    other.set_size(2, 31, 637, 463);
    write_file("Noname.1", "not ours either");
    other.in_chr(sc_a, 'q');
    other.auto_save();
    other.in_chr(sc_a, 'r');
    other.auto_save();
    EXPECT_EQ(read_file("Noname"), "xy" + nl);
    EXPECT_EQ(read_file("Noname.1"), "not ours either");
    EXPECT_EQ(read_file("Noname.2"), "qr" + nl);
    EXPECT_EQ(T_win_probe(other).name(), "Noname.2");
    // Given a name, F2 saves under it without asking again.
    hs.fake.dialog_answers.push_back("named.txt");
    key(sc_f2);
    key(sc_f2);
    EXPECT_EQ(hs.fake.dialogs_offered.size(), 2u);
    EXPECT_EQ(read_file("named.txt"), "xy" + nl);
}

TEST_F(Text_window_test, UnsavedChangesAreKeptUnlessSavedOrDiscarded)
{
    using A = Unsaved_answer;
    load("one\r\n");
    EXPECT_TRUE(tw.may_drop_text());
    EXPECT_TRUE(hs.fake.unsaved_asked.empty()) << "no question without changes";
    pr.place(1, 0);
    type("x");
    // F3 answered Cancel: no dialog, the text and its name stay.
    hs.fake.unsaved_answers = {A::cancel};
    key(sc_f3);
    EXPECT_TRUE(hs.fake.dialogs_offered.empty());
    EXPECT_EQ(pr.lines(), Lines{"xone"});
    EXPECT_EQ(hs.fake.unsaved_asked, std::vector<std::string>{"t.txt"});
    // Alt+F3 inserts, with Shift (Caps Lock) too: nothing is lost, nothing asked.
    write_file("ins.txt", "ins\r\n");
    for (q_ui8 shift : {0, 1}) {
        hs.fake.dialog_answers.push_back("ins.txt");
        key(sc_f3, shift, 0, 1);
    }
    EXPECT_EQ(hs.fake.unsaved_asked.size(), 1u);
    EXPECT_EQ(pr.lines(), (Lines{"xone", "ins", "ins"}));
    hs.fake.dialogs_offered.clear();
    // A save that fails keeps the text: the file's folder is gone.
    tw.in_command(61, const_cast<char *>("gone/new.txt"), 0, 0, 0, 0, 0);  // discards (the fake's default)
    type("y");
    hs.fake.unsaved_answers = {A::save};
    EXPECT_FALSE(tw.may_drop_text());
    ASSERT_FALSE(hs.fake.boxes.empty());
    EXPECT_NE(hs.fake.boxes.back().text.find("Can't"), std::string::npos);
    hs.fake.unsaved_answers = {A::save};
    std::filesystem::create_directory("gone");
    EXPECT_TRUE(tw.may_drop_text());
    EXPECT_EQ(read_file("gone/new.txt"), "y" + nl);
    EXPECT_TRUE(tw.may_drop_text()) << "saved: nothing left to ask";
    // An unnamed text's Save asks for a name; cancelling that keeps the text.
    T_win other;
    other.set_size(2, 31, 637, 463);
    other.in_chr(sc_a, 'z');
    hs.fake.unsaved_answers = {A::save, A::discard};
    EXPECT_FALSE(other.may_drop_text());
    EXPECT_TRUE(other.may_drop_text());
}

TEST_F(Text_window_test, TheRescueGoesBesideTheFileNeverOverOrThroughAnything)
{
    tw.rescue();
    EXPECT_TRUE(std::filesystem::is_empty(".")) << "nothing to rescue without changes";
    type("u");
    tw.rescue();
    EXPECT_EQ(read_file("Noname.save"), "u" + nl) << "an unnamed text";
    load("one\r\n", "t.txt");
    pr.place(1, 0);
    type("x");
#ifdef _WIN32
    // No links to follow there: a file in the way is kept.
    write_file("t.txt.save", "keep");
    tw.rescue();
    EXPECT_EQ(read_file("t.txt.save"), "keep");
#else
    // "t.txt.save" is a link to a file that is not there: it is not
    // followed, and "t.txt.save.1" takes the text.
    std::filesystem::create_symlink("target", "t.txt.save");
    tw.rescue();
    EXPECT_FALSE(std::filesystem::exists("target"));
#endif
    EXPECT_EQ(read_file("t.txt.save.1"), "xone\r\n");
    tw.rescue();
    EXPECT_EQ(read_file("t.txt.save.2"), "xone\r\n");
    EXPECT_EQ(read_file("t.txt"), "one\r\n");
}

// A text many times the emergency save's buffer is written whole.
TEST_F(Text_window_test, TheRescueOfALargeTextIsWhole)
{
    std::string big;
    for (int i = 0; i < 20000; ++i) big += "line " + std::to_string(i) + " of a text larger than a buffer\r\n";
    load(big, "big.txt");
    pr.place(1, 0);
    type("x");
    tw.rescue();
    const std::string saved = read_file("big.txt.save");
    EXPECT_TRUE(saved == "x" + big) << saved.size() << " bytes of " << big.size() + 1;
}

TEST_F(Text_window_test, ALoadCutShortByMemoryKeepsTextAndName)
{
    load("keep me\r\n");
    std::string big;
    for (int i = 0; i < 1000000; ++i) big += "line " + std::to_string(i) + "\r\n";
    write_file("big.txt", big);
    hs.fake.dialog_answers.push_back("big.txt");
    q_fail_allocation(7);  // a line block some way in: the file spans many blocks at any pointer size
    key(sc_f3);
    q_fail_allocation(-1);
    ASSERT_EQ(hs.fake.boxes.size(), 1u);
    EXPECT_NE(hs.fake.boxes[0].text.find("q_ui16 Q_str::load(q_pchr fname)\\No memory for string 4 from file\\"),
              std::string::npos);
    EXPECT_EQ(pr.lines(), Lines{"keep me"});
    EXPECT_EQ(pr.name(), "t.txt");
    // A save now cannot cut the file down to the part that was read.
    key(sc_f2);
    EXPECT_EQ(read_file("big.txt"), big);
    EXPECT_EQ(read_file("t.txt"), "keep me\r\n");
    pr.expect_consistent();
}

TEST_F(Text_window_test, LoadAndSaveThroughTheDialogs)
{
    write_file("in.txt", "x\ry\n");
    hs.fake.dialog_answers.push_back("in.txt");
    key(sc_f3);
    EXPECT_EQ(pr.lines(), (Lines{"x", "y"}));
    EXPECT_EQ(pr.name(), "./in.txt");
    hs.fake.dialog_answers.push_back("out.txt");
    key(sc_f2, 1);
    EXPECT_EQ(read_file("out.txt"), "x\ny\n") << "mixed: the first kind of those used most";
    EXPECT_EQ(pr.name(), "./out.txt");
    // Cancelled dialogs change nothing.
    key(sc_f2, 1);
    key(sc_f3);
    EXPECT_EQ(pr.name(), "./out.txt");
}

TEST_F(Text_window_test, AltF3InsertsAFileAndAltF2SavesTheBlock)
{
    write_file("more.txt", "m1\r\nm2\r\n");
    load("a\r\nb\r\n");
    pr.place(2, 0);
    key(sc_down);  // the bottom sentinel
    hs.fake.dialog_answers.push_back("more.txt");
    key(sc_f3, 0, 0, 1);
    EXPECT_EQ(pr.lines(), (Lines{"a", "b", "m1", "m2"}));
    EXPECT_EQ(pr.name(), "t.txt");
    pr.place(2, 0);
    key(sc_f7);
    key(sc_down);
    key(sc_f7);
    hs.fake.dialog_answers.push_back("blk.txt");
    key(sc_f2, 0, 0, 1);
    EXPECT_EQ(read_file("blk.txt"), "b\r\nm1\r\n");
    EXPECT_EQ(pr.name(), "t.txt");
}

TEST_F(Text_window_test, DumpsChangeNothing)
{
    load("a\r\n");
    key(sc_f2, 1, 1, 1);
    EXPECT_TRUE(std::filesystem::exists("1.dmp"));
    EXPECT_TRUE(std::filesystem::exists("2.dmp"));
    EXPECT_NE(read_file("1.dmp").find("'a'"), std::string::npos);
    EXPECT_EQ(pr.lines(), Lines{"a"});
}

TEST_F(Text_window_test, AltQEndsOnlyAfterASuccessfulSave)
{
    load("work\r\n", "t.txt");
    std::filesystem::remove("t.txt");
    std::filesystem::create_directory("t.txt");  // the name can no longer be written
    key(sc_q, 0, 0, 1);
    EXPECT_FALSE(hs.fake.quit);
    EXPECT_EQ(hs.fake.boxes.size(), 1u);
    EXPECT_EQ(pr.lines(), Lines{"work"});
    std::filesystem::remove("t.txt");
    key(sc_q, 0, 0, 1);
    EXPECT_TRUE(hs.fake.quit);
    EXPECT_EQ(read_file("t.txt"), "work\r\n");
    hs.fake.quit = false;
    key(sc_z, 0, 0, 1);  // Alt+Z: without saving
    EXPECT_TRUE(hs.fake.quit);
}

TEST(Text_window_memory, WithoutANameBufferFilesUseNoname)
{
    Scratch_dir dir(true);
    Fake_host_scope hs;
    screen_fb().resize(640, 480);
    // Fail each allocation of the construction in turn until the name's is hit.
    for (int n = 0; n < 16; ++n) {
        q_fail_allocation(n);
        T_win tw;
        q_fail_allocation(-1);
        T_win_probe pr(tw);
        if (pr.name() != "(null)") continue;
        EXPECT_NE(hs.fake.boxes.back().text.find("No memory for file patch"), std::string::npos);
        tw.set_size(2, 31, 637, 463);
        tw.refresh();
        tw.in_upr_chr(sc_enter, 0, 0, 0);
        tw.in_chr(sc_a, 'q');
        tw.auto_save();
        EXPECT_EQ(std::ifstream("Noname").get(), 'q');
        hs.fake.dialog_answers.push_back("chosen.txt");
        tw.in_upr_chr(sc_f2, 1, 0, 0);
        EXPECT_TRUE(std::filesystem::exists("chosen.txt"));
        tw.in_upr_chr(sc_f2, 0, 1, 0);  // Ctrl+F2 still writes "b.b"
        EXPECT_TRUE(std::filesystem::exists("b.b"));
        tw.in_upr_chr(sc_f3, 0, 1, 0);  // Ctrl+F3 with no name to keep
        tw.in_command(61, const_cast<char *>("chosen.txt"), 0, 0, 0, 0, 0);
        EXPECT_EQ(pr.lines(), std::vector<std::string>{"q"});
        EXPECT_EQ(pr.name(), "(null)");
        return;
    }
    FAIL() << "the name buffer's allocation was never reached";
}

TEST_F(Text_window_test, CopyAColumnBlockToTheClipboard)
{
    load("0123456\r\n01\r\n");
    pr.place(1, 3);
    key(sc_f7, 1);
    key(sc_down);
    key(sc_right);
    key(sc_right);
    key(sc_f7);
    key(sc_f11);
    // The system's own line ends, whatever the file has.
    EXPECT_EQ(*hs.fake.clipboard, "345" + nl + "   " + nl);
    key(sc_f9, 0, 1);  // Ctrl+F9 unmarks: the whole text is copied
    key(sc_c, 0, 1);   // Ctrl+C
    EXPECT_EQ(*hs.fake.clipboard, "0123456" + nl + "01" + nl);
}

TEST_F(Text_window_test, CopyJoinsThePiecesOfALongLine)
{
    const std::string text = "a" + nl + std::string(40000, 'w') + nl + "end" + nl;
    load(text);
    ASSERT_EQ(pr.all_s(), 5u);
    key(sc_f11);
    EXPECT_EQ(*hs.fake.clipboard, text);
    // A block that ends inside the long line still ends with a line end.
    pr.mark(1, 3);
    key(sc_f11);
    EXPECT_EQ(*hs.fake.clipboard, "a" + nl + std::string(30000, 'w') + nl);
}

TEST_F(Text_window_test, ACopyTooLargeForTheClipboardIsRefused)
{
    // (65535 + 2) x 65540 + 7 bytes: past 4 GB, and 327 691 in 32 bits.
    load(std::string(65540, '\n'));
    ASSERT_EQ(pr.all_s(), 65540u);
    hs.fake.clipboard = "before";
    pr.mark(1, 65540, true, 0, 65534);
    key(sc_f11);
    ASSERT_EQ(hs.fake.boxes.size(), 1u);
    EXPECT_EQ(
        hs.fake.boxes[0].text,
        "bool T_win::copy_to_clipboard(void)\\Too large for the clipboard (2 GB at most)\\\\\\\\ Point=0 Str=0");
    EXPECT_EQ(*hs.fake.clipboard, "before");
    // Below the limit the same block copies.
    pr.mark(1, 3, true, 0, 65534);
    key(sc_f11);
    EXPECT_EQ(*hs.fake.clipboard,
              std::string(3 * 65535, ' ').replace(65535, 0, nl).replace(65535 * 2 + nl.size(), 0, nl) + nl);
    EXPECT_EQ(hs.fake.boxes.size(), 1u);
}

TEST_F(Text_window_test, PasteCutsLinesAndMovesABlockBelow)
{
    load("top\r\nb1\r\nb2\r\n");
    pr.place(2, 0);
    key(sc_f7);
    key(sc_down);
    key(sc_f7);
    hs.fake.clipboard = "x\r\n\r\ny";
    pr.place(1, 0);
    key(sc_f12);
    EXPECT_EQ(pr.lines(), (Lines{"top", "x", "", "y", "b1", "b2"}));
    EXPECT_EQ(pr.k_y(), 1);
    EXPECT_EQ(pr.blk_s1(), 5u);
    EXPECT_EQ(pr.blk_s2(), 6u);
    // Line ends of every kind; a final line end makes no empty line.
    hs.fake.clipboard = "p\rq\n\rr\r\n";
    pr.place(5, 0);   // inside the block: it is unmarked
    key(sc_v, 0, 1);  // Ctrl+V
    EXPECT_EQ(pr.lines(), (Lines{"top", "x", "", "y", "b1", "p", "q", "r", "b2"}));
    EXPECT_EQ(pr.flg_blk(), 0);
    hs.fake.clipboard = std::nullopt;  // no text: nothing happens
    key(sc_f12);
    EXPECT_EQ(pr.all_s(), 9u);
    pr.expect_consistent();
    // On the bottom sentinel in the first row: the lines go above it and
    // the cursor stays on the sentinel.
    for (int i = 0; i < 40; ++i) key(sc_down);
    for (int i = 0; i < 21; ++i) key(sc_up);
    ASSERT_EQ(pr.n_est(), 10u);
    hs.fake.clipboard = "s\r\nt";
    key(sc_f12);
    EXPECT_EQ(pr.n_est(), 12u);
    EXPECT_EQ(pr.line(11), "t");
    pr.expect_consistent();
}

TEST_F(Text_window_test, APastedLongLineIsStoredAsPieces)
{
    load("a\r\n");
    std::string longline(40000, 'w');
    hs.fake.clipboard = longline + "\r\nend";
    pr.place(1, 0);
    key(sc_f12);
    ASSERT_EQ(pr.all_s(), 5u);
    EXPECT_EQ(pr.line(2).size(), 15000u);
    EXPECT_EQ(pr.line(4).size(), 10000u);
    EXPECT_EQ(pr.flg_end(2), 0);
    EXPECT_EQ(pr.flg_end(3), 0);
    EXPECT_EQ(pr.flg_end(4), 1);
    key(sc_f2);
    EXPECT_EQ(read_file("t.txt"), "a\r\n" + longline + "\r\nend\r\n");
}

TEST_F(Text_window_test, APasteShortOfMemoryKeepsTheLinesMadeAndTheyEditAsAnyLine)
{
    load("a\r\nz\r\n");
    std::string clip;
    // Three blocks' worth of lines in every build (a 32-bit node is smaller).
    const q_ui32 count = 3 * Line_block::bytes / Line_block::line_bytes(10);
    for (q_ui32 i = 0; i < count; ++i) clip += "line " + std::to_string(i) + "\r\n";
    hs.fake.clipboard = clip;
    pr.place(1, 0);
    q_fail_allocation(1);  // the second block of lines
    key(sc_f12);
    q_fail_allocation(-1);
    ASSERT_EQ(hs.fake.boxes.size(), 1u);
    EXPECT_NE(hs.fake.boxes[0].text.find("No memory for string 5"), std::string::npos);
    const q_ui32 made = pr.all_s() - 2;
    ASSERT_GT(made, 100u);
    ASSERT_LT(made, count);
    EXPECT_EQ(pr.line(1 + made), "line " + std::to_string(made - 1));
    EXPECT_EQ(pr.line(2 + made), "z");
    pr.expect_consistent();
    // A pasted line grows out of its compact form like a loaded one.
    pr.place(2, 4);
    for (char c : std::string(200, 'x')) tw.in_chr(sc_x, q_ui8(c));
    EXPECT_EQ(pr.line(2), "line" + std::string(200, 'x') + " 0");
    EXPECT_EQ(pr.line(3), "line 1");
}

TEST_F(Text_window_test, ClipboardCarriesCyrillicAsUnicode)
{
    // "Привет" in CP866 and in Windows-1251.
    const std::string cp866 = "\x8F\xE0\xA8\xA2\xA5\xE2";
    load(cp866 + "\r\n");
    key(sc_f11);
    EXPECT_EQ(*hs.fake.clipboard, "Привет" + nl);
    tw.flg_code = 1;
    hs.fake.clipboard = "Пока €\r\n";
    pr.place(1, 0);
    key(sc_f12);
    EXPECT_EQ(pr.line(2), "\xCF\xEE\xEA\xE0 \x88");
    tw.flg_code = 2;  // KOI8-R has no euro sign
    key(sc_f12);
    EXPECT_EQ(pr.line(2), "\xF0\xCF\xCB\xC1 ?");
}

TEST_F(Text_window_test, CopyAndPasteKeepEveryByteOfEachCodePage)
{
    std::string all;
    for (int c = 1; c < 256; ++c)
        if (c != 10 && c != 13) all += char(c);
    for (q_ui8 page = 0; page < 4; ++page) {
        load(all + "\r\n", "all" + std::to_string(page));
        tw.flg_code = page;
        key(sc_f11);
        pr.place(1, 0);
        key(sc_f12);
        EXPECT_EQ(pr.line(2), all) << "page " << int(page);
    }
}

TEST_F(Text_window_test, ConvertingTheWholeTextOrABlock)
{
    const std::string win1251 = "\xCF\xF0\xE8\xE2\xE5\xF2", koi8 = "\xF0\xD2\xC9\xD7\xC5\xD4";
    load(win1251 + "\r\n" + win1251 + "\r\n");
    tw.flg_code = 1;
    key(sc_3, 0, 1);  // Ctrl+3
    EXPECT_EQ(pr.lines(), (Lines{koi8, koi8}));
    EXPECT_EQ(tw.flg_code, 2);
    // A block is re-encoded alone; the text keeps its page.
    pr.place(2, 0);
    key(sc_f7, 1);
    key(sc_right);
    key(sc_f7);
    key(sc_1, 0, 1);  // Ctrl+1 of the first two columns
    EXPECT_EQ(pr.line(2), "\x8F\xE0" + koi8.substr(2));
    EXPECT_EQ(pr.line(1), koi8);
    EXPECT_EQ(tw.flg_code, 2);
}

TEST_F(Text_window_test, GoToLine)
{
    std::string text;
    for (int i = 1; i <= 150; ++i) text += "l" + std::to_string(i) + "\r\n";
    load(text);
    struct Case {
        q_ui32 n;
        q_ui32 n_est;
        int k_y;
    } cases[] = {{5, 0, 5}, {100, 89, 11}, {1000, 139, 11}, {0, 0, 0}};
    for (const Case &c : cases) {
        pr.place(1, 7);
        tw.in_command(241, nullptr, c.n, 0, 0, 0, 0);
        EXPECT_EQ(pr.n_est(), c.n_est) << c.n;
        EXPECT_EQ(pr.k_y(), c.k_y) << c.n;
        EXPECT_EQ(pr.k_x() + pr.n_left(), 0);
        pr.expect_consistent();
    }
}

// What a print job received; the job itself belongs to the graphics layer,
// which deletes it on closing.
struct Page_record {
    int pages = 1, lines = 0;
    q_si32 max_x = 0, max_y = 0;
    bool closed = false;
};

struct Page_counter : Print_sink {
    Page_record &r;
    explicit Page_counter(Page_record &rec) : r(rec) {}
    q_ui16 dpi() const override { return 300; }
    q_ui32 page_width() const override { return 30000; }
    q_ui32 page_height() const override { return 30000; }
    void line(q_si32 x1, q_si32 y1, q_si32 x2, q_si32 y2) override
    {
        ++r.lines;
        r.max_x = std::max({r.max_x, x1, x2});
        r.max_y = std::max({r.max_y, y1, y2});
    }
    void pixel(q_si32 x, q_si32 y, q_ui32) override { line(x, y, x, y); }
    void next_page() override { ++r.pages; }
    bool close() override { return r.closed = true; }
};

TEST_F(Text_window_test, PrintingPagesAndResolutions)
{
    std::string text;
    for (int i = 1; i <= 100; ++i) text += "line " + std::to_string(i) + "\r\n";
    load(text);
    struct Case {
        q_ui32 n1, n2;
        int pages;
        q_si32 x_limit, y_limit;
    } cases[] = {
        {2, 4, 1, 4700, 6300},  // the cell font at 600 dpi: 18-pixel lines, one page
        {3, 1, 2, 587, 787},    // sans at 75 dpi: 9-pixel lines, two pages
    };
    for (const Case &c : cases) {
        Page_record rec;
        hs.fake.print_job = new Page_counter(rec);
        tw.in_command(240, nullptr, c.n1, c.n2, 0, 0, 0);
        EXPECT_TRUE(rec.closed);
        EXPECT_EQ(rec.pages, c.pages) << c.n1 << "/" << c.n2;
        EXPECT_GT(rec.lines, 0);
        EXPECT_LT(rec.max_x, c.x_limit);
        EXPECT_LT(rec.max_y, c.y_limit);
    }
    hs.fake.print_job = nullptr;  // cancelled: nothing happens
    tw.in_command(240, nullptr, 1, 0, 0, 0, 0);
}

}  // namespace

#ifndef _WIN32
namespace {
// A link another user planted at one of the names the editor writes of
// itself points at a file of ours: it is never written through.
TEST_F(Text_window_test, TheFixedNamesAreNeverWrittenThroughAnotherUsersLink)
{
    auto plant = [](const char *name) {
        std::filesystem::remove(name);
        std::filesystem::create_symlink("victim", name);
        return lchown(name, 12345, 12345) == 0;
    };
    write_file("victim", "mine\r\n");
    if (!plant("b.b") || !plant("1.dmp") || !plant("2.dmp")) GTEST_SKIP() << "no other owner can be given here";
    load("text\r\n");
    key(sc_f2, 0, 1, 0);  // Ctrl+F2: b.b
    key(sc_f2, 1, 1, 1);  // the dumps
    EXPECT_EQ(read_file("victim"), "mine\r\n");
    EXPECT_STREQ(message_text(), "2.dmp is another user's link: not written");
    EXPECT_EQ(pr.name(), "t.txt");
    // The unnamed text's auto-save, after a link came over its Noname.
    T_win other;
    T_win_probe o(other);
    other.in_chr(sc_a, 'x');
    other.auto_save();
    ASSERT_EQ(read_file("Noname"), "x" + nl);
    ASSERT_TRUE(plant("Noname"));
    other.in_chr(sc_a, 'y');
    other.auto_save();
    EXPECT_EQ(read_file("victim"), "mine\r\n");
    EXPECT_EQ(o.name(), "Noname.1");
    EXPECT_EQ(read_file("Noname.1"), "xy" + nl);
    EXPECT_STREQ(message_text(), "Noname is another user's link: not written");
    // A link of the user's own is followed as before.
    std::filesystem::remove("b.b");
    std::filesystem::create_symlink("victim", "b.b");
    key(sc_f2, 0, 1, 0);
    EXPECT_EQ(read_file("victim"), "text\r\n");
}
}  // namespace
#endif

namespace {
// Another program's text is never overwritten without a question: a file
// written in place or replaced by a rename since the load asks O, N or Esc.
TEST_F(Text_window_test, ASaveOverAFileChangedOnDiskAsksFirst)
{
    const struct {
        const char *how;
        void (*change)();
    } ways[] = {
        {"in place", [] { write_file("t.txt", "theirs, longer\r\n"); }},
        {"by rename",
         [] {
             write_file("t.new", "theirs, longer\r\n");
             std::filesystem::rename("t.new", "t.txt");
         }},
    };
    const struct {
        int answer;  // O, N, Esc; -1: no question can be put
        const char *file_after, *mine_after;
    } answers[] = {
        {0, "xours\r\n", nullptr},
        {1, "theirs, longer\r\n", "xours\r\n"},
        {2, "theirs, longer\r\n", nullptr},
        {-1, "theirs, longer\r\n", nullptr},
    };
    for (const auto &w : ways)
        for (const auto &a : answers) {
            std::filesystem::remove("mine.txt");
            load("ours\r\n");
            pr.place(1, 0);
            type("x");
            w.change();
            hs.fake.asked.clear();
            if (a.answer >= 0) hs.fake.answers = {a.answer};
            if (a.answer == 1) hs.fake.dialog_answers.push_back("mine.txt");
            key(sc_f2);
            const std::string what = std::string(w.how) + ", answer " + std::to_string(a.answer);
            EXPECT_EQ(hs.fake.asked,
                      std::vector<std::string>{"The file changed on disk since it was loaded or saved:"})
                << what;
            EXPECT_EQ(read_file("t.txt"), a.file_after) << what;
            EXPECT_EQ(std::filesystem::exists("mine.txt"), a.mine_after != nullptr) << what;
            if (a.mine_after) {
                EXPECT_EQ(read_file("mine.txt"), a.mine_after) << what;
            }
            EXPECT_EQ(tw.changed(), a.answer >= 2 || a.answer < 0) << what;
            // Written: the file is this editor's again, and F2 asks no more.
            hs.fake.asked.clear();
            if (!tw.changed()) {
                type("y");
                key(sc_f2);
                EXPECT_TRUE(hs.fake.asked.empty()) << what;
            }
        }
}

TEST_F(Text_window_test, TheAutoSaveAndAltQNeverOverwriteAChangedFile)
{
    load("ours\r\n");
    pr.place(1, 0);
    type("x");
    EXPECT_FALSE(tw.disk_changed());
    write_file("t.txt", "theirs, longer\r\n");
    EXPECT_TRUE(tw.disk_changed());
    tw.auto_save();
    EXPECT_EQ(read_file("t.txt"), "theirs, longer\r\n");
    EXPECT_NE(std::string(message_text()).find("t.txt changed on disk"), std::string::npos) << message_text();
    EXPECT_TRUE(hs.fake.asked.empty()) << "the auto-save asks nothing";
    hs.fake.answers = {2};
    key(sc_q, 0, 0, 1);  // Alt+Q: Esc stops it
    EXPECT_FALSE(hs.fake.quit);
    EXPECT_EQ(read_file("t.txt"), "theirs, longer\r\n");
    hs.fake.unsaved_answers = {Unsaved_answer::save};  // the close question's S, then Esc
    hs.fake.answers = {2};
    EXPECT_FALSE(tw.may_drop_text());
    EXPECT_EQ(read_file("t.txt"), "theirs, longer\r\n");
}

// Two editors on one file: the second save asks instead of winning silently.
TEST_F(Text_window_test, TwoEditorsOnOneFile)
{
    load("ours\r\n");
    T_win other;
    other.in_command(61, const_cast<char *>("t.txt"), 0, 0, 0, 0, 0);
    other.in_command(241, nullptr, 1, 0, 0, 0, 0);
    other.in_chr(sc_a, 'o');
    other.in_upr_chr(sc_f2, 0, 0, 0);
    EXPECT_EQ(read_file("t.txt"), "oours\r\n");
    EXPECT_TRUE(hs.fake.asked.empty());
    pr.place(1, 0);
    type("x");
    hs.fake.answers = {2};
    key(sc_f2);
    EXPECT_EQ(hs.fake.asked.size(), 1u);
    EXPECT_EQ(read_file("t.txt"), "oours\r\n");
}
}  // namespace
