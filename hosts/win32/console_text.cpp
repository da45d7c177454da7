/*
 * Turns line feeds into CR LF, then tries the standard handle, the parent's console and a message
 * box in turn; the first one available decides the result, so a failed write does not fall through
 * to the next.
 */
#include "hosts/win32/console_text.h"
#include "hosts/win32/text_code.h"
#include "hosts/win32/win_api.h"

namespace {

// A console takes UTF-16 whatever its code page; a file or a pipe the bytes.
bool write_to(HANDLE h, const std::string &text)
{
    DWORD mode, done = 0;
    // Succeeds only for a console handle, so it also tells a console from a file or pipe.
    if (GetConsoleMode(h, &mode)) {
        const std::wstring w = wide_from(text, CP_UTF8);
        return WriteConsoleW(h, w.data(), DWORD(w.size()), &done, nullptr) && done == w.size();
    }
    return WriteFile(h, text.data(), DWORD(text.size()), &done, nullptr) && done == text.size();
}

// Expects bare line feeds: "a\n" gives "a\r\n", but "a\r\n" would give "a\r\r\n".
std::string with_crlf(const std::string &text)
{
    std::string t;
    for (char c : text) t += c == '\n' ? "\r\n" : std::string(1, c);
    return t;
}

}  // namespace

bool tell_user(const std::string &text, bool error)
{
    const std::string t = with_crlf(text);
    // Handed down by a shell that redirected it, or by the starting program.
    HANDLE h = GetStdHandle(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (h && h != INVALID_HANDLE_VALUE && GetFileType(h) != FILE_TYPE_UNKNOWN) return write_to(h, t);
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        // Read access is needed too, since write_to calls GetConsoleMode on this handle.
        HANDLE c = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                               nullptr, OPEN_EXISTING, 0, nullptr);
        const bool ok = c != INVALID_HANDLE_VALUE && write_to(c, t);
        if (c != INVALID_HANDLE_VALUE) CloseHandle(c);
        // A process can have only one console, so without this a later call's AttachConsole would
        // fail.
        FreeConsole();
        return ok;
    }
    MessageBoxW(nullptr, wide_from(t, CP_UTF8).c_str(), L"Tamo editor",
                MB_OK | MB_TASKMODAL | (error ? MB_ICONERROR : MB_ICONINFORMATION));
    return true;
}
