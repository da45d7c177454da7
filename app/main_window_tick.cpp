// M_win timer tick: the clock, the function-key labels and the auto-save
// countdown.
#include <cstdio>
#include "app/main_window.h"
#include "app/main_window_labels.h"
#include "platform/message_line.h"
#include "platform/call_trace.h"
#include "platform/scan_codes.h"

void M_win::tik()
{
    const Call_trace trace("void M_win::tik(void)");
    if (message_tick()) end_message();
    dt.get();
    dt.str_print(reinterpret_cast<char *>(b14_s));
    b[14].refresh();
    view_hs();
    tw.end_typing_run();
    if (flg_au) auto_save_due();
    key_test(0);
}
