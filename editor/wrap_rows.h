// Soft wrap's rows: where each screen row of a line starts when the line
// is shown in rows of a given width. A row breaks after the last blank
// that fits in it; a word longer than a row is broken at the edge.
#pragma once
#include <vector>
#include "editor/line_store.h"

// The first column of each row of the len characters at ch in rows of
// width columns: 0 first, one entry a row (an empty line has one row).
void wrap_rows(const Q_char *ch, q_ui16 len, q_ui16 width, std::vector<q_ui16> &starts);
// The row (an index of starts) that holds column col; past the end the last.
q_ui16 wrap_row_of(const std::vector<q_ui16> &starts, q_ui32 col);
