#include "app/entry.h"
#include "app/main_window.h"
#include "editor/window_title.h"
#include "platform/message_line.h"
#include "graphics/arrow.h"
#include "graphics/window.h"
#include "platform/host.h"
#include "platform/scan_codes.h"
#include "platform/typed_chars.h"

namespace {
// The second timer: the recovery journal, a second after a change (timer 1
// is the clock and the auto-save).
constexpr q_ui32 journal_timer = 2;

// Last mouse position: where the arrow stands and where clicks happen.
q_ui16 mx = 0, my = 0;
// Where the left button went down, while it is held.
bool pressed = false;
q_ui16 press_x = 0, press_y = 0;

// Takes the arrow off the screen, restoring what lay under it, and draws it
// again at (mx, my) over the new picture, after the message line: whatever
// the event drew under the line, the line stays on top until it ends.
void hide_arrow() { st.put(mx, my, 2); }
void show_arrow()
{
    mwin.after_event();
    mwin.draw_message();
    st.put(mx, my, 0);
}

// A key ends the message line, except a held Shift, Ctrl or Alt repeating
// (the hand that gave a Ctrl command is still on Ctrl).
void key_down(q_si32 lparam)
{
    const bool repeat = (q_ui32(lparam) >> 30) & 1u;
    if (!(repeat && is_modifier_key(key_scan_code(lparam)))) mwin.end_message();
}

void click(q_ui8 k)
{
    hide_arrow();
    if (!mwin.message_click(mx, my)) mwin.mouse(mx, my, k);
    show_arrow();
}

}  // namespace

int WinMain(q_ui32 hInstance, q_ui32 hPrevInstance, q_pchr lpszCmdLine, q_si32 nCmdShow)
{
    mwin.recall_window();  // the window opens as the last run left it
    if (!std_init_grf(hInstance, hPrevInstance, lpszCmdLine, nCmdShow, MainWndProc, 640, 480, program_title, 1, 0,
                      1))
        return 0;
    host().set_timer(1, 5000);
    host().set_timer(journal_timer, 1000);
    if (!host().is_nt_family()) mwin.set_lang_w95();
    if (lpszCmdLine && lpszCmdLine[0]) {
        // The window is on the screen already: what the load has to say
        // goes on the message line as after any event.
        hide_arrow();
        mwin.in_command(61, lpszCmdLine, 0, 0, 0, 0, 0);
        mwin.open_more_files();
        show_arrow();
    } else {
        hide_arrow();
        mwin.recover_unnamed();
        show_arrow();
    }

    Q_msg m;
    for (;;) {
        // Idle work goes on in slices while no message waits.
        while (mwin.idle_work() && !host().peek_message(m, 0, 0, false)) {
            hide_arrow();
            mwin.idle_slice();
            show_arrow();
            host().present();
        }
        if (!host().get_message(m)) break;
        host().dispatch_message(m);
    }
    mwin.remember_at_exit();
    mwin.tw.leave_text_at_exit();
    host().kill_timer(1);
    std_close_grf();
    return int(m.wparam);
}

q_si32 MainWndProc(q_ui32 hWnd, q_ui32 msg, q_ui32 wParam, q_si32 lParam)
{
    const q_ui8 sc = key_scan_code(lParam), c = q_ui8(wParam);
    switch (msg) {
    case QM_DESTROY: host().post_quit(0); return 0;
    case QM_CLOSE:
        hide_arrow();
        mwin.close_request();
        show_arrow();
        return 0;
    case QM_PAINT:
        hide_arrow();
        PaintStr(hWnd);
        mwin.refresh();
        show_arrow();
        return 0;
    case QM_KEYDOWN:
    case QM_SYSKEYDOWN:
        // Every call that may draw runs with the arrow off the screen: the
        // modifier keys redraw their buttons and the tick the clock, the
        // countdown and the labels, maybe right under the arrow.
        hide_arrow();
        key_down(lParam);
        mwin.key(sc, c, key_makes_char());
        show_arrow();
        return 0;
    case QM_CHAR:
    case QM_UNICHAR:
        if (const char32_t u = char_of_message(Q_msg{msg, wParam, lParam})) {
            hide_arrow();
            mwin.typed(u, sc);
            show_arrow();
        }
        return 0;
    case QM_KEYUP:
    case QM_SYSKEYUP:
        if (!is_modifier_key(sc)) return 0;
        hide_arrow();
        mwin.key(sc, c);
        show_arrow();
        return 0;
    case QM_TIMER:
        hide_arrow();
        if (wParam == journal_timer)
            mwin.journal_tick();
        else
            mwin.tik();
        show_arrow();
        return 0;
    case QM_SETFOCUS:
        hide_arrow();
        mwin.focus_gained();
        show_arrow();
        return 0;
    case QM_DROPFILES: {
        const std::vector<std::string> paths = host().take_dropped_files();
        hide_arrow();
        mwin.files_dropped(paths);
        show_arrow();
        return 0;
    }
    case QM_MOUSEMOVE:
        mx = q_ui16(lParam);
        my = q_ui16(q_ui32(lParam) >> 16);
        hide_arrow();
        // A drag over the text shows its block as it grows.
        if (pressed) mwin.drag_move(press_x, press_y, mx, my);
        show_arrow();
        return 0;
    case QM_LBUTTONDOWN:
        pressed = true;
        press_x = mx;
        press_y = my;
        return 0;
    case QM_LBUTTONUP: {
        const bool was_pressed = pressed;
        pressed = false;
        hide_arrow();
        // A release in another cell of the text than the press marks a block.
        if (!mwin.message_click(mx, my) && !(was_pressed && mwin.drag(press_x, press_y, mx, my)))
            mwin.mouse(mx, my, 1);
        show_arrow();
        return 0;
    }
    case QM_MOUSEWHEEL:
    case QM_MOUSEHWHEEL:
        hide_arrow();
        mwin.wheel(wheel_delta(wParam), msg == QM_MOUSEHWHEEL, (wParam & QMK_SHIFT) != 0,
                   (wParam & QMK_CONTROL) != 0);
        show_arrow();
        return 0;
    case QM_RBUTTONUP: click(2); return 0;
    case QM_MBUTTONUP: click(3); return 0;
    default:
        // Dead keys wait for the next key, characters with Alt are the
        // keys' commands; button presses act on release; nothing else
        // needs the default handling of a drawn window.
        return 0;
    }
}

void rescue_text() { mwin.rescue_all(); }

void PaintStr(q_ui32)
{
    // The waiting text belongs to a platform font drawing straight onto the
    // screen, covered by the repaint before anyone sees it; the framebuffer
    // is shown only after the whole repaint, so only its position moves on.
    static q_ui16 y = 50;
    y += 10;
}
