// Process entry of tamo.exe: the C runtime calls main for a GUI program too;
// the Win32 host opens the window and runs the editor.
#include "app/entry.h"
#include "app/options.h"
#include "hosts/win32/command_line.h"
#include "hosts/win32/console_text.h"
#include "hosts/win32/win32_process.h"
#include "platform/crash_guard.h"

int main()
{
    install_crash_guard(rescue_text);
    Options o;
    std::string why;
    if (!parse_options(Program::tamo_exe, process_arguments(), o, why)) {
        tell_user("tamo: " + why + "\n" + usage_text(Program::tamo_exe), true);
        return 2;
    }
    if (o.help || o.version)
        return tell_user(o.help ? help_text(Program::tamo_exe) : version_text(), false) ? 0 : 1;
    prepare_start(o);
    // The first file named is opened; the others wait for several texts.
    return run_on_win32_host([](q_ui32 inst, q_pchr cmd_line,
                                q_si32 cmd_show) { return WinMain(inst, 0, cmd_line, cmd_show); },
                             o.files.empty() ? std::string() : o.files.front(), o.zoom_given ? o.zoom : 0);
}
