// The modal dialogs of the desktop host. They are drawn by the editor
// itself; until then every dialog is cancelled.
#include "platform/sdl/sdl_host.h"

bool Sdl_host::file_dialog(bool, std::string &) { return false; }

Print_sink *Sdl_host::open_print_job(const char *, q_ui16) { return nullptr; }
