// A plain model of a text and of the file format, one byte at a time,
// to check the line store against.
#pragma once
#include <string>
#include <vector>
#include "editor/line_store.h"

struct Model_line {
    std::string text;
    bool end = true;  // flg_end
    bool operator==(const Model_line &) const = default;
};
using Model = std::vector<Model_line>;

// The file format, one byte at a time.
inline Model parse(const std::string &b)
{
    Model m;
    std::string cur;
    for (std::size_t i = 0; i < b.size();) {
        char c = b[i];
        if (c == '\r' || c == '\n') {
            m.push_back({cur, true});
            cur.clear();
            ++i;
            if (i < b.size() && (b[i] == '\r' || b[i] == '\n') && b[i] != c) ++i;
        } else if (cur.size() == Q_str::size_max) {
            m.push_back({cur, false});
            cur.clear();
        } else {
            cur += c;
            ++i;
        }
    }
    if (!cur.empty()) m.push_back({cur, true});
    return m;
}

inline std::string normal_form(const Model &m)
{
    std::string s;
    for (const Model_line &l : m) s += l.text + (l.end ? "\r\n" : "");
    return s;
}

inline Model model_of(Q_str &head)
{
    Model m;
    for (Q_str *s = head.down; s && !s->is_bottom(); s = s->down) {
        Model_line &l = m.emplace_back();
        l.text.resize(s->len);
        for (q_ui16 i = 0; i < s->len; ++i) l.text[i] = char(s->buf()[i].c[1]);
        l.end = s->flg_end;
    }
    return m;
}
