// The one window the system draws into. Its picture is the framebuffer
// (graphics/framebuffer.h), which follows the client size; the host shows it.
#pragma once
#include "platform/messages.h"

// What the program's entry passed in, kept for the program's use.
extern q_ui32 hinst, hprevinst;
extern q_pchr cmdline;
extern q_si32 cmdshow;
// The main window and the current drawing window (always the same one);
// 0 until the window exists.
extern q_ui32 hwnd_main, hwnd_tek;
// The application's window procedure; every message is passed on to it.
extern Q_wndproc wndproc;

// Smallest client area that still holds one text row and one text column
// of the main window's layout; hosts keep the window at least this large.
constexpr q_ui16 min_client_w = 27, min_client_h = 86;

// Creates the window with a client area of xw x yw (0: 640 or 480 for that
// side), titled wname (null: "Q_win01"), shows it and
// delivers its first paint before returning. flg_mem_hdc and flg_own_hdc
// are accepted for the callers' sake: the framebuffer is always the one
// picture. Returns the window handle, or 0 on failure.
q_ui32 std_init_grf(q_ui32 hInstance, q_ui32 hPrevInstance, q_pchr lpszCmdLine, q_si32 nCmdShow,
                    Q_wndproc lpfnWndProc, q_ui16 xw, q_ui16 yw, const char *wname, q_ui8 flg_hide_cursor,
                    q_ui8 flg_mem_hdc, q_ui8 flg_own_hdc);
// Ends the program on Alt+X, keeps the framebuffer at the client size, and
// passes every message on to wndproc.
q_si32 std_wndproc_grf(q_ui32 hwnd, q_ui32 msg, q_ui32 wparam, q_si32 lparam);
void std_close_grf();
