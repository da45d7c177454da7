#include "hosts/win32/file_dialog.h"
#include <vector>

namespace {

// "All Files" *.*, used as the filter list and as the custom filter, into
// which the dialog writes back the pattern in use: a pattern the user typed
// is offered again by the next dialog of the run. The custom filter may use
// only 45 of the 50 bytes, so the list always ends in two NULs.
char filter[50] = "All Files\0*.*";
constexpr DWORD custom_filter_room = 45;
constexpr DWORD path_room = 7000;  // the text window's file-name buffer
constexpr DWORD title_room = 25;

}  // namespace

bool run_file_dialog(HWND owner, bool save, std::string &path)
{
    std::vector<char> file(path_room, '\0');
    path.copy(file.data(), path_room - 1);
    char title[30] = {};
    OPENFILENAMEA ofn{};
    ofn.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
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
        chosen = GetSaveFileNameA(&ofn);
    } else {
        ofn.Flags = OFN_NOVALIDATE | OFN_FILEMUSTEXIST;
        chosen = GetOpenFileNameA(&ofn);
    }
    if (!chosen) return false;
    path = file.data();
    return true;
}
