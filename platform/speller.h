// The spelling dictionaries, behind an interface: the Linux program plugs
// in hunspell's (hosts/spell/), a build without them keeps the stand-in,
// which knows no language and says why.
#pragma once
#include <string>
#include <vector>
#include "platform/types.h"

enum class Spell_lang : q_ui8 { russian, english };
inline constexpr q_ui8 spell_langs = 2;

class Speller {
public:
    virtual ~Speller() = default;
    // Empty when the language's words can be checked; else why not, as the
    // message line tells the user ("No Russian dictionary: install
    // hunspell-ru"). May load the dictionary, once.
    virtual std::string why_not(Spell_lang l) = 0;
    // Words in UTF-8; false for a language that cannot be checked.
    virtual bool known(Spell_lang l, const std::string &word) = 0;
    virtual std::vector<std::string> suggest(Spell_lang l, const std::string &word) = 0;
    // Known from now on in this run (the personal word list adds its words).
    virtual void add(Spell_lang l, const std::string &word) = 0;
};

// The speller installed at start; without one, the stand-in.
Speller &speller();
void set_speller(Speller *s);
