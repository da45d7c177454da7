// The messages a host delivers to the window procedure. Numbers and the
// lParam layout of key messages match the Win32 ones, so a Win32 host can
// pass native messages through unchanged.
#pragma once
#include "platform/types.h"

struct Q_msg {
    q_ui32 msg = 0;
    q_ui32 wparam = 0;
    q_si32 lparam = 0;
};

typedef q_si32 (*Q_wndproc)(q_ui32 hwnd, q_ui32 msg, q_ui32 wparam, q_si32 lparam);

enum : q_ui32 {
    QM_DESTROY = 0x0002,
    QM_CLOSE = 0x0010,      // a request to close (the frame's button): the editor may ask first
    QM_SIZE = 0x0005,       // lparam: client width | height << 16
    QM_SETFOCUS = 0x0007,   // the window got the keyboard focus
    QM_KILLFOCUS = 0x0008,  // the window lost it: keys go to another window
    QM_PAINT = 0x000F,
    QM_QUERYNEWPALETTE = 0x030F,
    QM_KEYDOWN = 0x0100,
    QM_KEYUP = 0x0101,
    QM_CHAR = 0x0102,
    QM_DEADCHAR = 0x0103,
    QM_SYSKEYDOWN = 0x0104,
    QM_SYSKEYUP = 0x0105,
    QM_SYSCHAR = 0x0106,
    QM_SYSDEADCHAR = 0x0107,
    QM_UNICHAR = 0x0109,    // wparam: a whole character (UTF-32); QM_CHAR carries UTF-16 units
    QM_TIMER = 0x0113,      // wparam: timer identifier
    QM_MOUSEMOVE = 0x0200,  // lparam: x | y << 16
    QM_LBUTTONDOWN = 0x0201,
    QM_LBUTTONUP = 0x0202,
    QM_LBUTTONDBLCLK = 0x0203,
    QM_RBUTTONDOWN = 0x0204,
    QM_RBUTTONUP = 0x0205,
    QM_RBUTTONDBLCLK = 0x0206,
    QM_MBUTTONDOWN = 0x0207,
    QM_MBUTTONUP = 0x0208,
    QM_MBUTTONDBLCLK = 0x0209,
    QM_MOUSEWHEEL = 0x020A,   // wparam: key flags | signed delta << 16 (wheel_notch a notch)
    QM_MOUSEHWHEEL = 0x020E,  // the same sideways; a positive delta turns right
    QM_DROPFILES = 0x0233,    // files were dropped on the window: Host::take_dropped_files names them
};

// Key flags in the low word of mouse messages' wparam.
constexpr q_ui32 QMK_SHIFT = 0x0004, QMK_CONTROL = 0x0008;
inline constexpr int wheel_notch = 120;

inline q_ui32 wheel_wparam(int delta, q_ui32 flags) { return flags | q_ui32(q_ui16(q_si16(delta))) << 16; }
inline int wheel_delta(q_ui32 wparam) { return q_si16(q_ui16(wparam >> 16)); }

// The messages the core's window procedure knows; a host hands others to
// its window system.
inline bool is_core_message(q_ui32 msg)
{
    switch (msg) {
    case QM_DESTROY:
    case QM_CLOSE:
    case QM_SIZE:
    case QM_SETFOCUS:
    case QM_KILLFOCUS:
    case QM_PAINT:
    case QM_QUERYNEWPALETTE:
    case QM_TIMER:
    case QM_DROPFILES: return true;
    default:
        return (msg >= QM_KEYDOWN && msg <= QM_UNICHAR) || (msg >= QM_MOUSEMOVE && msg <= QM_MOUSEWHEEL) ||
               msg == QM_MOUSEHWHEEL;
    }
}

// Key message lParam: repeat count in bits 0-15, set-1 scan code in bits
// 16-23 (extended flag dropped), Alt context in bit 29, previous state in
// bit 30, transition (key up) in bit 31. wparam is the virtual-key byte.
inline q_si32 key_lparam(q_ui8 sc, bool alt_held, bool up)
{
    q_ui32 v = 1u | (q_ui32(sc) << 16);
    if (alt_held) v |= 1u << 29;
    if (up) v |= (1u << 30) | (1u << 31);
    return q_si32(v);
}
inline q_ui8 key_scan_code(q_si32 lparam) { return q_ui8((q_ui32(lparam) >> 16) & 0xFF); }
inline bool key_alt_context(q_si32 lparam) { return (q_ui32(lparam) >> 29) & 1u; }
