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
