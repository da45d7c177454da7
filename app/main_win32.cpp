// Process entry of tamo.exe: the C runtime calls main for a GUI program too;
// the Win32 host opens the window and runs the editor.
#include "app/entry.h"
#include "hosts/win32/win32_process.h"
#include "platform/crash_guard.h"

int main()
{
    install_crash_guard(rescue_text);
    return run_on_win32_host(
        [](q_ui32 inst, q_pchr cmd_line, q_si32 cmd_show) { return WinMain(inst, 0, cmd_line, cmd_show); });
}
