// UTF-8 files: recognised on loading, kept in a page, written back as read.
#include <algorithm>
#include <string>
#include <vector>
#include "editor/utf8_file.h"
#include "platform/line_end.h"
#include "platform/unicode_pages.h"
#include "tests/unit/line_list.h"
#include "tests/unit/scratch_dir.h"
#include "tests/unit/text_window_probe.h"

namespace {

using Lines = std::vector<std::string>;

// Text in a page, from UTF-8 (the test's own source text).
std::string in_page(q_ui8 page, const std::string &utf8) { return utf8_to_page(page, utf8); }

TEST_F(Text_window_test, Utf8FilesLoadIntoAPageAndSaveBackByteForByte)
{
    const std::string long_line = "a" + [] {
        std::string s;
        for (int i = 0; i < 10000; ++i) s += "ж";
        return s;
    }();
    const struct {
        const char *what;
        q_ui8 page_before;
        std::string file;
        q_ui8 page;   // the page the text is then in
        Lines lines;  // in that page (as UTF-8 here)
    } cases[] = {
        {"LF", 0, "Привет\nмир\n", page_cp866, {"Привет", "мир"}},
        {"CR LF, BOM, no final end", 0, "\xEF\xBB\xBFПривет\r\nмир", page_cp866, {"Привет", "мир"}},
        {"CR", 0, "Ёж\rёж\r", page_cp866, {"Ёж", "ёж"}},
        {"LF CR", 0, "Ёж\n\rёж\n\r", page_cp866, {"Ёж", "ёж"}},
        {"the current page when it holds all", page_koi8r, "Ёж ─\n", page_koi8r, {"Ёж ─"}},
        {"else Windows-1251", page_cp866, "«Да» — …\n", page_win1251, {"«Да» — …"}},
        {"else any page", page_win1251, "ж─┼\n", page_cp866, {"ж─┼"}},
        {"empty lines", 0, "\n\nж\n\n", page_cp866, {"", "", "ж", ""}},
        {"a BOM alone", page_iso8859_5, "\xEF\xBB\xBF", page_iso8859_5, {""}},
    };
    for (const auto &c : cases) {
        tw.flg_code = c.page_before;
        load(c.file);
        EXPECT_TRUE(tw.is_utf8()) << c.what;
        EXPECT_EQ(tw.flg_code, c.page) << c.what;
        Lines want;
        for (const std::string &l : c.lines) want.push_back(in_page(c.page, l));
        EXPECT_EQ(pr.lines(), want) << c.what;
        EXPECT_EQ(pr.name_field(), "t.txt  UTF-8") << c.what;
        key(sc_f2);
        EXPECT_EQ(read_file("t.txt"), c.file) << c.what;
    }
    // A line longer than a piece, cut inside a character, comes back whole.
    tw.flg_code = 0;
    load(long_line + "\n");
    ASSERT_EQ(pr.all_s(), 2u);
    EXPECT_EQ(pr.flg_end(1), 0);
    EXPECT_EQ(pr.line(1).size() + pr.line(2).size(), 10001u);
    EXPECT_EQ(pr.line(1) + pr.line(2), in_page(0, long_line));
    key(sc_f2);
    EXPECT_EQ(read_file("t.txt"), long_line + "\n");
    EXPECT_TRUE(hs.fake.boxes.empty());
}

// U+FEFF after empty lines is a character of the text, not a byte-order
// mark: it stays where it was.
TEST_F(Text_window_test, AByteOrderMarkCountsOnlyAtTheVeryStart)
{
    for (const std::string file : {"\r\r\xEF\xBB\xBF\r", "\n\xEF\xBB\xBF\xD0\xB6\n"}) {
        load(file);
        key(sc_f2);
        EXPECT_EQ(read_file("t.txt"), file);
    }
}

TEST_F(Text_window_test, FilesThatAreNotUtf8StayEightBit)
{
    const struct {
        const char *what;
        std::string file;
    } cases[] = {
        {"ASCII only", "plain\ntext"},
        {"CP866 bytes", "\x8F\xE0\xA8\xA2\xA5\xE2\n"},
        {"a lone C0", "ok \xC0 no\n"},
        {"an overlong slash", "\xC0\xAF\n"},
        {"a surrogate", "\xED\xA0\x80\n"},
        {"a sequence cut by the line end", "\xD0\n\x96\n"},
        {"a sequence cut by the file's end", "ж\xD0"},
    };
    for (const auto &c : cases) {
        load(c.file);
        EXPECT_FALSE(tw.is_utf8()) << c.what;
        EXPECT_EQ(tw.flg_code, 0) << c.what;
        EXPECT_EQ(pr.name_field(), "t.txt") << c.what;
        key(sc_f2);
        // The 8-bit form: the same bytes, the file's own line ends.
        EXPECT_EQ(read_file("t.txt"), c.file) << c.what;
    }
    EXPECT_TRUE(hs.fake.boxes.empty());
}

TEST_F(Text_window_test, BytesThatAreUtf8OnlyByAccidentLoadAsTheirPage)
{
    // Words of CP866 that are valid UTF-8 (Samaritan, Sundanese, CJK
    // extensions); Russian prose in the other pages is never valid UTF-8.
    const std::string prose = "Съешь же ещё этих мягких французских булок, да выпей чаю";
    const struct {
        const char *what;
        std::string file;
        bool utf8;
        q_ui8 page;  // the page the text is shown in
    } cases[] = {
        {"CP866 by accident", in_page(page_cp866, "Ёлка сон сад рак сок том\n"), false, page_cp866},
        {"CP866 by accident, with English", in_page(page_cp866, "ok: рак, сон, сад; 12 сок\n"), false, page_cp866},
        {"Windows-1251", in_page(page_win1251, prose), false, page_win1251},
        {"KOI8-R", in_page(page_koi8r, prose), false, page_koi8r},
        {"ISO 8859-5", in_page(page_iso8859_5, prose), false, page_iso8859_5},
        // Odd characters alone, or bytes that read as no Russian: UTF-8.
        {"Samaritan in UTF-8",
         "\xE0\xA0\xAA"
         "\n",
         true, page_cp866},
        {"CP866 bytes with a mark", "\xEF\xBB\xBF" + in_page(page_cp866, "Ёлка сон сад рак сок том\n"), true,
         page_cp866},
        {"Russian in UTF-8", prose, true, page_cp866},
    };
    for (const auto &c : cases) {
        tw.flg_code = page_cp866;
        load(c.file);
        EXPECT_EQ(tw.is_utf8(), c.utf8) << c.what;
        EXPECT_EQ(tw.flg_code, c.page) << c.what;
        hs.fake.boxes.clear();
    }
}

TEST_F(Text_window_test, Utf8ThatNoPageHoldsLoadsAsBytesWithAWarning)
{
    for (const std::string file : {"smile 😀\nok\n", "Ωμέγα и омега\r\n", "\xEF\xBB\xBF中文\n"}) {
        hs.fake.boxes.clear();
        load(file);
        EXPECT_TRUE(tw.is_utf8()) << file;
        ASSERT_EQ(hs.fake.boxes.size(), 1u) << file;
        EXPECT_NE(hs.fake.boxes[0].text.find("no code page holds"), std::string::npos);
        EXPECT_EQ(pr.line(1).substr(0, 3), file.substr(0, 3));
        key(sc_f2);
        EXPECT_EQ(read_file("t.txt"), file);
    }
}

TEST_F(Text_window_test, TypingIntoAUtf8TextSavesUtf8)
{
    load("«Мир»\n");
    ASSERT_EQ(tw.flg_code, page_win1251);
    pr.place(1, 5);
    type(in_page(page_cp866, " труд"));  // typed in the display code
    key(sc_enter);                       // Enter: a new line
    type(in_page(page_cp866, "май"));
    key(sc_f2);
    EXPECT_EQ(read_file("t.txt"), "«Мир» труд\nмай\n");
}

TEST_F(Text_window_test, InsertingAUtf8FileKeepsTheTextsPage)
{
    write_file("more.txt", "ёлка\n");
    write_file("greek.txt", "α\n");
    load(in_page(page_koi8r, "текст") + "\r\n");
    tw.flg_code = page_koi8r;
    pr.place(2, 0);  // the bottom sentinel: the files go to the end
    for (const char *f : {"more.txt", "greek.txt"}) {
        hs.fake.dialog_answers.push_back(f);
        key(sc_f3, 0, 0, 1);
    }
    Lines got = pr.lines(), want{in_page(page_koi8r, "текст"), in_page(page_koi8r, "ёлка"), "\xCE\xB1"};
    EXPECT_TRUE(std::is_permutation(got.begin(), got.end(), want.begin(), want.end()));
    EXPECT_EQ(tw.flg_code, page_koi8r);
    EXPECT_FALSE(tw.is_utf8());
    ASSERT_EQ(hs.fake.boxes.size(), 1u);
    EXPECT_NE(hs.fake.boxes[0].text.find("greek.txt"), std::string::npos);
}

TEST_F(Text_window_test, BlockSaveOfAUtf8TextWritesUtf8)
{
    load("один\nдва\nтри");
    pr.place(1, 1);
    key(sc_f7, 1);  // a column block: columns 1 and 2 of the first two lines
    key(sc_down);
    key(sc_right);
    key(sc_f7);
    hs.fake.dialog_answers.push_back("blk.txt");
    key(sc_f2, 0, 0, 1);
    // The file's line ends, and none after the block's last line as the
    // file had none after its own.
    EXPECT_EQ(read_file("blk.txt"), "ди\nва");
}

TEST_F(Text_window_test, CtrlFiveTurnsTheFileUtf8AndBack)
{
    const std::string cp866 = in_page(page_cp866, "Старый файл");
    load(cp866 + "\r\n" + in_page(page_cp866, "вторая") + "\r\n");
    key(sc_5, 1, 1);  // Caps Lock on: Shift is set, Ctrl+5 still counts
    EXPECT_TRUE(tw.is_utf8());
    EXPECT_STREQ(tw.take_note(), "File: UTF-8");
    EXPECT_EQ(pr.name_field(), "*t.txt  UTF-8");  // the next save writes other bytes
    EXPECT_EQ(pr.line(1), cp866);                 // no stored character changes
    key(sc_f2);
    EXPECT_EQ(read_file("t.txt"), "Старый файл\r\nвторая\r\n") << "the line ends stay the file's";
    key(sc_5, 0, 1);
    EXPECT_FALSE(tw.is_utf8());
    key(sc_f2);
    EXPECT_EQ(read_file("t.txt"), cp866 + "\r\n" + in_page(page_cp866, "вторая") + "\r\n");
    // A UTF-8 file keeps its own form through a turn to 8-bit and back.
    load("\xEF\xBB\xBFж\r\nя");
    key(sc_5, 0, 1);
    key(sc_5, 0, 1);
    key(sc_f2);
    EXPECT_EQ(read_file("t.txt"), "\xEF\xBB\xBFж\r\nя");
}

TEST_F(Text_window_test, ConvertingAUtf8TextKeepsTheFileUtf8)
{
    load("Ёлка\n");
    key(sc_3, 0, 1);  // Ctrl+3: to KOI8
    EXPECT_EQ(tw.flg_code, page_koi8r);
    EXPECT_EQ(pr.line(1), in_page(page_koi8r, "Ёлка"));
    key(sc_f2);
    EXPECT_EQ(read_file("t.txt"), "Ёлка\n");
}

TEST_F(Text_window_test, CtrlZeroGuessesThePageOfTheTextOrTheBlock)
{
    const std::string prose = "Мороз и солнце; день чудесный! Ещё ты дремлешь, друг прелестный.";
    load(in_page(page_koi8r, prose) + "\r\n" + in_page(page_win1251, prose) + "\r\nok\r\n");
    const std::string bytes = pr.line(1) + pr.line(2);
    key(sc_0, 1, 1);
    EXPECT_EQ(tw.flg_code, page_koi8r);
    EXPECT_STREQ(tw.take_note(), "Guess: Koi8");
    EXPECT_EQ(pr.line(1) + pr.line(2), bytes);  // only the view's page changes
    pr.place(2, 0);
    key(sc_f7);
    key(sc_f7);  // a block of line 2
    key(sc_0, 0, 1);
    EXPECT_EQ(tw.flg_code, page_win1251);
    EXPECT_STREQ(tw.take_note(), "Guess: Win1251");
    pr.place(3, 0);
    key(sc_f7);
    key(sc_f7);  // a block of "ok"
    key(sc_0, 0, 1);
    EXPECT_EQ(tw.flg_code, page_win1251);
    EXPECT_STREQ(tw.take_note(), "Too few letters");
    // A UTF-8 text's page is the editor's choice.
    load("Мороз и солнце\n");
    const q_ui8 page = tw.flg_code;
    key(sc_0, 0, 1);
    EXPECT_EQ(tw.flg_code, page);
    EXPECT_STREQ(tw.take_note(), "Page set by editor");
    EXPECT_STREQ(tw.note_for_page_button(), "Page set by editor");
}

TEST_F(Text_window_test, TheClipboardTakesAUtf8TextsOwnBytes)
{
    const std::string nl = native_line_end;
    load("«да»\r\nнет\r\n");
    tw.in_upr_chr(sc_f11, 0, 0, 0);  // F11
    EXPECT_EQ(*hs.fake.clipboard, "«да»" + nl + "нет" + nl);
    // UTF-8 that no page holds goes out and comes back as it is.
    load("😀 ж\r\n");
    tw.in_upr_chr(sc_f11, 0, 0, 0);
    EXPECT_EQ(*hs.fake.clipboard, "😀 ж" + nl);
    hs.fake.clipboard = "中\r\n";
    pr.place(1, 0);
    tw.in_upr_chr(sc_f12, 0, 0, 0);  // F12
    EXPECT_EQ(pr.lines(), (Lines{"😀 ж", "中"}));
    key(sc_f2);
    EXPECT_EQ(read_file("t.txt"), "😀 ж\r\n中\r\n");
}

TEST_F(Text_window_test, AMixedFileGetsTheLineEndItUsedMost)
{
    const struct {
        std::string file, saved;
    } cases[] = {
        {"первая строка\tс табом\r\nвторая строка\nтретья\n", "первая строка\tс табом\nвторая строка\nтретья\n"},
        {"ж\r\nз\r\nи\rк", "ж\r\nз\r\nи\r\nк"},
        {"ж\nз\r\nи", "ж\r\nз\r\nи"},  // a tie goes to CR LF
        {"одна строка без конца", "одна строка без конца"},
    };
    for (const auto &c : cases) {
        load(c.file);
        key(sc_f2);
        EXPECT_EQ(read_file("t.txt"), c.saved) << c.file;
    }
}

TEST_F(Text_window_test, ATextKeptAsUtf8BytesTakesTypingAndFilesAsUtf8)
{
    write_file("more.txt", "ещё\n");
    load("😀\n");
    pr.place(1, 4);
    type(in_page(page_cp866, " ж"));
    hs.fake.dialog_answers.push_back("more.txt");
    key(sc_f3, 0, 0, 1);
    key(sc_f2);
    EXPECT_EQ(read_file("t.txt"), "😀 ж\nещё\n");
    // Found and replaced as UTF-8 too.
    const std::string what = in_page(page_cp866, "ещё"), with = in_page(page_cp866, "уже");
    const T_win::Find_request rq{reinterpret_cast<const q_ui8 *>(what.data()), q_ui16(what.size()), false};
    pr.place(1, 0);
    ASSERT_EQ(tw.replace_first(rq), T_win::Find_result::found);
    tw.replace_next(reinterpret_cast<const q_ui8 *>(with.data()), q_ui16(with.size()), true);
    key(sc_f2);
    EXPECT_EQ(read_file("t.txt"), "😀 ж\nуже\n");
}

}  // namespace

namespace {

// The scan the loader makes as it reads agrees with a scan of the loaded
// lines, where sequences run across the pieces of long lines too.
TEST(Utf8Scan, TheLoadersScanAgreesWithTheLines)
{
    Fake_host_scope h;
    Scratch_dir dir;
    // Byte 15000 starts the second piece of a long line.
    auto cut_at_piece = [](const std::string &seq, std::size_t into) {
        return std::string(15000 - into, 'a') + seq + "b\n";
    };
    const struct {
        const char *what;
        std::string file;
    } cases[] = {
        {"two bytes cut", cut_at_piece("ж", 1)},
        {"three bytes cut after one", cut_at_piece("€", 1)},
        {"three bytes cut after two", cut_at_piece("€", 2)},
        {"four bytes cut", cut_at_piece("😀", 3)},
        {"malformed across the cut", cut_at_piece("\xD0"
                                                  "a",
                                                  1)},
        {"cut by a line end", "\xD0\nж\n"},
        {"cut by the end", "ж\xE2\x82"},
        {"a mark after an empty line", "\n\xEF\xBB\xBFж\n"},
        {"a mark, then ASCII", "\xEF\xBB\xBF"
                               "abc"},
        {"odd characters", "\xE0\xA0\xAA"
                           "\n"},
        {"8-bit bytes", "\xAF\xE0\xA8\xA2\xA5\xE2\n"},
        {"ASCII", "abc\n\ndef"},
    };
    for (const auto &c : cases) {
        dir.write("in", c.file);
        Text_list scanned, plain;
        Utf8_scan scan;
        const q_ui32 n = scanned.head.load(dir.file("in").c_str(), nullptr, &scan);
        ASSERT_EQ(plain.head.load(dir.file("in").c_str()), n) << c.what;
        const Utf8_reading a = read_utf8(scanned.line(1), scanned.line(q_si32(n)), page_koi8r, false, &scan);
        const Utf8_reading b = read_utf8(plain.line(1), plain.line(q_si32(n)), page_koi8r, false);
        EXPECT_EQ(a.form.utf8, b.form.utf8) << c.what;
        EXPECT_EQ(a.form.bom, b.form.bom) << c.what;
        EXPECT_EQ(a.page, b.page) << c.what;
        EXPECT_EQ(a.no_page, b.no_page) << c.what;
        EXPECT_EQ(scanned.lines(), plain.lines()) << c.what;
    }
}

}  // namespace
