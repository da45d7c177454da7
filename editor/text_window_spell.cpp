// The next misspelled word after the cursor (Shift+F8), shown as find
// shows a match: the word a block, the cursor on its first letter.
#include <vector>
#include "editor/spelling.h"
#include "editor/text_search.h"
#include "editor/text_window.h"

// Splits lines into words by the text's code page, searches from the cursor to the end and then
// from the top back round, and marks the first word the speller does not know. For a correction,
// word_at_cursor yields the word under the cursor and replace_word puts other bytes in its place.
// The latter takes only the column from the word and the line from the cursor, so the cursor must
// stay on that line in between.
T_win::Find_result T_win::next_misspelling()
{
    hist.end_run();
    const Text_pos from = cursor_pos();
    // From a sentinel the walk starts at the top.
    Q_str *s = from.s && !from.s->is_sentinel() ? from.s : nullptr;
    q_ui32 line = s ? from.line : 1;
    const q_ui32 col = s ? from.col + 1u : 0;  // a word starting after the cursor
    if (!s) s = str_top.down;
    Q_str *const start = s;
    const q_ui32 start_line = line;
    std::vector<Spell_word> words;
    Text_match m;
    const auto scan = [&](Q_str *t, q_ui32 ln, q_ui32 c1, q_ui32 c2) {
        spell_words(t->get_char(0), t->get_len(), flg_code, words);
        for (const Spell_word &w : words) {
            if (w.col < c1 || w.col >= c2 || !spelling().unknown_now(w)) continue;
            m.found = true;
            m.first = Text_pos{t, ln, w.col};
            m.last = Text_pos{t, ln, q_ui16(w.col + w.len - 1)};
            show_match(m, w.len);
            return true;
        }
        return false;
    };
    for (q_ui32 c = col; !s->is_sentinel(); s = s->down, ++line, c = 0)
        if (scan(s, line, c, 0xFFFF)) return Find_result::found;
    line = 1;
    for (s = str_top.down; !s->is_sentinel(); s = s->down, ++line) {
        // The second pass stops where the first began: with the cursor at column 4 the first takes
        // words from 5 on, this one those up to 4, so a word starting at the cursor comes last.
        const bool last_line = s == start && line == start_line;
        if (scan(s, line, 0, last_line ? col : 0xFFFF)) return Find_result::wrapped;
        if (last_line) break;
    }
    return Find_result::not_found;
}

bool T_win::word_at_cursor(Spell_word &w)
{
    const Text_pos at = cursor_pos();
    if (!at.s || at.s->is_sentinel()) return false;
    std::vector<Spell_word> words;
    spell_words(at.s->get_char(0), at.s->get_len(), flg_code, words);
    // The end is exclusive: a word at column 4 of length 3 matches columns 4 to 6, not 7.
    for (Spell_word &x : words)
        if (at.col >= x.col && at.col < x.col + x.len) {
            w = std::move(x);
            return true;
        }
    return false;
}

void T_win::replace_word(const Spell_word &w, const q_ui8 *with, q_ui16 n)
{
    Edit_pass ep(*this);
    const Text_pos at = cursor_pos();
    // A line now too short for the word is left alone.
    if (!at.s || at.s->is_sentinel() || w.col + w.len > at.s->get_len()) return;
    Text_match m;
    m.found = true;
    m.first = Text_pos{at.s, at.line, w.col};
    m.last = Text_pos{at.s, at.line, q_ui16(w.col + w.len - 1)};
    bool done = false;
    replace_match(m, replacement(with, n), true, done);
    unmark();
    refresh_str();
    light_cur();
}
