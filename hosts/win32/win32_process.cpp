/*
 * Keeps the host on the stack for the whole run of the core, and uninstalls it before its
 * destructor runs.
 */
#include "hosts/win32/win32_process.h"
#include <cstdint>
#include <string>
#include "hosts/win32/win32_host.h"

q_si32 run_on_win32_host(Core_entry core, const std::string &file, int zoom)
{
    HINSTANCE inst = GetModuleHandleA(nullptr);
    STARTUPINFOA start{};
    start.cb = sizeof start;
    GetStartupInfoA(&start);
    // wShowWindow holds a meaningful value only when STARTF_USESHOWWINDOW is set.
    const int cmd_show = (start.dwFlags & STARTF_USESHOWWINDOW) ? start.wShowWindow : SW_SHOWDEFAULT;
    Win32_host win(inst, cmd_show, zoom);
    set_host(&win);
    std::string name = file;
    // Handles are passed on as the core's 32-bit values; it only keeps them.
    const q_si32 code = core(q_ui32(std::uintptr_t(inst)), reinterpret_cast<q_pchr>(name.data()), cmd_show);
    set_host(nullptr);
    return code;
}
