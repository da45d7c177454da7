#include "hosts/win32/file_dialog.h"
#include <vector>
#include "hosts/win32/text_code.h"

namespace {

// "All Files" *.*, used as the filter list and as the custom filter, into
// which the dialog writes back the pattern in use: a pattern the user typed
// is offered again by the next dialog of the run. The custom filter may use
// only 45 of the 50 characters, so the list always ends in two NULs.
wchar_t filter[50] = L"All Files\0*.*";
constexpr DWORD custom_filter_room = 45;
constexpr DWORD path_room = 7000;  // the text window's file-name buffer
constexpr DWORD title_room = 25;

}  // namespace

// The wide dialogs: a name in any script, whatever the ANSI code page.
bool run_file_dialog(HWND owner, bool save, std::string &path)
{
    std::vector<wchar_t> file(path_room, L'\0');
    const std::wstring offered = wide_from(path, CP_UTF8);
    offered.copy(file.data(), path_room - 1);
    wchar_t title[30] = {};
    OPENFILENAMEW ofn{};
    ofn.lStructSize = OPENFILENAME_SIZE_VERSION_400W;
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = filter;
    ofn.lpstrCustomFilter = filter;
    ofn.nMaxCustFilter = custom_filter_room;
    ofn.nFilterIndex = 0;
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = path_room;
    ofn.lpstrFileTitle = title;
    ofn.nMaxFileTitle = title_room;
    BOOL chosen;
    if (save) {
        ofn.Flags = OFN_OVERWRITEPROMPT | OFN_NOVALIDATE | OFN_PATHMUSTEXIST;
        chosen = GetSaveFileNameW(&ofn);
    } else {
        ofn.Flags = OFN_NOVALIDATE | OFN_FILEMUSTEXIST;
        chosen = GetOpenFileNameW(&ofn);
    }
    if (!chosen) return false;
    path = bytes_from(file.data(), CP_UTF8);
    return true;
}
