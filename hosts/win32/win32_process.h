// The Win32 host of this process, for app/main: the entry passes in the
// core's own entry, so that the host never includes the app.
#pragma once
#include <string>
#include "platform/types.h"

// The core's entry as the host calls it: the module handle (a 32-bit value
// the core only keeps), the file to open and the window's show mode.
using Core_entry = q_si32 (*)(q_ui32 inst, q_pchr cmd_line, q_si32 cmd_show);

// Opens the Win32 host at `zoom` (0: the last run's, else as the monitor's
// DPI asks), installs it, runs `core` with the file to open at start
// (empty: none) and returns its exit code.
q_si32 run_on_win32_host(Core_entry core, const std::string &file, int zoom);
