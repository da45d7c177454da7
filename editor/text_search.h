// Finding a pattern in a line list. Case is ignored, unless asked to be
// exact, for the Latin and Cyrillic letters of the text's code page (Ё and
// ё included), through the code tables. A match may run on from a piece of
// a long file line (flg_end 0) into the next piece. Searches go on past one
// end of the text from the other and say so.
#pragma once
#include <vector>
#include "editor/line_store.h"

// A character's place: its line node, that line's number (0 the top
// sentinel) and its column.
struct Text_pos {
    Q_str *s = nullptr;
    q_ui32 line = 0;
    q_ui16 col = 0;
};

struct Text_match {
    bool found = false;
    bool wrapped = false;  // found only after going on from the other end
    Text_pos first;        // the first character
    Text_pos last;         // the last one: on a later line when the match spans a piece cut
};

class Text_search {
public:
    // pattern: n characters in the text's code page `page` (flg_code).
    Text_search(const q_ui8 *pattern, q_ui16 n, q_ui8 page, bool exact);
    bool empty() const { return pat.empty(); }
    q_ui16 size() const { return q_ui16(pat.size()); }

    // The first match starting after `from` (at it when at_from); after the
    // last text line the search goes on from line 1 up to `from`.
    Text_match forward(Q_str &head, Text_pos from, bool at_from) const;
    // The last match starting before `from`; before line 1 it goes on from
    // the last text line back to `from`.
    Text_match backward(Q_str &head, Text_pos from) const;
    // Whether a match starts at column col of line s (number line); last is
    // then its last character.
    bool match_at(Q_str *s, q_ui32 line, q_ui16 col, Text_pos &last) const;

private:
    // The first (or last, when backwards) match starting in columns
    // [from, to) of one line.
    bool scan(Q_str *s, q_ui32 line, q_ui32 from, q_ui32 to, bool backwards, Text_match &m) const;

    q_ui8 fold[256];         // a byte to the one that stands for its letter in either case
    std::vector<q_ui8> pat;  // the pattern, folded
};
