/*
 * Splits a line into words by the Unicode values of its characters, not their page bytes.
 * spell_words gathers one word at a time and hands it to finish, which files it under a language
 * or drops it, then empties it for the next. widen_to_words uses the same letter and joiner tests,
 * so its range does not end inside a word.
 */
#include "editor/spell_words.h"
#include "editor/line_store.h"
#include "editor/word_count.h"
#include "platform/unicode_pages.h"

namespace {
bool cyrillic(char32_t u) { return u >= 0x400 && u <= 0x52F; }
bool latin(char32_t u) { return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= 0xC0 && u <= 0x24F); }
bool digit(char32_t u) { return u >= '0' && u <= '9'; }
// The typographic apostrophe counts as the plain one, which the
// dictionaries spell with.
bool apostrophe(char32_t u) { return u == '\'' || u == 0x2019; }

// A single Cyrillic letter makes a mixed word Russian.
void finish(std::vector<Spell_word> &out, Spell_word &w, bool has_digit, bool has_cyr, bool has_lat)
{
    if (w.len && !has_digit && (has_cyr || has_lat)) {
        w.lang = has_cyr ? Spell_lang::russian : Spell_lang::english;
        out.push_back(std::move(w));
    }
    w = Spell_word{};
}
}  // namespace

void widen_to_words(const Q_char *line, q_ui16 n, q_ui8 page, q_ui16 &from, q_ui16 &to)
{
    const auto inside = [&](q_ui16 i) {
        const char32_t u = page_to_unicode(page, q_ui8(line[i]));
        return letter_or_digit(u) || u == '-' || apostrophe(u);
    };
    // With n 10, a range of 12 to 20 becomes 10 to 10.
    if (to > n) to = n;
    if (from > to) from = to;
    while (from > 0 && inside(q_ui16(from - 1))) --from;
    while (to < n && inside(to)) ++to;
}

void spell_words(const Q_char *line, q_ui16 n, q_ui8 page, std::vector<Spell_word> &out)
{
    out.clear();
    Spell_word w;
    bool has_digit = false, has_cyr = false, has_lat = false;
    for (q_ui16 i = 0; i <= n; ++i) {
        // The space read at i == n ends a word that runs to the end of the line.
        const char32_t u = i < n ? page_to_unicode(page, q_ui8(line[i])) : U' ';
        if (letter_or_digit(u)) {
            if (!w.len) w.col = i;
            // Counted from col, so the joiners passed are included: "don't" at column 4 has its t
            // at 8, which gives 5.
            w.len = q_ui16(i + 1 - w.col);
            w.utf8 += utf8_of_char(u);
            has_digit |= digit(u);
            has_cyr |= cyrillic(u);
            has_lat |= latin(u);
            continue;
        }
        // A joiner belongs to the word when a letter follows it.
        const bool joiner = u == '-' || apostrophe(u);
        if (joiner && w.len && w.col + w.len == i && i + 1 < n &&
            letter_or_digit(page_to_unicode(page, q_ui8(line[i + 1])))) {
            w.utf8 += u == '-' ? '-' : '\'';
            continue;
        }
        finish(out, w, has_digit, has_cyr, has_lat);
        has_digit = has_cyr = has_lat = false;
    }
}
