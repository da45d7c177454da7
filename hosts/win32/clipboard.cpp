#include "hosts/win32/clipboard.h"
#include <cstring>
#include "hosts/win32/text_code.h"

namespace {

// Hands a copy of the bytes to the clipboard, which then owns the block.
bool put(UINT format, const void *data, std::size_t size)
{
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!mem) return false;
    void *p = GlobalLock(mem);
    if (!p) {
        GlobalFree(mem);
        return false;
    }
    std::memcpy(p, data, size);
    GlobalUnlock(mem);
    if (SetClipboardData(format, mem)) return true;
    GlobalFree(mem);
    return false;
}

// The text of one format up to its NUL, never past the block's end.
bool take(UINT format, std::wstring &wide)
{
    HANDLE mem = GetClipboardData(format);
    if (!mem) return false;
    const void *p = GlobalLock(mem);
    if (!p) return false;
    const std::size_t size = GlobalSize(mem);
    if (format == CF_UNICODETEXT) {
        const auto *w = static_cast<const wchar_t *>(p);
        wide.assign(w, wcsnlen(w, size / sizeof(wchar_t)));
    } else {
        const auto *b = static_cast<const char *>(p);
        const UINT cp = format == CF_OEMTEXT ? CP_OEMCP : CP_ACP;
        wide = wide_from(std::string(b, strnlen(b, size)), cp);
    }
    GlobalUnlock(mem);
    return true;
}

}  // namespace

bool clipboard_write_utf8(HWND owner, const std::string &utf8)
{
    const std::wstring wide = wide_from(utf8, CP_UTF8);
    const std::string ansi = bytes_from(wide, CP_ACP);
    if (!OpenClipboard(owner)) return false;
    // Emptying makes us the owner, without which other programs (X ones
    // under Wine) are never told of the new text.
    EmptyClipboard();
    const bool unicode = put(CF_UNICODETEXT, wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
    const bool ansi_ok = put(CF_TEXT, ansi.c_str(), ansi.size() + 1);
    CloseClipboard();
    return unicode && ansi_ok;
}

bool clipboard_read_utf8(HWND owner, std::string &utf8)
{
    if (!OpenClipboard(owner)) return false;
    std::wstring wide;
    bool found = false;
    for (UINT format : {UINT(CF_UNICODETEXT), UINT(CF_TEXT), UINT(CF_OEMTEXT), UINT(CF_DSPTEXT)})
        if ((found = take(format, wide))) break;
    CloseClipboard();
    if (found) utf8 = bytes_from(wide, CP_UTF8);
    return found;
}
