// Guessing which of the four code pages a text's bytes are in, from how
// often Russian letters and letter pairs come in Russian prose.
#pragma once
#include <cstdint>
#include "editor/line_store.h"

class Page_guess {
public:
    static constexpr std::uint32_t min_letters = 8;  // fewer Cyrillic letters tell nothing

    void add(const Q_char *c, q_ui16 n);  // more characters of the current line
    void line_end();                      // no pair spans a line end
    // The most likely page, or -1 when the text has fewer than min_letters
    // Cyrillic letters in it.
    int page() const;

private:
    std::int64_t score[4] = {};
    int prev[4] = {-1, -1, -1, -1};  // the letter before, -1 after a non-letter
    std::uint32_t letters[4] = {};
};
