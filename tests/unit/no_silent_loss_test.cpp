// Conversions between pages lose nothing without a word: Ctrl+1..4, a file
// inserted from another page, a paste into a UTF-8 text.
#include <string>
#include <vector>
#include "platform/message_line.h"
#include "platform/unicode_pages.h"
#include "tests/unit/text_window_probe.h"

namespace {

using Lines = std::vector<std::string>;
const char prose[] = "Съешь же ещё этих мягких французских булок, да выпей чаю.";

TEST_F(Text_window_test, ConvertingCountsWhatThePageLacksAndUndoRestoresIt)
{
    // ═ and ° of CP866 are not in ISO 8859-5.
    const std::string cp866 = utf8_to_page(page_cp866, "═ ок ° ═");
    load(cp866 + "\n");
    message_end();
    key(sc_4, 0, 1);
    EXPECT_EQ(tw.flg_code, page_iso8859_5);
    EXPECT_EQ(pr.line(1), utf8_to_page(page_iso8859_5, "  ок    "));
    EXPECT_STREQ(message_text(), "3 characters the page lacks became blanks; Ctrl+Z takes it back");
    tw.undo();
    EXPECT_EQ(pr.line(1), cp866);
    EXPECT_EQ(tw.flg_code, page_cp866);
    // Nothing lacking, nothing said.
    message_end();
    key(sc_2, 0, 1);
    load(utf8_to_page(page_cp866, prose) + "\n");
    message_end();
    key(sc_3, 0, 1);
    EXPECT_STREQ(message_text(), "");
}

TEST_F(Text_window_test, AUtf8TextChangesOnlyThePageThatHoldsIt)
{
    load("«ёлка» и ёж\n");
    ASSERT_TRUE(tw.is_utf8());
    ASSERT_EQ(tw.flg_code, page_win1251);  // CP866 lacks « and »
    const std::string held = pr.line(1);
    message_end();
    key(sc_4, 0, 1);  // ISO 8859-5 lacks them too: refused, nothing changes
    EXPECT_STREQ(message_text(), "Not converted: Iso8859 lacks characters of this UTF-8 text");
    EXPECT_EQ(tw.flg_code, page_win1251);
    EXPECT_EQ(pr.line(1), held);
    EXPECT_FALSE(tw.changed());
    // A block is no part to convert alone: the whole text moves, losing nothing.
    load("ёлка\nи ёж\n");
    pr.mark(1, 1);
    key(sc_3, 0, 1);
    EXPECT_EQ(tw.flg_code, page_koi8r);
    EXPECT_EQ(pr.lines(), (Lines{utf8_to_page(page_koi8r, "ёлка"), utf8_to_page(page_koi8r, "и ёж")}));
    key(sc_f2);
    EXPECT_EQ(read_file("t.txt"), "ёлка\nи ёж\n");
}

TEST_F(Text_window_test, APasteIntoAUtf8TextMovesItToAPageThatHoldsThePaste)
{
    load("ёлка\n");
    ASSERT_EQ(tw.flg_code, page_cp866);
    hs.fake.clipboard = "«цитата» — ok";
    pr.place(1, 0);
    key(sc_f12);
    EXPECT_EQ(tw.flg_code, page_win1251);
    EXPECT_TRUE(hs.fake.boxes.empty());
    key(sc_f2);
    EXPECT_EQ(read_file("t.txt"), "ёлка\n«цитата» — ok\n");
    // One step: Ctrl+Z takes the paste and the move back.
    tw.undo();
    EXPECT_EQ(tw.flg_code, page_cp866);
    EXPECT_EQ(pr.lines(), Lines{utf8_to_page(page_cp866, "ёлка")});
    // What no page holds still gets the warning; the rest is kept.
    hs.fake.clipboard = "中 «да»";
    key(sc_f12);
    EXPECT_EQ(tw.flg_code, page_win1251);
    ASSERT_EQ(hs.fake.boxes.size(), 1u);
    EXPECT_NE(hs.fake.boxes[0].text.find("1 replaced"), std::string::npos);
}

TEST_F(Text_window_test, AltF3ConvertsAFileOfAnotherPageIntoTheTexts)
{
    load(utf8_to_page(page_cp866, prose) + "\n");
    ASSERT_EQ(tw.flg_code, page_cp866);
    write_file("k.txt", utf8_to_page(page_koi8r, prose) + "\n");
    write_file("w.txt", utf8_to_page(page_win1251, std::string("«") + prose + "»") + "\n");
    write_file("e.txt", "\xe9t\xe9\n");  // nothing to tell its page by: taken as the text's
    pr.place(2, 0);
    message_end();
    hs.fake.dialog_answers = {"k.txt"};
    key(sc_f3, 0, 0, 1);
    EXPECT_STREQ(message_text(), "Inserted from Koi8 (guessed) into Ansi");
    hs.fake.dialog_answers = {"w.txt"};
    key(sc_f3, 0, 0, 1);
    EXPECT_STREQ(message_text(), "Inserted from Win1251 (guessed) into Ansi: 2 characters the page lacks became "
                                 "blanks; Ctrl+Z takes it back");
    message_end();
    hs.fake.dialog_answers = {"e.txt"};
    key(sc_f3, 0, 0, 1);
    EXPECT_STREQ(message_text(), "");
    const std::string own = utf8_to_page(page_cp866, prose);
    EXPECT_EQ(pr.lines(), (Lines{own, "\xe9t\xe9", " " + own + " ", own}));
    EXPECT_EQ(tw.flg_code, page_cp866);
}

TEST_F(Text_window_test, AltF3IntoAUtf8TextMovesItToAPageHoldingTheFile)
{
    load("ёлка\nи ёж\n");
    ASSERT_EQ(tw.flg_code, page_cp866);
    write_file("w.txt", utf8_to_page(page_win1251, std::string("«") + prose + "»") + "\n");
    pr.place(1, 0);  // lines of the text above and below the file's
    hs.fake.dialog_answers = {"w.txt"};
    key(sc_f3, 0, 0, 1);
    EXPECT_EQ(tw.flg_code, page_win1251);
    key(sc_f2);
    EXPECT_EQ(read_file("t.txt"), std::string("ёлка\n«") + prose + "»\nи ёж\n");
    tw.undo();
    EXPECT_EQ(tw.flg_code, page_cp866);
    EXPECT_EQ(pr.lines(), (Lines{utf8_to_page(page_cp866, "ёлка"), utf8_to_page(page_cp866, "и ёж")}));
}

}  // namespace
