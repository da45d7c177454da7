// 8-bit files: they keep their own line ends, final line end included.
#include <string>
#include <vector>
#include "platform/unicode_pages.h"
#include "tests/unit/text_window_probe.h"

namespace {

// The file's bytes with line i of lines ended by `end`, none after the last
// when `final_end` is false.
std::string file_of(const std::vector<std::string> &lines, const std::string &end, bool final_end)
{
    std::string f;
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
                edited[3] = "x" + edited[3];
                EXPECT_TRUE(read_file("t.txt") == file_of(edited, end, final_end)) << what << ": edited";
            }
    }
}

TEST_F(Text_window_test, AMixedEightBitFileSavesWithTheLineEndUsedMost)
{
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
    hs.fake.dialog_answers.push_back("new.txt");
    key(sc_f2);
    EXPECT_EQ(read_file("new.txt"), "a" + nl + "b" + nl);
    load("");
    type("c");
    key(sc_f2);
    EXPECT_EQ(read_file("t.txt"), "c" + nl);
    // A block save follows the text.
    load("p\rq\r");
    pr.mark(1, 2);
    hs.fake.dialog_answers.push_back("blk.txt");
    key(sc_f2, 0, 0, 1);
    EXPECT_EQ(read_file("blk.txt"), "p\rq\r");
}

}  // namespace
