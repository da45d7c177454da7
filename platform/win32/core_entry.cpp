/*
 * Forwards its four arguments unchanged to WinMain and returns its result.
 */
#include "platform/win32/core_entry.h"
#include "app/entry.h"

q_si32 run_core_entry(q_ui32 inst, q_ui32 prev, q_pchr cmd_line, q_si32 cmd_show)
{
    return WinMain(inst, prev, cmd_line, cmd_show);
}
