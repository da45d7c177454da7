// The words of a line as the spelling checks them: runs of letters with a
// hyphen or an apostrophe inside ("кто-то", "don't"), each in UTF-8 with the
// language whose dictionary knows it (Cyrillic letters: Russian, Latin
// ones: English). Words with digits, and words of other alphabets, are not
// checked.
#pragma once
#include <string>
#include <vector>
#include "platform/speller.h"
#include "platform/types.h"

struct Q_char;

struct Spell_word {
    q_ui16 col = 0, len = 0;  // the cells it takes in the line
    Spell_lang lang = Spell_lang::russian;
    std::string utf8;
};

// The words of n characters of a line in code page `page`.
void spell_words(const Q_char *line, q_ui16 n, q_ui8 page, std::vector<Spell_word> &out);
// Columns [from, to) of a line of n characters widened to whole words, so
// that the part of a long line in view is split as the whole line is.
void widen_to_words(const Q_char *line, q_ui16 n, q_ui8 page, q_ui16 &from, q_ui16 &to);
