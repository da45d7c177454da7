// Counts the words, characters and lines of a text fed to it character by
// character (Alt+D). A word is a run of letters and digits with a hyphen
// or an apostrophe inside it ("кто-то", "don't"): one at its edge, or two
// in a row, ends the word.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include "platform/types.h"

// Whether u is a letter or a digit (Latin, Greek, Cyrillic and the other
// alphabets beside them; the signs and punctuation of the pages are not).
bool letter_or_digit(char32_t u);

class Word_counter {
public:
    void add(char32_t u);
    // The bytes of a text kept as UTF-8 (as a piece may end inside a
    // character, a sequence cut short waits for the next call).
    void add_utf8(const q_ui8 *p, std::size_t n);
    void line_end();  // a line ends: no word goes on across it

    std::uint64_t words = 0, chars = 0, lines = 0;

private:
    enum class At : q_ui8 { blank, word, joiner } at = At::blank;
    q_ui8 pending[4] = {};  // a UTF-8 sequence cut by the end of a piece
    q_ui8 n_pending = 0;
};

// "1 204 words, 7 311 characters, 118 lines", each word singular for one.
std::string count_message(const Word_counter &c);
