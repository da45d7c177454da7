// The hunspell dictionaries as the Linux program uses them: UTF-8 words in,
// known or not, suggestions, and what is said without a dictionary.
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include "hosts/spell/hunspell_speller.h"

namespace {
const char debian_dir[] = "/usr/share/hunspell";

// Both languages' .dic files must be there, since the test that asks uses words of both; with only
// one, the other language's cases would fail.
bool installed()
{
    return std::filesystem::exists(std::string(debian_dir) + "/ru_RU.dic") &&
           std::filesystem::exists(std::string(debian_dir) + "/en_US.dic");
}

TEST(Hunspell_speller, KnowsTheWordsOfBothLanguagesInUtf8)
{
    // GTEST_SKIP returns from the test body, so a machine without the packages reports a skip, not
    // failures.
    if (!installed()) GTEST_SKIP() << "hunspell-ru and hunspell-en-us are not installed";
    Hunspell_speller s(debian_dir);
    // "pусский" begins with a Latin p: it looks right on screen but mixes alphabets, so it must be
    // unknown.
    const struct {
        Spell_lang lang;
        const char *word;
        bool known;
    } cases[] = {
        {Spell_lang::russian, "мороз", true},    {Spell_lang::russian, "Мороз", true},
        {Spell_lang::russian, "ёлка", true},     {Spell_lang::russian, "ещё", true},
        {Spell_lang::russian, "кто-то", true},   {Spell_lang::russian, "праснись", false},
        {Spell_lang::russian, "pусский", false}, {Spell_lang::english, "don't", true},
        {Spell_lang::english, "world", true},    {Spell_lang::english, "wrold", false},
    };
    for (const auto &c : cases) EXPECT_EQ(s.known(c.lang, c.word), c.known) << c.word;
    // Only the presence of the right word is checked, as the order and number of suggestions
    // depend on the installed dictionary.
    const std::vector<std::string> v = s.suggest(Spell_lang::russian, "праснись");
    EXPECT_NE(std::find(v.begin(), v.end(), "проснись"), v.end());
    s.add(Spell_lang::russian, "Тамо");
    EXPECT_TRUE(s.known(Spell_lang::russian, "Тамо"));
}

TEST(Hunspell_speller, WithoutADictionaryItNamesThePackageToInstall)
{
    Hunspell_speller s("");
    EXPECT_EQ(s.why_not(Spell_lang::russian), "No Russian dictionary: install hunspell-ru");
    EXPECT_EQ(s.why_not(Spell_lang::english), "No English dictionary: install hunspell-en-us");
    // The other test expects this same word to be known, so false here comes from the missing
    // dictionary, not the spelling.
    EXPECT_FALSE(s.known(Spell_lang::russian, "мороз"));
    EXPECT_TRUE(s.suggest(Spell_lang::russian, "мороз").empty());
}
}  // namespace
