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
    // The most likely page when the text reads as Russian words in it and
    // clearly better than in any other page; -1 otherwise (too few
    // letters, English, binary, or no page stands out).
    int confident_page() const;

private:
    std::int64_t score[4] = {};
    int prev[4] = {-1, -1, -1, -1};  // the letter before, -1 after a non-letter
    std::uint32_t letters[4] = {};
    std::uint32_t pairs[4] = {};  // letters that follow a letter
};

// The confident page of the n lines first to last (a long file line's
// pieces joined), or -1. A long text is judged by lines spread evenly over
// it, some 16 000 of them.
int confident_page_of(const Q_str *first, const Q_str *last, q_ui32 n);
