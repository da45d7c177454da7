// Files dropped on the window (WM_DROPFILES, as Explorer sends it) reach
// the core as one QM_DROPFILES whose names are UTF-8, Cyrillic ones too.
#include <gtest/gtest.h>
#include <cstring>
#include "hosts/win32/win32_host.h"
#include <shlobj.h>  // DROPFILES

namespace {
std::vector<std::vector<std::string>> drops;
q_si32 core(q_ui32, q_ui32 msg, q_ui32, q_si32)
{
    if (msg == QM_DROPFILES) drops.push_back(host().take_dropped_files());
    return 0;
}

// The block a drop hands over: a DROPFILES header, then the wide names,
// each ended by a NUL, and one NUL more.
HGLOBAL drop_block(const std::vector<std::wstring> &names)
{
    std::size_t chars = 1;
    for (const std::wstring &n : names) chars += n.size() + 1;
    HGLOBAL h = GlobalAlloc(GHND, sizeof(DROPFILES) + chars * sizeof(wchar_t));
    auto *df = static_cast<DROPFILES *>(GlobalLock(h));
    df->pFiles = sizeof(DROPFILES);
    df->fWide = TRUE;
    auto *at = reinterpret_cast<wchar_t *>(df + 1);
    for (const std::wstring &n : names) {
        std::memcpy(at, n.c_str(), (n.size() + 1) * sizeof(wchar_t));
        at += n.size() + 1;
    }
    GlobalUnlock(h);
    return h;
}
}  // namespace

TEST(Drop, DroppedFilesReachTheCoreAsUtf8Names)
{
    Win32_host win(GetModuleHandleA(nullptr), SW_HIDE);
    set_host(&win);
    const HWND w = HWND(std::uintptr_t(win.create_window(640, 480, "drop test", false, core)));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(GetWindowLongW(w, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    SendMessageW(w, WM_DROPFILES, WPARAM(drop_block({L"C:\\Мои тексты\\Письмо.txt"})), 0);
    SendMessageW(w, WM_DROPFILES, WPARAM(drop_block({L"C:\\a.txt", L"C:\\b.txt"})), 0);
    const std::vector<std::vector<std::string>> want = {{"C:\\Мои тексты\\Письмо.txt"},
                                                        {"C:\\a.txt", "C:\\b.txt"}};
    EXPECT_EQ(drops, want);
    EXPECT_TRUE(win.take_dropped_files().empty());  // each drop is taken once
    set_host(nullptr);
}
