// The Windows clipboard as UTF-8 text. Writing replaces the contents with
// CF_UNICODETEXT and the ANSI CF_TEXT; reading prefers CF_UNICODETEXT, then
// CF_TEXT, CF_OEMTEXT and CF_DSPTEXT, each decoded in its own code page.
// False when the clipboard is held by another program or (reading) holds no
// text.
#pragma once
#include <string>
#include "hosts/win32/win_api.h"

bool clipboard_write_utf8(HWND owner, const std::string &utf8);
bool clipboard_read_utf8(HWND owner, std::string &utf8);
