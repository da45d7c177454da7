// Process entry and the one window procedure of the program's own logic.
#pragma once
#include "platform/types.h"

// Starts the window, timer 1 and the language choice, loads the command
// line (when not empty) and runs the message loop. Returns the quit code.
int WinMain(q_ui32 hInstance, q_ui32 hPrevInstance, q_pchr lpszCmdLine, q_si32 nCmdShow);
// Routes each message to the main window, hiding the arrow around drawing.
q_si32 MainWndProc(q_ui32 hWnd, q_ui32 msg, q_ui32 wParam, q_si32 lParam);
// The waiting text of a paint; the main window's repaint covers it at once.
void PaintStr(q_ui32 hWnd);
// Writes the unsaved text out as the process dies (install_crash_guard).
void rescue_text();
