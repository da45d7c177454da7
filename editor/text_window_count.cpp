// Alt+D: the words, characters and lines of the block, or of the text
// when none is marked, on the message line.
#include <algorithm>
#include "editor/text_window.h"
#include "editor/word_count.h"
#include "platform/message_line.h"
#include "platform/unicode_pages.h"

void T_win::count_words()
{
    Word_counter c;
    q_ui32 first = 1, last = all_s;
    q_ui32 c1 = 0, c2 = 0xFFFF;
    const bool cols = flg_blk && flg_blk_type == 1;
    // A block being marked reaches the cursor, as it is shown.
    if (flg_blk) {
        const q_ui32 end = flg_blk == 1 ? cur_line() : blk_s2;
        first = std::max<q_ui32>(std::min(blk_s1, end), 1);
        last = std::min(std::max(blk_s1, end), all_s);
        const q_ui32 end_col = flg_blk == 1 ? cur_col() : blk_c2;
        c1 = std::min<q_ui32>(blk_c1, end_col);
        c2 = std::max<q_ui32>(blk_c1, end_col);
    }
    Q_str *s = first <= last ? line(first) : nullptr;
    for (q_ui32 n = first; s && n <= last; ++n, s = s->down) {
        const q_ui16 len = s->get_len();
        const q_ui16 from = q_ui16(cols ? std::min<q_ui32>(c1, len) : 0);
        const q_ui16 to = q_ui16(cols ? std::min<q_ui32>(c2 + 1, len) : len);
        const Q_char *ch = s->get_char(0);
        q_ui8 bytes[256];
        for (q_ui16 i = from; i < to;) {
            if (form.raw) {
                // A text kept as UTF-8 bytes: its characters are decoded.
                q_ui16 k = 0;
                while (k < sizeof bytes && i < to) bytes[k++] = ch[i++].c[1];
                c.add_utf8(bytes, k);
            } else {
                const q_ui16 v = q_ui16(ch[i++]);
                c.add(v > 0xFF ? char32_t(v) : page_to_unicode(flg_code, q_ui8(v)));
            }
        }
        // The pieces of a long line are one line; a column block's rows are
        // lines of their own.
        if (cols || s->flg_end || n == last) c.line_end();
    }
    show_message("%s", count_message(c).c_str());
}
