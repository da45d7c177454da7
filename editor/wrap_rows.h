// Soft wrap's rows: where each screen row of a line starts when the line
// is shown in rows of a given width. A row breaks after the last blank
// that fits in it; a word longer than a row is broken at the edge.
#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>
#include "editor/line_store.h"

// The first column of each row of the len characters at ch in rows of
// width columns: 0 first, one entry a row (an empty line has one row).
void wrap_rows(const Q_char *ch, q_ui16 len, q_ui16 width, std::vector<q_ui16> &starts);
// The row (an index of starts) that holds column col; past the end the last.
q_ui16 wrap_row_of(const std::vector<q_ui16> &starts, q_ui32 col);

// Column col of line s.
struct Row_place {
    Q_str *s = nullptr;
    q_ui16 col = 0;
    bool operator==(const Row_place &o) const { return s == o.s && col == o.col; }
};

// The rows of a text's lines with the pieces of a long file line joined,
// as a save joins them: a row may start in one piece and go on in the
// next. A line's rows are those that start in it, so a short piece inside
// a row has none. Where the rows of a piece start depends on every piece
// before it; that is remembered while the text and the width stay.
class Wrap_layout {
public:
    // Rows of width columns in a text whose change count is stamp:
    // another width, stamp or linking of lines forgets what is known.
    void use(q_ui16 width, std::uint64_t stamp);
    void forget() { carries.clear(); }
    // The text changed inside line s alone (no line linked anew), from
    // change count before to after: what the change may have moved is
    // forgotten, the rest kept. Any other change forgets all (use).
    void changed(Q_str *s, std::uint64_t before, std::uint64_t after);
    // The columns of s where its rows start, first to last.
    void rows(Q_str *s, std::vector<q_ui16> &starts);
    // The start of the row after the one that starts at p; false when
    // p's row is the last of its file line.
    bool next(Row_place p, Row_place &n);
    // Column col of s as a place where a row may start: past the end of
    // a piece it is the next piece's start.
    static Row_place settled(Row_place p);
    // Line s goes on in the next line without a line end.
    static bool continues(const Q_str *s)
    {
        return s && !s->is_sentinel() && s->flg_end == 0 && s->down && !s->down->is_sentinel();
    }
    // The row that holds column col of s: where it starts.
    Row_place holding(Q_str *s, q_ui16 col);

private:
    Row_place carry(Q_str *s);  // the start of the row that holds column 0 of s
    q_ui16 width = 0;
    std::uint64_t stamp = 0, relinks = 0;
    std::unordered_map<const Q_str *, Row_place> carries;  // of pieces after a file line's first
    std::vector<Q_char> gathered;                          // a row's characters across pieces
    std::vector<Row_place> places;                         // and where each is
    std::vector<q_ui16> scratch;
};
