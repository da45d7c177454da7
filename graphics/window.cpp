#include "graphics/window.h"
#include "graphics/framebuffer.h"
#include "graphics/palette.h"
#include "platform/host.h"
#include "platform/scan_codes.h"
#include "platform/typed_chars.h"

q_ui32 hinst = 0, hprevinst = 0;
q_pchr cmdline = nullptr;
q_si32 cmdshow = 0;
q_ui32 hwnd_main = 0, hwnd_tek = 0;
Q_wndproc wndproc = nullptr;

namespace {

const char szApplName[20] = "Q_win01";
const q_ui16 default_client_w = 640, default_client_h = 480;

void fit_framebuffer_to_client() { screen_fb().resize(host().client_width(), host().client_height()); }

// The scan code of the last key that typed its character with Alt held
// (AltGr): its release is no Alt+X either.
q_ui8 typed_with_alt = 0;

bool is_alt_x(q_ui32 msg, q_ui32 wparam, q_si32 lparam)
{
    // Only the X key: Alt with F9 (0x78) or Insert (0x2D) must reach the
    // editor like any other key, or a stray key would throw away the text.
    // A key that types a character (AltGr+X is a letter in Polish) is no
    // command, nor are the characters themselves.
    if (msg < QM_KEYDOWN || msg > QM_SYSDEADCHAR || msg == QM_CHAR || msg == QM_DEADCHAR) return false;
    if (!key_alt_context(lparam) || (key_scan_code(lparam) != sc_x && wparam != 'X')) return false;
    const bool down = msg == QM_KEYDOWN || msg == QM_SYSKEYDOWN, up = msg == QM_KEYUP || msg == QM_SYSKEYUP;
    if (down && key_makes_char()) {
        typed_with_alt = key_scan_code(lparam);
        return false;
    }
    if (up && typed_with_alt == key_scan_code(lparam)) {
        typed_with_alt = 0;
        return false;
    }
    return true;
}

}  // namespace

q_ui32 std_init_grf(q_ui32 hInstance, q_ui32 hPrevInstance, q_pchr lpszCmdLine, q_si32 nCmdShow,
                    Q_wndproc lpfnWndProc, q_ui16 xw, q_ui16 yw, const char *wname, q_ui8 flg_hide_cursor, q_ui8,
                    q_ui8)
{
    hinst = hInstance;
    hprevinst = hPrevInstance;
    cmdline = lpszCmdLine;
    cmdshow = nCmdShow;
    wndproc = lpfnWndProc;
    if (!wname) wname = szApplName;
    if (!xw) xw = default_client_w;
    if (!yw) yw = default_client_h;

    // The host receives std_wndproc_grf, which calls wndproc without a null check, so wndproc has
    // to be stored before this.
    hwnd_main = hwnd_tek = host().create_window(xw, yw, wname, flg_hide_cursor != 0, std_wndproc_grf);
    if (!hwnd_main) return 0;
    // Size, palette, pen and brush must be ready before show_window, which delivers the first
    // paint.
    fit_framebuffer_to_client();
    load_std_pal();
    rebuild_pen();
    rebuild_brush();
    host().show_window();
    return hwnd_main;
}

q_si32 std_wndproc_grf(q_ui32 hwnd, q_ui32 msg, q_ui32 wparam, q_si32 lparam)
{
    if (is_alt_x(msg, wparam, lparam)) host().fatal_exit(" User Alt-X pressed , programm terminated.");
    // Width is the low half of lparam and height the high half: 0x01E00280 means 640 x 480.
    // Resizing comes first so that wndproc already finds the new framebuffer.
    if (msg == QM_SIZE) screen_fb().resize(q_ui16(lparam), q_ui16(q_ui32(lparam) >> 16));
    return wndproc(hwnd, msg, wparam, lparam);
}

void std_close_grf()
{
    hwnd_main = hwnd_tek = 0;
    wndproc = nullptr;
}
