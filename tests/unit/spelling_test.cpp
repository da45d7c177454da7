// Spelling: the words of a line in each code page, as the dictionaries get
// them (UTF-8, by language), and the cache that keeps drawing from waiting.
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>
#include "editor/line_store.h"
#include "editor/spelling.h"
#include "platform/unicode_pages.h"
#include "tests/unit/word_list_speller.h"

namespace {

std::vector<Q_char> line_in(q_ui8 page, const std::string &utf8)
{
    std::vector<Q_char> line;
    for (q_ui8 b : utf8_to_page(page, utf8)) line.emplace_back(b);
    return line;
}

// "ru:слово@3" for each word: its language, UTF-8 and first column.
std::vector<std::string> words_of(q_ui8 page, const std::string &utf8)
{
    const std::vector<Q_char> line = line_in(page, utf8);
    std::vector<Spell_word> found;
    spell_words(line.data(), q_ui16(line.size()), page, found);
    std::vector<std::string> out;
    for (const Spell_word &w : found)
        out.push_back(std::string(w.lang == Spell_lang::russian ? "ru:" : "en:") + w.utf8 + "@" +
                      std::to_string(w.col) + "+" + std::to_string(w.len));
    return out;
}

bool page_holds(q_ui8 page, const std::string &utf8)
{
    std::size_t replaced = 0;
    utf8_to_page(page, utf8, &replaced);
    return replaced == 0;
}

TEST(Spelling, TheWordsOfALineGoAsUtf8ToTheirLanguageInEveryPage)
{
    using V = std::vector<std::string>;
    const struct {
        const char *text;
        V words;
    } cases[] = {
        {"Ёжик в тумане", {"ru:Ёжик@0+4", "ru:в@5+1", "ru:тумане@7+6"}},
        {"кто-то, don't", {"ru:кто-то@0+6", "en:don't@8+5"}},
        {"it’s", {"en:it's@0+4"}},  // the typographic apostrophe as the plain one
        {"-ещё- а--б 'c'", {"ru:ещё@1+3", "ru:а@6+1", "ru:б@9+1", "en:c@12+1"}},
        {"2027-й abc1 x", {"en:x@12+1"}},  // words with digits are not checked
        {"pусский", {"ru:pусский@0+7"}},   // a Latin p among Cyrillic letters: Russian, and wrong
        {"  ", {}},
    };
    for (q_ui8 page = 0; page < 4; ++page)
        for (const auto &c : cases) {
            if (!page_holds(page, c.text)) continue;  // CP866 and KOI8-R have no ’
            EXPECT_EQ(words_of(page, c.text), c.words) << c.text << " in page " << int(page);
        }
}

TEST(Spelling, ThePartOfALineInViewWidensToWholeWords)
{
    const std::vector<Q_char> line = line_in(0, "мама мыла раму");
    const struct {
        q_ui16 from, to, a, b;
    } cases[] = {{6, 8, 5, 9}, {4, 5, 0, 9}, {0, 99, 0, 14}, {12, 14, 10, 14}};
    for (const auto &c : cases) {
        q_ui16 a = c.from, b = c.to;
        widen_to_words(line.data(), q_ui16(line.size()), 0, a, b);
        EXPECT_EQ(a, c.a) << c.from;
        EXPECT_EQ(b, c.b) << c.from;
    }
}

TEST(Spelling, AWordIsUnmarkedUntilCheckedThenAskedOnceAndIgnoredOrAddedForGood)
{
    Word_list dict({"мороз", "солнце"});
    set_speller(&dict);
    Spelling s;
    ASSERT_EQ(s.turn_on(), "");
    const std::vector<Q_char> line = line_in(page_win1251, "мороз и солнце, морос");
    std::vector<Spell_word> unknown;
    s.unknown_words(line.data(), q_ui16(line.size()), page_win1251, unknown);
    EXPECT_TRUE(unknown.empty());  // nothing checked yet: drawing did not wait
    EXPECT_TRUE(dict.asked.empty());
    EXPECT_TRUE(s.waiting());
    while (!s.check_some(1)) {}
    s.unknown_words(line.data(), q_ui16(line.size()), page_win1251, unknown);
    ASSERT_EQ(unknown.size(), 2u);
    EXPECT_EQ(unknown[0].utf8, "и");
    EXPECT_EQ(unknown[1].utf8, "морос");
    EXPECT_EQ(unknown[1].col, 16);
    s.unknown_words(line.data(), q_ui16(line.size()), page_win1251, unknown);
    EXPECT_EQ(dict.asked.size(), 4u);  // from the cache the second time
    s.ignore(unknown[0]);
    s.add(unknown[1]);
    EXPECT_EQ(dict.words.count("морос"), 1u);
    s.forget();
    s.unknown_words(line.data(), q_ui16(line.size()), page_win1251, unknown);
    while (s.waiting()) s.check_some(1);
    s.unknown_words(line.data(), q_ui16(line.size()), page_win1251, unknown);
    EXPECT_TRUE(unknown.empty());
    set_speller(nullptr);
}

TEST(Spelling, WithoutDictionariesItSaysWhyAndStaysOff)
{
    Spelling s;
    EXPECT_EQ(s.turn_on(), "Spelling is not built into this program");
    EXPECT_FALSE(s.on);
}

}  // namespace
