// Alt+D: words, characters and lines of the text or of the block.
#include <string>
#include "editor/word_count.h"
#include "platform/message_line.h"
#include "platform/unicode_pages.h"
#include "tests/unit/text_window_probe.h"

namespace {

Word_counter counted(const std::string &utf8)
{
    Word_counter c;
    c.add_utf8(reinterpret_cast<const q_ui8 *>(utf8.data()), utf8.size());
    return c;
}

TEST(Word_count, AWordIsARunOfLettersAndDigitsJoinedByAHyphenOrApostrophe)
{
    const struct {
        const char *text;
        std::uint64_t words, chars;
    } cases[] = {
        {"кто-то don't", 2, 12},
        {"«Да», — сказал он…", 3, 18},
        {"-а- а--б 'в'", 4, 12},  // a joiner at an edge, or two in a row, ends the word
        {"2027-й год, Ёж и ёлка", 5, 21},
        {"a-b-c'd x", 2, 9},
        {"   ", 0, 3},
        {"Straße ελλάδα", 2, 13},
    };
    for (const auto &c : cases) {
        const Word_counter w = counted(c.text);
        EXPECT_EQ(w.words, c.words) << c.text;
        EXPECT_EQ(w.chars, c.chars) << c.text;
    }
}

TEST(Word_count, ACharacterCutBetweenTwoPiecesIsOneCharacterOfTheWord)
{
    const std::string s = "слово";
    for (std::size_t cut = 0; cut <= s.size(); ++cut) {
        Word_counter c;
        c.add_utf8(reinterpret_cast<const q_ui8 *>(s.data()), cut);
        c.add_utf8(reinterpret_cast<const q_ui8 *>(s.data()) + cut, s.size() - cut);
        c.line_end();
        EXPECT_EQ(c.words, 1u) << cut;
        EXPECT_EQ(c.chars, 5u) << cut;
    }
    // A lead byte the line's end cuts off is one character, no word.
    Word_counter c = counted("a \xd0");
    c.line_end();
    EXPECT_EQ(c.chars, 3u);
    EXPECT_EQ(c.words, 1u);
}

TEST(Word_count, TheMessageGroupsThousandsAndSaysOne)
{
    Word_counter c;
    c.words = 1204;
    c.chars = 7311;
    c.lines = 118;
    EXPECT_EQ(count_message(c), "1 204 words, 7 311 characters, 118 lines");
    c.words = 1;
    c.chars = 1234567;
    c.lines = 1;
    EXPECT_EQ(count_message(c), "1 word, 1 234 567 characters, 1 line");
}

// Counted by hand: 7 words a line (the dashes, the guillemets and the lone
// hyphen are none; Кто-то and Северо-западный are one each), 38 + 35 + 44
// characters.
const std::string story = "«Ну что ж, — сказал он, — пора домой».\n"
                          "Кто-то постучал в дверь в 10 часов.\n"
                          "Северо-западный ветер дул всю ночь - и утро.\n";

TEST_F(Text_window_test, AltDCountsTheTextInItsPageOrAsUtf8)
{
    const struct {
        const char *what;
        std::string file;
        const char *message;
    } cases[] = {
        {"Windows-1251", utf8_to_page(page_win1251, story), "21 words, 117 characters, 3 lines"},
        {"KOI8-R", utf8_to_page(page_koi8r, story), "21 words, 117 characters, 3 lines"},
        {"UTF-8", story, "21 words, 117 characters, 3 lines"},
        // A character no page holds keeps the text as its UTF-8 bytes.
        {"UTF-8 bytes", story + "☺ ок\n", "22 words, 121 characters, 4 lines"},
    };
    for (const auto &c : cases) {
        load(c.file);
        key(sc_d, 0, 0, 1);
        EXPECT_STREQ(message_text(), c.message) << c.what;
    }
}

TEST_F(Text_window_test, AltDCountsTheBlockOnly)
{
    load(utf8_to_page(page_win1251, story));
    pr.mark(2, 3);
    key(sc_d, 0, 0, 1);
    EXPECT_STREQ(message_text(), "14 words, 79 characters, 2 lines");
    // A column block: "«Ну чт", "Кто-то", "Северо".
    pr.mark(1, 3, true, 0, 5);
    key(sc_d, 0, 0, 1);
    EXPECT_STREQ(message_text(), "4 words, 18 characters, 3 lines");
    // A block being marked reaches the cursor's line.
    tw.in_upr_chr(sc_f9, 0, 1, 0);
    pr.place(1, 0);
    key(sc_f7);
    key(sc_down);
    key(sc_d, 0, 0, 1);
    EXPECT_STREQ(message_text(), "14 words, 73 characters, 2 lines");
}

TEST_F(Text_window_test, AWordAcrossTheStoredPiecesOfALongLineIsOneWord)
{
    // In an 8-bit page, and as UTF-8 bytes (the smiley), whose pieces may
    // cut a letter.
    const struct {
        const char *letter, *tail, *message;
    } cases[] = {{"w", "", "2 words, 40 004 characters, 1 line"},
                 {"я", " ☺", "2 words, 40 006 characters, 1 line"}};
    for (const auto &c : cases) {
        std::string long_word;
        for (int i = 0; i < 40000; ++i) long_word += c.letter;
        load(long_word + " end" + c.tail + "\n");
        ASSERT_EQ(pr.flg_end(1), 0) << "the line is kept in pieces";
        key(sc_d, 0, 0, 1);
        EXPECT_STREQ(message_text(), c.message) << c.letter;
    }
}

}  // namespace
