#include "editor/wrap_rows.h"

void wrap_rows(const Q_char *ch, q_ui16 len, q_ui16 width, std::vector<q_ui16> &starts)
{
    starts.assign(1, 0);
    if (width == 0) return;
    q_ui32 start = 0;
    while (len - start > width) {
        q_ui32 next = start + width;
        for (q_ui32 i = next; i-- > start;)
            if (q_ui16(ch[i]) == ' ') {
                next = i + 1;
                break;
            }
        starts.push_back(q_ui16(next));
        start = next;
    }
}

q_ui16 wrap_row_of(const std::vector<q_ui16> &starts, q_ui32 col)
{
    q_ui16 r = 0;
    while (r + 1u < starts.size() && starts[r + 1] <= col) ++r;
    return r;
}

void Wrap_layout::use(q_ui16 w, std::uint64_t st)
{
    if (w == 0) w = 1;
    if (w == width && st == stamp && Q_str::relinks() == relinks) return;
    carries.clear();
    width = w;
    stamp = st;
    relinks = Q_str::relinks();
}

void Wrap_layout::rows(Q_str *s, std::vector<q_ui16> &starts)
{
    const bool first = !continues(s->up);
    if (first && !continues(s)) {
        wrap_rows(s->get_char(0), s->get_len(), width, starts);
        return;
    }
    Row_place p = first ? Row_place{s, 0} : carry(s);
    starts.clear();
    if (p.s == s) starts.push_back(p.col);
    Row_place n;
    bool more = false;
    while ((more = next(p, n)) && n.s == s) {
        starts.push_back(n.col);
        p = n;
    }
    if (continues(s)) carries[s->down] = more && n == Row_place{s->down, 0} ? n : p;
}

bool Wrap_layout::next(Row_place p, Row_place &n)
{
    if (q_ui32(p.col) + width < p.s->get_len()) {
        // The row and the character after it lie in this piece.
        const Q_char *ch = p.s->get_char(0);
        q_ui32 at = p.col + width;
        for (q_ui32 i = at; i-- > p.col;)
            if (q_ui16(ch[i]) == ' ') {
                at = i + 1;
                break;
            }
        n = {p.s, q_ui16(at)};
        return true;
    }
    gathered.clear();
    places.clear();
    for (Row_place q = p; gathered.size() <= width;) {
        if (q.col < q.s->get_len()) {
            gathered.push_back(*q.s->get_char(q.col));
            places.push_back(q);
            ++q.col;
        } else if (continues(q.s)) {
            q = {q.s->down, 0};
        } else {
            return false;  // the file line ends in this row
        }
    }
    std::size_t at = width;
    for (std::size_t i = width; i-- > 0;)
        if (q_ui16(gathered[i]) == ' ') {
            at = i + 1;
            break;
        }
    n = places[at];
    return true;
}

Row_place Wrap_layout::settled(Row_place p)
{
    while (p.col >= p.s->get_len() && continues(p.s)) {
        p.col = q_ui16(p.col - p.s->get_len());
        p.s = p.s->down;
    }
    return p;
}

Row_place Wrap_layout::holding(Q_str *s, q_ui16 col)
{
    rows(s, scratch);
    for (std::size_t r = scratch.size(); r-- > 0;)
        if (scratch[r] <= col) return {s, scratch[r]};
    return carry(s);
}

Row_place Wrap_layout::carry(Q_str *s)
{
    const auto known = carries.find(s);
    if (known != carries.end()) return known->second;
    // From the file line's first piece, or the nearest whose carry is
    // known, each piece laid out tells the next one's.
    Q_str *u = s->up;
    while (continues(u->up) && carries.find(u) == carries.end()) u = u->up;
    for (; u != s; u = u->down) rows(u, scratch);
    return carries[s];
}

void Wrap_layout::changed(Q_str *s, std::uint64_t before, std::uint64_t after)
{
    if (stamp != before) return;
    stamp = after;
    // The rows of s and of every later piece; and the first row of an
    // earlier piece whose first row may reach into s.
    for (Q_str *p = s; continues(p); p = p->down) carries.erase(p->down);
    carries.erase(s);
    std::size_t reach = 0;  // from the start of p to the start of s
    for (Q_str *p = s; continues(p->up);) {
        p = p->up;
        reach += p->get_len();
        if (reach >= width) break;
        carries.erase(p);
    }
}
