// The window's zoom: WM_DPICHANGED (the window moved to a monitor of
// another DPI, or the setting changed) zooms the picture into the size
// Windows suggests, and a zoom step grows or shrinks the window itself,
// the layout staying 640 x 480.
#include <gtest/gtest.h>
#include "hosts/win32/win32_host.h"

namespace {
q_si32 told = 0;  // the layout size the core was told last
q_si32 core(q_ui32, q_ui32 msg, q_ui32, q_si32 lp)
{
    if (msg == QM_SIZE) told = lp;
    return 0;
}

SIZE client(HWND w)
{
    RECT r;
    GetClientRect(w, &r);
    return SIZE{r.right, r.bottom};
}

// The layout is 640 x 480, shown at zoom z, and the core knows it.
void expect_zoom(HWND w, const Win32_host &host, int z, const char *after)
{
    EXPECT_EQ(client(w).cx, 640 * z) << after;
    EXPECT_EQ(client(w).cy, 480 * z) << after;
    EXPECT_EQ(host.client_width(), 640) << after;
    EXPECT_EQ(host.client_height(), 480) << after;
    EXPECT_EQ(told, MAKELPARAM(640, 480)) << after;
}
}  // namespace

TEST(Zoom, DpiChangedZoomsIntoTheSuggestedRectangle)
{
    Win32_host host(GetModuleHandleW(nullptr), SW_HIDE, 1);
    const HWND w = HWND(std::uintptr_t(host.create_window(640, 480, "zoom test", false, core)));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(client(w).cx, 640);
    for (int dpi : {192, 96, 144}) {  // 144 rounds to 2, as 1.5 does
        const int z = (dpi + 48) / 96;
        RECT r{100, 100, 100 + 640 * z, 100 + 480 * z};
        AdjustWindowRect(&r, WS_OVERLAPPEDWINDOW, FALSE);
        SendMessageW(w, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), LPARAM(&r));
        RECT at;
        GetWindowRect(w, &at);
        EXPECT_EQ(at.left, r.left) << dpi;
        expect_zoom(w, host, z, dpi == 192 ? "192 dpi" : dpi == 96 ? "96 dpi" : "144 dpi");
    }
}

// Ctrl with the wheel, as Ctrl+= and Ctrl+-: the window follows the zoom.
TEST(Zoom, AZoomStepResizesTheWindow)
{
    Win32_host host(GetModuleHandleW(nullptr), SW_HIDE, 2);
    const HWND w = HWND(std::uintptr_t(host.create_window(640, 480, "zoom test", false, core)));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(client(w).cx, 1280);
    SendMessageW(w, WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, WORD(-WHEEL_DELTA)), 0);
    expect_zoom(w, host, 1, "Ctrl+wheel down");
    SendMessageW(w, WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, WORD(-WHEEL_DELTA)), 0);
    expect_zoom(w, host, 1, "Ctrl+wheel down at zoom 1");
    SendMessageW(w, WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, WHEEL_DELTA), 0);
    expect_zoom(w, host, 2, "Ctrl+wheel up");
}
