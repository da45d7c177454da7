#include "editor/text_search.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "platform/unicode_pages.h"
#include "tests/unit/fake_host.h"
#include "tests/unit/line_list.h"

namespace {
std::vector<std::string> in_page(q_ui8 page, const std::vector<std::string> &utf8)
{
    std::vector<std::string> v;
    for (const std::string &l : utf8) v.push_back(utf8_to_page(page, l));
    return v;
}

Text_search searcher(q_ui8 page, const std::string &utf8, bool exact)
{
    const std::string p = utf8_to_page(page, utf8);
    return Text_search(reinterpret_cast<const q_ui8 *>(p.data()), q_ui16(p.size()), page, exact);
}

const char *upper = "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
const char *lower = "абвгдеёжзийклмнопрстуфхцчшщъыьэюя";
}  // namespace

// Every Cyrillic letter, Ё/ё and Latin fold to their other case in all four
// code pages; exact mode and the symbols stay apart.
TEST(TextSearch, CaseFoldingInEveryCodePage)
{
    struct Case {
        const char *text, *pattern;
        bool exact, found;
    } cases[] = {
        {upper, lower, false, true},
        {lower, upper, false, true},
        {"Ёлка", "ёЛКА", false, true},
        {"The Quick Fox", "qUICK", false, true},
        {upper, lower, true, false},
        {"Ёлка", "ёлка", true, false},
        {"ёлка", "ёлка", true, true},
        // The numero sign and Ё share a display code in ISO 8859-5: still no match.
        {"№ 5", "ё 5", false, false},
        {"[x]", "{x}", false, false},  // the Shift forms of signs are not their case
        {"1!", "!1", false, false},
    };
    for (q_ui8 page = 0; page < 4; ++page)
        for (const Case &c : cases) {
            Text_list t(in_page(page, {"before", c.text}));
            const Text_match m = searcher(page, c.pattern, c.exact).forward(t.head, Text_pos(), false);
            EXPECT_EQ(m.found, c.found) << int(page) << " " << c.text << " / " << c.pattern;
            if (m.found && c.found) {
                EXPECT_EQ(m.first.line, 2u);
            }
        }
}

// Forward and backward from a position, with and without wrapping, at the
// first and the last character of the text, and across a piece cut.
TEST(TextSearch, DirectionsWrapAndPieceCuts)
{
    const std::vector<std::string> text = {"cat one", "no", "a dog cat", "long li~", "ne cat~", "s end"};
    struct Case {
        const char *pattern;
        bool back;
        q_ui32 line;
        q_ui16 col;
        bool at_from;
        bool found, wrapped;
        q_ui32 first_line, first_col, last_line, last_col;
    } cases[] = {
        {"cat", false, 0, 0, false, true, false, 1, 0, 1, 2},  // from the top sentinel: the first character
        {"cat", false, 1, 0, true, true, false, 1, 0, 1, 2},   // at the cursor itself
        {"cat", false, 1, 0, false, true, false, 3, 6, 3, 8},  // after it
        {"cat", false, 3, 6, false, true, false, 5, 3, 5, 5},
        {"cat", false, 5, 3, false, true, true, 1, 0, 1, 2},        // past the end: from the top
        {"end", false, 1, 0, false, true, false, 6, 2, 6, 4},       // the last character of the text
        {"line", false, 0, 0, false, true, false, 4, 5, 5, 1},      // across one cut
        {"cats", false, 0, 0, false, true, false, 5, 3, 6, 0},      // and the next
        {"line cat", false, 0, 0, false, true, false, 4, 5, 5, 5},  // ending where a piece ends
        {"line dog", false, 0, 0, false, false, false, 0, 0, 0, 0},
        {"cat", true, 5, 3, false, true, false, 3, 6, 3, 8},
        {"cat", true, 1, 0, false, true, true, 5, 3, 5, 5},   // before the start: from the end
        {"cat", true, 0, 0, false, true, false, 5, 3, 5, 5},  // from a sentinel: the last one
        {"line", true, 6, 4, false, true, false, 4, 5, 5, 1},
        {"one", false, 1, 4, false, true, true, 1, 4, 1, 6},  // the only match, found again
        {"zebra", false, 2, 0, false, false, false, 0, 0, 0, 0},
        {"zebra", true, 2, 0, false, false, false, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        Text_list t(text);
        const Text_search s = searcher(0, c.pattern, false);
        Text_pos from;
        from.s = t.line(q_si32(c.line));
        from.line = c.line;
        from.col = c.col;
        const Text_match m = c.back ? s.backward(t.head, from) : s.forward(t.head, from, c.at_from);
        const std::string what = std::string(c.pattern) + (c.back ? " back from " : " from ") +
                                 std::to_string(c.line) + ":" + std::to_string(c.col);
        ASSERT_EQ(m.found, c.found) << what;
        if (!m.found) continue;
        EXPECT_EQ(m.wrapped, c.wrapped) << what;
        EXPECT_EQ(m.first.line, c.first_line) << what;
        EXPECT_EQ(m.first.col, c.first_col) << what;
        EXPECT_EQ(m.first.s, t.line(q_si32(c.first_line))) << what;
        EXPECT_EQ(m.last.line, c.last_line) << what;
        EXPECT_EQ(m.last.col, c.last_col) << what;
        EXPECT_EQ(m.last.s, t.line(q_si32(c.last_line))) << what;
    }
}

TEST(TextSearch, EmptyPatternAndEmptyTextFindNothing)
{
    Text_list t({"abc"});
    const Text_search none(nullptr, 0, 0, false);
    EXPECT_TRUE(none.empty());
    EXPECT_FALSE(none.forward(t.head, Text_pos(), false).found);
    EXPECT_FALSE(none.backward(t.head, Text_pos()).found);
    Text_list empty;
    const Text_search s = searcher(0, "a", false);
    EXPECT_FALSE(s.forward(empty.head, Text_pos(), false).found);
    EXPECT_FALSE(s.backward(empty.head, Text_pos()).found);
}

// Characters of two bytes (a line read as Unicode) never match a one-byte pattern.
TEST(TextSearch, WideCharactersDoNotMatchTheirLowByte)
{
    Text_list t({"xax"});
    t.line(1)->buf()[1].c[0] = 1;
    EXPECT_FALSE(searcher(0, "a", false).forward(t.head, Text_pos(), false).found);
}
