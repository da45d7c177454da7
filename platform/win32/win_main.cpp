// Process entry of tamo.exe: installs the Win32 host and runs the editor.
// The build renames the core's WinMain by a macro; this one is the native
// entry the C runtime calls.
#undef WinMain
#include <cstdint>
#include <string>
#include "platform/win32/command_line.h"
#include "platform/win32/core_entry.h"
#include "platform/win32/win32_host.h"

int WINAPI WinMain(HINSTANCE inst, HINSTANCE prev, LPSTR cmd_line, int cmd_show)
{
    Win32_host win(inst, cmd_show);
    set_host(&win);
    std::string line = bare_command_line(cmd_line);
    // Handles are passed on as the core's 32-bit values; it only keeps them.
    const q_si32 code = run_core_entry(q_ui32(std::uintptr_t(inst)), q_ui32(std::uintptr_t(prev)),
                                       reinterpret_cast<q_pchr>(line.data()), cmd_show);
    set_host(nullptr);
    return code;
}
