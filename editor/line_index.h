// Finding line n of a text without walking from its head: every step-th
// line's node, recorded as walks pass it. Any change to the links of any
// list (Q_str::relinks) drops the record, so it can never point at a node
// that moved or went; the next walks record it again.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>
#include "editor/line_store.h"

class Line_index {
public:
    explicit Line_index(q_ui32 every = 4096) : step(every) {}
    // Line n of the list headed by top (bottom is its bottom sentinel, line
    // bottom_n, or null), walked from the nearest of a recorded line, either
    // end and known (line known_n, when given). Past either end, that end.
    Q_str *line(Q_str *top, Q_str *bottom, q_ui32 bottom_n, q_ui32 n, Q_str *known, q_ui32 known_n);
    // Every recorded line is the line it stands for (tests check this).
    bool agrees(Q_str *top) const;

private:
    q_ui32 step;
    // at[i] is line i * step or null, while made == Q_str::relinks() and
    // the bottom is line made_bottom.
    std::vector<Q_str *> at;
    std::uint64_t made = 0;
    q_ui32 made_bottom = 0;
};
