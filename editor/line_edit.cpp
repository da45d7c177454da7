// Character edits inside a line, and the growth that replaces its node.
#include <cstring>
#include "editor/line_store.h"
#include "platform/call_trace.h"
#include "platform/diagnostics.h"
#include "platform/memory.h"

namespace {
// Warns under p_name when a line of need characters would pass the limit.
bool too_long(q_ui32 need, const char *p_name)
{
    if (need <= Q_str::len_max) return false;
    qwarning(p_name, "Line too long", "", "", "", 0, 0);
    return true;
}

void blanks(Q_char *d, q_ui32 from, q_ui32 to)
{
    for (q_ui32 i = from; i < to; ++i) d[i] = Q_char(q_ui8(' '));
}

// Characters a line needs for num characters at n (beyond the end, the gap
// is padded).
q_ui32 room_for(q_ui16 len, q_ui16 n, q_ui16 num) { return q_ui32(n > len ? n : len) + num; }

// The node to write need characters into: the line itself or its grown
// copy. ready is false when the write cannot go on (a sentinel, a line past
// the limit, no memory); the result is then what the edit returns.
Q_pstr with_room(Q_pstr line, q_ui32 need, const char *p_name, bool &ready)
{
    ready = false;
    if (line->is_sentinel() || too_long(need, p_name)) return line;
    Q_pstr s = line;
    if (need > s->size) {
        s = s->expand(q_ui16(need));
        if (need > s->size) return s;
    }
    Q_pstr held = s->hold(need, p_name);
    ready = held != nullptr;
    return held ? held : s;
}
}  // namespace

Q_pstr Q_str::hold(q_ui32 need, const char *p_name)
{
    if (!in_block || need <= len) return this;
    Q_pstr s = make(nullptr, 0, 0, size);
    if (!s) {
        qwarning(p_name, "No memory for string 1", "", "", "", 0, 0);
        return nullptr;
    }
    if (s->size != size) {  // its buffer failed, already reported
        destroy(s);
        return nullptr;
    }
    s->take_place_of(this);
    return s;
}

Q_pstr Q_str::expand(q_ui16 n)
{
    static const char p_name[] = "Q_pstr Q_str::expand(q_ui16 n)";
    Call_trace t(p_name);
    // A sentinel never grows (a list head is not on the heap).
    if (n < len || is_sentinel() || too_long(n, p_name)) return this;
    Q_pstr s = make(nullptr, n, 0);
    if (!s) {
        qwarning(p_name, "No memory for string 7", "", "", "", 0, 0);
        return this;
    }
    if (s->size < n) {  // its buffer failed, already reported
        destroy(s);
        return this;
    }
    s->take_place_of(this);
    return s;
}

void Q_str::take_place_of(Q_pstr old)
{
    len = old->len;
    flg_end = old->flg_end;
    flg_unicode = old->flg_unicode;
    std::memcpy(buf(), old->buf(), std::size_t(len) * sizeof(Q_char));
    Q_pstr above = old->up, below = old->down;
    destroy(old);
    ++relink_count;
    up = above;
    down = below;
    if (above) above->down = this;
    if (below) below->up = this;
}

Q_pstr Q_str::right(q_ui16 n)
{
    static const char p_name[] = "Q_pstr Q_str::right(q_ui16 n)";
    Call_trace t(p_name);
    if (n >= len || too_long(len + 1u, p_name)) return this;
    Q_pstr s = this;
    if (len >= size) {
        s = expand(q_ui16(len + 5 < len_max ? len + 5 : len_max));
        if (s->len >= s->size) return s;
    }
    Q_pstr held = s->hold(s->len + 1u, p_name);
    if (!held) return s;
    s = held;
    Q_char *b = s->buf();
    std::memmove(b + n + 1, b + n, std::size_t(s->len - n) * sizeof(Q_char));
    b[n] = Q_char(q_ui8(' '));
    ++s->len;
    return s;
}

void Q_str::left(q_ui16 n)
{
    Call_trace t("void Q_str::left(q_ui16 n)");
    if (n >= len) return;
    Q_char *b = buf();
    std::memmove(b + n, b + n + 1, std::size_t(len - n - 1) * sizeof(Q_char));
    --len;
}

Q_pstr Q_str::append()
{
    static const char p_name[] = "Q_pstr Q_str::append(void)";
    Call_trace t(p_name);
    if (is_sentinel() || !down || down->is_bottom()) return this;
    const q_ui32 total = q_ui32(len) + down->len;
    bool ready = false;
    Q_pstr s = with_room(this, total, p_name, ready);
    if (!ready) return s;
    Q_pstr next = s->down;
    std::memcpy(s->buf() + s->len, next->buf(), std::size_t(next->len) * sizeof(Q_char));
    s->len = q_ui16(total);
    // The joined line ends as its lower part did.
    s->flg_end = next->flg_end;
    destroy(next);
    return s;
}

void Q_str::del_c(q_ui16 n, q_ui16 num)
{
    Call_trace t("void Q_str::del_c(q_ui16 n,q_ui16 num)");
    if (is_sentinel() || n >= len) return;
    q_ui16 k = num < len - n ? num : q_ui16(len - n);
    Q_char *b = buf();
    std::memmove(b + n, b + n + k, std::size_t(len - n - k) * sizeof(Q_char));
    len = q_ui16(len - k);
}

Q_pstr Q_str::ins_c(q_ui16 n, const void *p, q_ui8 flg, q_ui16 num)
{
    static const char p_name[] = "Q_pstr Q_str::ins_c(q_ui16 n,void q_huge *p,q_ui8 flg,q_ui16 num)";
    Call_trace t(p_name);
    const q_ui32 need = room_for(len, n, num);
    bool ready = false;
    Q_pstr s = with_room(this, need, p_name, ready);
    if (!ready || !p) return s;
    Q_char *b = s->buf();
    if (n >= s->len) {
        blanks(b, s->len, n);
    } else {
        std::memmove(b + n + num, b + n, std::size_t(s->len - n) * sizeof(Q_char));
    }
    copy_chars(b + n, p, num, flg);
    s->len = q_ui16(need);
    return s;
}

Q_pstr Q_str::set_c(q_ui16 n, const void *p, q_ui8 flg, q_ui16 num)
{
    static const char p_name[] = "Q_pstr Q_str::set_c(q_ui16 n,void q_huge *p,q_ui8 flg,q_ui16 num)";
    Call_trace t(p_name);
    const q_ui32 need = room_for(len, n, num);
    bool ready = false;
    Q_pstr s = with_room(this, need, p_name, ready);
    if (!ready || !p) return s;
    Q_char *b = s->buf();
    blanks(b, s->len, n);
    copy_chars(b + n, p, num, flg);
    if (s->len < n + num) s->len = q_ui16(n + num);
    return s;
}

q_ui8 Q_str::set_unicode(q_ui8 flg)
{
    Call_trace t("q_ui8 Q_str::set_unicode(q_ui8 flg)");
    q_ui8 old = flg_unicode;
    flg_unicode = flg;
    return old;
}

Q_char *Q_str::get_char(q_ui16 n)
{
    qcheck(1, 0, "Q_char *Q_str::get_char(q_ui16 n)");
    if (n >= len) n = len ? q_ui16(len - 1) : 0;
    return buf() + n;
}
