// M_win timer tick: the clock, the function-key labels and the auto-save
// countdown.
#include <cstdio>
#include "app/main_window.h"
#include "app/main_window_labels.h"
#include "platform/message_line.h"
#include "platform/call_trace.h"
#include "platform/scan_codes.h"

namespace {
const q_si16 au_ts = 700;  // seconds between automatic saves
}

void M_win::tik()
{
    const Call_trace trace("void M_win::tik(void)");
    if (message_tick()) end_message();
    dt.get();
    dt.str_print(reinterpret_cast<char *>(b14_s));
    b[14].refresh();
    view_hs();
    tw.end_typing_run();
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
                // An unchanged text is in its file already.
                if (tw.changed()) tw.auto_save();
            }
            std::snprintf(reinterpret_cast<char *>(b16_s), sizeof b16_s, " Au %5.5d ", au_s - i);
            b[16].refresh();
        }
    }
    key_test(0);
}
