// The common open and save dialogs. path: in, the offered name; out, the
// chosen full path. False when the user cancels or the dialog fails.
#pragma once
#include <string>
#include "hosts/win32/win_api.h"

bool run_file_dialog(HWND owner, bool save, std::string &path);
