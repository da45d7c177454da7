// M_win timer tick: the clock, the function-key labels and the auto-save
// countdown.
#include <cstdio>
#include "app/main_window.h"
#include "app/main_window_labels.h"
#include "platform/diagnostics.h"

namespace {
const q_si16 au_ts = 700;  // seconds between automatic saves
}

q_ui16 M_win::in_tik(q_ui16 y)
{
    static const char p_name[] = "q_ui16 M_win::in_tik(q_ui16 y)";
    qcheck(1, 0, p_name);
    const q_ui16 r = q_si32(y) > q_si32(b[16].y2) - 5 ? 1 : 0;
    qcheck(2, 0, p_name);
    return r;
}

void M_win::tik()
{
    static const char p_name[] = "void M_win::tik(void)";
    qcheck(1, 0, p_name);
    dt.get();
    dt.str_print(reinterpret_cast<char *>(b14_s));
    b[14].refresh();
    view_hs();
    if (flg_au) {
        const q_si16 i = q_si16(dt.sec + 60 * dt.min);
        if (flg_au == 3) {
            flg_au = 1;
            au_h = dt.hour;
            au_s = q_si16(i + au_ts);
        } else {
            if (au_h != dt.hour || i > au_s) {
                au_h = dt.hour;
                au_s = q_si16(i + au_ts);
                tw.in_upr_chr(60, 0, 0, 0);
            }
            std::snprintf(reinterpret_cast<char *>(b16_s), sizeof b16_s, " Au %5.5d ", au_s - i);
            b[16].refresh();
        }
    }
    key_test(0);
    qcheck(2, 0, p_name);
}
