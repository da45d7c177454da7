// Building line lists from strings and reading them back, for tests.
#pragma once
#include <string>
#include <vector>
#include "editor/line_store.h"

// One line as text; a trailing '~' in expectations marks flg_end 0.
inline std::string line_text(Q_str *s)
{
    std::string t;
    for (q_ui16 i = 0; i < s->len; ++i) t += char(s->buf()[i].c[1]);
    return s->flg_end ? t : t + "~";
}

// The text lines of the list holding s, sentinels left out.
inline std::vector<std::string> lines_of(Q_str *s)
{
    std::vector<std::string> v;
    for (Q_str *l = s->seek_str(1, 0); l && !l->is_bottom(); l = l->down) v.push_back(line_text(l));
    return v;
}

// Appends the lines to the list whose head is h; "~" at the end of a line
// sets flg_end 0. Returns line 1.
inline Q_str *fill(Q_str &h, const std::vector<std::string> &lines)
{
    Q_str *at = &h;
    for (const std::string &l : lines) {
        bool piece = !l.empty() && l.back() == '~';
        at = at->ins(l.data(), q_ui16(l.size() - piece), 0);
        if (piece) at->flg_end = 0;
    }
    return h.seek_str(1, 0);
}

// A list head that is emptied before it goes.
struct Text_list {
    Q_str head{nullptr};
    explicit Text_list(const std::vector<std::string> &lines = {}) { fill(head, lines); }
    ~Text_list() { head.erase_all(); }
    Q_str *line(q_si32 n) { return head.seek_str(n, 0); }
    std::vector<std::string> lines() { return lines_of(&head); }
};
