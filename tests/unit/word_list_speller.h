// A speller for tests that knows the words it is given.
#pragma once
#include <set>
#include <string>
#include <vector>
#include "platform/speller.h"

// Knows the words given; records every word it is asked about.
class Word_list final : public Speller {
public:
    explicit Word_list(std::set<std::string> w) : words(std::move(w)) {}
    std::string why_not(Spell_lang) override { return ""; }
    bool known(Spell_lang l, const std::string &w) override
    {
        asked.push_back(std::string(l == Spell_lang::russian ? "ru:" : "en:") + w);
        return words.count(w) != 0;
    }
    std::vector<std::string> suggest(Spell_lang, const std::string &) override { return {}; }
    void add(Spell_lang, const std::string &w) override { words.insert(w); }
    std::set<std::string> words;
    std::vector<std::string> asked;
};
