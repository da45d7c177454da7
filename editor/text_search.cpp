#include "editor/text_search.h"
#include "editor/code_page.h"
#include "platform/code_tables.h"

namespace {
bool is_upper(q_ui8 d) { return (d >= 'A' && d <= 'Z') || (d >= 0x80 && d <= 0x9F) || d == 0xF0; }

// The line after s when s is a piece whose file line goes on in it.
Q_str *continuation(const Q_str *s)
{
    Q_str *d = s->flg_end == 0 ? s->down : nullptr;
    return d && !d->is_sentinel() ? d : nullptr;
}

// A character of one byte (the high byte 0) equal to c after folding.
inline bool same(const Q_char &t, q_ui8 c, const q_ui8 *fold) { return t.c[0] == 0 && fold[t.c[1]] == c; }
}  // namespace

Text_search::Text_search(const q_ui8 *pattern, q_ui16 n, q_ui8 page, bool exact)
{
    for (int b = 0; b < 256; ++b) {
        fold[b] = q_ui8(b);
        if (exact) continue;
        // A letter only when it comes back from the display code unchanged:
        // ISO 8859-5's numero sign shows as Ё but is no letter.
        const q_ui8 d = q_ui8(page_code(page, q_ui16(b), 0));
        if (is_upper(d) && page_code(page, d, 1) == b) fold[b] = q_ui8(page_code(page, Q_code::key_to_down(d), 1));
    }
    pat.reserve(n);
    for (q_ui16 i = 0; i < n; ++i) pat.push_back(fold[pattern[i]]);
}

bool Text_search::match_at(Q_str *s, q_ui32 line, q_ui16 col, Text_pos &last) const
{
    q_ui32 i = col;
    for (std::size_t j = 0; j < pat.size(); ++j, ++i) {
        while (i >= s->len) {
            s = continuation(s);
            if (!s) return false;
            ++line;
            i = 0;
        }
        if (!same(s->buf()[i], pat[j], fold)) return false;
    }
    last.s = s;
    last.line = line;
    last.col = q_ui16(i - 1);
    return true;
}

bool Text_search::scan(Q_str *s, q_ui32 line, q_ui32 from, q_ui32 to, bool backwards, Text_match &m) const
{
    if (to > s->len) to = s->len;
    if (from >= to) return false;
    const Q_char *b = s->buf();
    const q_ui8 c0 = pat[0];
    for (q_ui32 k = 0; k < to - from; ++k) {
        const q_ui32 i = backwards ? to - 1 - k : from + k;
        if (same(b[i], c0, fold) && match_at(s, line, q_ui16(i), m.last)) {
            m.found = true;
            m.first.s = s;
            m.first.line = line;
            m.first.col = q_ui16(i);
            return true;
        }
    }
    return false;
}

Text_match Text_search::forward(Q_str &head, Text_pos from, bool at_from) const
{
    Text_match m;
    if (pat.empty()) return m;
    // From a sentinel (or without a line) the search starts at the top.
    Q_str *s = from.s && !from.s->is_sentinel() ? from.s : nullptr;
    q_ui32 line = s ? from.line : 1;
    const q_ui32 col = s ? from.col + (at_from ? 0u : 1u) : 0;
    if (!s) s = head.down;
    Q_str *const start = s;
    const q_ui32 start_line = line;
    for (q_ui32 c = col; !s->is_sentinel(); s = s->down, ++line, c = 0)
        if (scan(s, line, c, s->len, false, m)) return m;
    m.wrapped = true;
    line = 1;
    for (s = head.down; !s->is_sentinel(); s = s->down, ++line) {
        const bool last_line = s == start && line == start_line;
        if (scan(s, line, 0, last_line ? col : s->len, false, m)) return m;
        if (last_line) break;
    }
    m.wrapped = false;
    return m;
}

Text_match Text_search::backward(Q_str &head, Text_pos from) const
{
    Text_match m;
    if (pat.empty()) return m;
    // Backwards from a sentinel (or without a line) the search starts at the end.
    Q_str *s = from.s && !from.s->is_sentinel() ? from.s : nullptr;
    Q_str *bottom = head.seek_str(0, 2);
    q_ui32 line = s ? from.line : 0;
    q_ui32 col = s ? from.col : 0;
    if (!s) {
        // The line count is needed for the numbers: walk down once.
        for (Q_str *t = head.down; !t->is_sentinel(); t = t->down) ++line;
        s = bottom->up;
        if (s->is_sentinel()) return m;
        col = s->len;
    }
    Q_str *const start = s;
    const q_ui32 start_line = line, start_col = col;
    for (q_ui32 c = col; !s->is_sentinel(); s = s->up, --line, c = Q_str::len_max + 1u)
        if (scan(s, line, 0, c, true, m)) return m;
    m.wrapped = true;
    line = start_line;
    for (Q_str *t = start; !t->is_sentinel(); t = t->down) ++line;
    --line;
    for (s = bottom->up; !s->is_sentinel(); s = s->up, --line) {
        const bool first_line = s == start;
        if (scan(s, line, first_line ? start_col : 0, s->len, true, m)) return m;
        if (first_line) break;
    }
    m.wrapped = false;
    return m;
}
