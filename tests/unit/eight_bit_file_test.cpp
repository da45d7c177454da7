// 8-bit files: they keep their own line ends, final line end included, and
// open in the page their Russian letters are in.
#include <string>
#include <vector>
#include "platform/message_line.h"
#include "platform/unicode_pages.h"
#include "tests/unit/text_window_probe.h"

namespace {

// The file's bytes with line i of lines ended by `end`, none after the last
// when `final_end` is false.
std::string file_of(const std::vector<std::string> &lines, const std::string &end, bool final_end)
{
    std::string f;
    // With "\n" the lines {"a", "b"} give "a\nb\n", or "a\nb" when final_end is false.
    for (std::size_t i = 0; i < lines.size(); ++i) f += lines[i] + (i + 1 < lines.size() || final_end ? end : "");
    return f;
}

TEST_F(Text_window_test, AnEightBitFileSavesWithItsOwnLineEnds)
{
    const char *const ends[] = {"\r\n", "\n", "\r", "\n\r"};
    for (q_ui8 page = 0; page < 4; ++page) {
        const std::string ru = utf8_to_page(page, "Съешь же ещё этих мягких булок");
        // A line longer than a line piece comes back whole.
        const std::vector<std::string> lines = {ru, "", std::string(40000, 'w') + ru, "end"};
        for (const char *end : ends)
            for (bool final_end : {true, false}) {
                const std::string file = file_of(lines, end, final_end);
                // The end is named by the number of its first character, with "+" for a pair, to
                // keep control characters out of the log: CR LF shows as "13+" and LF as "10".
                const std::string what = "page " + std::to_string(page) + " end " + std::to_string(end[0]) +
                                         (end[1] ? "+" : "") + (final_end ? "" : " no final end");
                tw.flg_code = page;
                load(file);
                key(sc_f2);
                // (No EXPECT_EQ: a 40 000-byte difference would swamp the log.)
                EXPECT_TRUE(read_file("t.txt") == file) << what << ": unedited";
                // An edit changes its line only.
                pr.place(pr.all_s(), 0);
                type("x");
                key(sc_f2);
                std::vector<std::string> edited = lines;
                // The x was typed at column 0 of the last line, which has index 3 here, so "end"
                // becomes "xend". If the file had no final line end, the edit must not add one.
                edited[3] = "x" + edited[3];
                EXPECT_TRUE(read_file("t.txt") == file_of(edited, end, final_end)) << what << ": edited";
            }
    }
}

TEST_F(Text_window_test, AMixedEightBitFileSavesWithTheLineEndUsedMost)
{
    // A pair counts as one end. In the third case CR LF and LF stand at one each, and the tie goes
    // to CR LF; counting the pair's LF separately would give LF two. In the second case the last
    // line has no end and gets none.
    const struct {
        std::string file, saved;
    } cases[] = {
        {"a\r\nb\nc\n", "a\nb\nc\n"},
        {"a\rb\rc\r\nd", "a\rb\rc\rd"},
        {"a\nb\r\n", "a\r\nb\r\n"},  // a tie: the first of CR LF, LF, CR, LF CR
    };
    for (const auto &c : cases) {
        load(c.file);
        key(sc_f2);
        EXPECT_EQ(read_file("t.txt"), c.saved) << c.file;
    }
}

TEST_F(Text_window_test, ANewTextAndAnEmptyFileGetTheSystemsLineEnd)
{
    const std::string nl = native_line_end;
    type("a");
    key(sc_enter);
    type("b");
    // The new text has no file name yet, so F2 opens the dialog; the answer must be queued before
    // the key.
    hs.fake.dialog_answers.push_back("new.txt");
    key(sc_f2);
    EXPECT_EQ(read_file("new.txt"), "a" + nl + "b" + nl);
    load("");
    type("c");
    key(sc_f2);
    EXPECT_EQ(read_file("t.txt"), "c" + nl);
    // A block save follows the text.
    load("p\rq\r");
    // Both lines are marked, so the block file must equal the whole text, CR ends included, and
    // not take the system's line end.
    pr.mark(1, 2);
    hs.fake.dialog_answers.push_back("blk.txt");
    key(sc_f2, 0, 0, 1);
    EXPECT_EQ(read_file("blk.txt"), "p\rq\r");
}

// Has enough Russian letters for a load to tell the page from them, which a short text such as
// "Да, ок." has not.
const char prose[] = "Съешь же ещё этих мягких французских булок, да выпей чаю.";

TEST_F(Text_window_test, EveryLoadOfARussianFileShowsItInItsPage)
{
    const char *const names[4] = {"Ansi", "Win1251", "Koi8", "Iso8859"};
    for (q_ui8 page = 0; page < 4; ++page) {
        const std::string file = utf8_to_page(page, prose) + "\n";
        // Named at start, through the open box, and as Ctrl+F3's "a.a".
        for (int way = 0; way < 3; ++way) {
            // Starts from a page other than the expected one, so that only the load can have set
            // it.
            tw.flg_code = page == 0 ? 1 : 0;
            // Removes the message of the previous round, which would otherwise satisfy the check
            // below.
            message_end();
            if (way == 0) {
                load(file);
            } else if (way == 1) {
                write_file("o.txt", file);
                hs.fake.dialog_answers.push_back("o.txt");
                key(sc_f3);
            } else {
                write_file("a.a", file);
                key(sc_f3, 0, 1);
            }
            EXPECT_EQ(tw.flg_code, page) << names[page] << " way " << way;
            // rfind from position 0 can match only at the start, so this tests how the message
            // begins.
            EXPECT_EQ(std::string(message_text()).rfind(std::string("Shown as ") + names[page] + " (guessed)", 0),
                      0u)
                << message_text();
        }
        // The last round loaded a.a, so F2 writes that file again.
        key(sc_f2);
        EXPECT_EQ(read_file("a.a"), file) << "the bytes stay";
    }
}

TEST_F(Text_window_test, ALoadThatIsNoClearRussianKeepsThePage)
{
    std::string binary;
    // 7919 is odd, so any 256 successive values of i give every byte once; over 4000 bytes each
    // value occurs 15 or 16 times and no page's letters stand out.
    for (int i = 0; i < 4000; ++i) binary += char(i * 7919 % 256);
    const struct {
        const char *what;
        std::string file;
    } cases[] = {
        {"English", "The quick brown fox jumps over the lazy dog.\n"},
        {"a few Russian letters", utf8_to_page(page_win1251, "Да, ок.\n")},
        {"French in Latin-1", "Le caf\xe9 est tr\xe8s bon. \xc0 bient\xf4t, ch\xe8re amie, d\xe9j\xe0 l\xe0.\n"},
        {"binary", binary},
        {"box drawing", std::string(200, '\xcd') + "\n" + std::string(200, '\xb3') + "\n"},
    };
    for (const auto &c : cases) {
        tw.flg_code = page_koi8r;
        message_end();
        load(c.file);
        EXPECT_EQ(tw.flg_code, page_koi8r) << c.what;
        // No guess was made, so there must be no message about one either.
        EXPECT_STREQ(message_text(), "") << c.what;
    }
}

TEST_F(Text_window_test, AFileInTwoPagesIsShownInThePageOfItsLargerPart)
{
    const std::string more = std::string(prose) + " " + prose, less = "Да выпей же чаю";
    // The KOI8-R part comes first in both loads and only the sizes change places, so the second
    // load shows that size decides and not position.
    load(utf8_to_page(page_koi8r, more) + "\n" + utf8_to_page(page_win1251, less) + "\n");
    EXPECT_EQ(tw.flg_code, page_koi8r);
    load(utf8_to_page(page_koi8r, less) + "\n" + utf8_to_page(page_win1251, more) + "\n");
    EXPECT_EQ(tw.flg_code, page_win1251);
}

TEST_F(Text_window_test, APageGivenAtStartHoldsForTheFirstLoadOnly)
{
    const std::string win = utf8_to_page(page_win1251, prose) + "\n";
    tw.flg_code = page_iso8859_5;
    tw.keep_page_on_load = true;
    load(win);
    EXPECT_EQ(tw.flg_code, page_iso8859_5);
    // The first load used up keep_page_on_load, so this one goes by the letters again.
    load(win, "u.txt");
    EXPECT_EQ(tw.flg_code, page_win1251);
}

TEST_F(Text_window_test, TheNameFieldLettersAreOneSizeWhateverTheName)
{
    // Both names have seven characters, so a difference in lettering could come only from the
    // descenders of p.
    load("x\n", "aaa.txt");
    const std::vector<double> plain = pr.name_lettering();
    load("x\n", "ppp.txt");  // descenders
    EXPECT_EQ(pr.name_lettering(), plain);
    load("x\n", "окно.txt");
    EXPECT_EQ(pr.name_shown(), "\xAE\xAA\xAD\xAE.txt");
}

}  // namespace
