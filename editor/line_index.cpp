#include "editor/line_index.h"
#include <algorithm>

Q_str *Line_index::line(Q_str *top, Q_str *bottom, q_ui32 bottom_n, q_ui32 n, Q_str *known, q_ui32 known_n)
{
    const std::size_t slots = bottom_n / step + 1;
    // A walk from the bottom counts on bottom_n: the record made with one
    // line count holds for that count only.
    if (made != Q_str::relinks() || made_bottom != bottom_n || at.empty() || at[0] != top) {
        at.assign(slots, nullptr);
        at[0] = top;
        made = Q_str::relinks();
        made_bottom = bottom_n;
    }
    auto distance = [n](std::uint64_t m) { return n > m ? n - m : m - n; };
    // The recorded line nearest n: the slots below and above n, outwards
    // (slot 0, the top, is always there).
    const std::size_t below = std::min<std::size_t>(n / step, slots - 1);
    std::size_t near = 0;
    for (std::size_t d = 0; d <= below; ++d) {
        const std::size_t lo = below - d, hi = below + 1 + d;
        if (hi < slots && at[hi]) near = hi;
        if (at[lo] && (!near || distance(lo * step) <= distance(near * step))) near = lo;
        if (near || lo == 0) break;
    }
    Q_str *s = at[near];
    std::uint64_t i = near * step;
    if (bottom && distance(bottom_n) < distance(i)) {
        s = bottom;
        i = bottom_n;
    }
    if (known && distance(known_n) < distance(i)) {
        s = known;
        i = known_n;
    }
    // The walk records each step-th line it passes.
    q_ui32 phase = q_ui32(i % step);
    while (i < n && s->down) {
        s = s->down;
        ++i;
        if (++phase == step) {
            phase = 0;
            if (i / step < slots) at[i / step] = s;
        }
    }
    while (i > n && s->up) {
        s = s->up;
        --i;
        if (phase-- == 0) phase = step - 1;
        if (phase == 0 && i / step < slots) at[i / step] = s;
    }
    return s;
}

bool Line_index::agrees(Q_str *top) const
{
    if (made != Q_str::relinks()) return true;  // dropped at its next use
    Q_str *s = top;
    std::uint64_t i = 0;
    for (std::size_t k = 0; k < at.size(); ++k) {
        for (; s && i < k * step; ++i) s = s->down;
        if (at[k] && s != at[k]) return false;
    }
    return true;
}
