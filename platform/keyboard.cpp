#include "platform/keyboard.h"
#include "platform/code_tables.h"
#include "platform/host.h"
#include "platform/messages.h"
#include "platform/scan_codes.h"

namespace {
const q_ui32 first_key_msg = QM_KEYDOWN, last_key_msg = 0x0108;
const q_ui32 first_mouse_msg = QM_MOUSEMOVE, last_mouse_msg = QM_MBUTTONDBLCLK;

// Keys that yield their scan code with the character 0 on key-down.
bool is_control_key(q_ui8 sc) { return sc == sc_ctrl || sc == sc_lshift || (sc >= sc_rshift && sc <= sc_delete); }

}  // namespace

q_ui8 us_key_char(q_ui8 sc, bool shift)
{
    Q_code table;
    const q_ui8 ch = table.sc_to_key(sc);
    return shift ? table.key_to_up(ch) : ch;
}

q_ui8 test_key(q_ui8 sc, q_ui8 flg) { return host().key_is_down(sc, flg != 0) ? 1 : 0; }

void bioskeyq(q_ui8 &sc, q_ui8 &c)
{
    for (;;) {
        Q_msg m;
        if (!host().peek_message(m, first_key_msg, last_key_msg, true)) {
            host().wait_message();
            continue;
        }
        sc = key_scan_code(m.lparam);
        c = q_ui8(m.wparam & 0xFF);
        // Only the X key itself, as in the window procedure: a stray Alt+F9
        // or Alt+Insert must not throw away unsaved text.
        if (key_alt_context(m.lparam) && (sc == sc_x || m.wparam == 'X'))
            host().fatal_exit(" User Alt-X pressed (bioskeyq) , programm terminated.");
        switch (m.msg) {
        case QM_KEYDOWN:
        case QM_SYSKEYDOWN:
            if (is_control_key(sc)) {
                c = 0;
                return;
            }
            // What the platform's translation of the key-down would post.
            c = us_key_char(sc, host().key_is_down(sc_lshift, false));
            if (c) return;
            break;  // a key without a character is lost
        case QM_CHAR:
        case QM_DEADCHAR:
        case QM_SYSCHAR:
        case QM_SYSDEADCHAR: return;
        default: break;
        }
    }
}

q_ui16 bioskeyq(q_ui16 i)
{
    Q_msg m;
    if (i == 1) return host().peek_message(m, first_key_msg, last_key_msg, true) ? 1 : 0;
    if (i == 2) {
        for (;;) {
            while (host().peek_message(m, first_key_msg, last_key_msg, true)) {}
            while (host().peek_message(m, first_mouse_msg, last_mouse_msg, true)) {}
            if (!host().peek_message(m, first_key_msg, last_key_msg, false) &&
                !host().peek_message(m, first_mouse_msg, last_mouse_msg, false))
                return 0;
            host().wait_message();
        }
    }
    q_ui8 sc = 0, c = 0;
    bioskeyq(sc, c);
    return q_ui16(sc * 256 + c);
}
