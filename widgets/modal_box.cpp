#include "widgets/modal_box.h"
#include "platform/typed_chars.h"
#include <vector>
#include "fonts/builtin_fonts.h"
#include "fonts/extra_glyphs.h"
#include "graphics/arrow.h"
#include "graphics/graphics.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/scan_codes.h"
#include "platform/unicode_pages.h"

namespace box_look {
const Col_rgb frame(200, 200, 200), face(0, 102, 153), ink(60, 250, 60);
const Col_rgb title_face(110, 70, 255), title_ink(180, 185, 150);
const Col_rgb field_face(90, 150, 210), field_ink(0, 0, 0);

void panel(const Coord &r, Col_rgb fill)
{
    draw_set_col_rgb(fill);
    kvd(r.x1, r.y1, r.x2 + 1, r.y2);
    draw_set_col_rgb(frame);
    draw_move_to(r.x1, r.y1);
    draw_box(r.x2, r.y2);
}

void label(const Coord &r, Col_rgb fill, Col_rgb ink_c, const char *text)
{
    Button b(r.x1, r.y1, r.x2, r.y2, fill, ink_c, reinterpret_cast<q_pchr>(const_cast<char *>(text)));
    q_fl64 mx, my;
    b.get_mas(mx, my);
    const q_fl64 limit = my < 1 ? 1 : my * 1.2;
    if (mx > limit) b.set_mas(limit, my);
    b.refresh();
}

void cells(q_ui16 x, q_ui16 y, const std::string &utf8, q_ui16 n, Col_rgb ink_c)
{
    // Drawn as the text's characters are (a name that is no UTF-8 as its
    // CP866 bytes).
    std::vector<q_ui16> glyphs(utf8.size());
    glyphs.resize(text_glyphs(utf8.data(), utf8.size(), glyphs.data()));
    draw_set_col_rgb(ink_c);
    f_8x14.set_scale(1.0, 1.0);
    for (std::size_t i = 0; i < glyphs.size() && i < n; ++i) {
        f_8x14.set_xy(q_ui16(x + 10 * i + 1), q_ui16(y + 2));
        f_8x14.put_char(glyphs[i]);
    }
}
}  // namespace box_look

namespace {
Key_typer key_typer = nullptr;  // the editor's layout; null: the US one
}  // namespace

void set_key_typer(Key_typer t) { key_typer = t; }

q_ui8 box_key_char(q_ui8 sc, bool shift) { return key_typer ? key_typer(sc, shift) : us_key_char(sc, shift); }

namespace {
// The screen under the box, kept so that the main window's own drawing
// happens on its own picture while the box is open.
class Under {
public:
    void save(const Coord &r)
    {
        at = r;
        buf.assign(image_size(r.x1, r.y1, r.x2 + 1, r.y2 + 1), 0);
        get_image(r.x1, r.y1, r.x2 + 1, r.y2 + 1, buf.data());
    }
    void restore()
    {
        if (!buf.empty()) put_image(at.x1, at.y1, buf.data(), 0);
    }

private:
    Coord at;
    std::vector<q_ui8> buf;
};
}  // namespace

void run_modal(Modal_box &box, Q_wndproc proc)
{
    q_ui16 mx = q_ui16(st.tip_x()), my = q_ui16(st.tip_y());
    Under under;
    auto show_box = [&] {
        st.put(mx, my, 2);
        box.area = box.place(get_maxx(), get_maxy());
        under.save(box.area);
        box.draw();
        st.put(mx, my, 0);
        host().present();
    };
    // The main window draws on its own picture, then the box goes on top.
    auto pass_on = [&](const Q_msg &m) {
        st.put(mx, my, 2);
        under.restore();
        st.put(mx, my, 0);
        proc(1, m.msg, m.wparam, m.lparam);
        show_box();
    };
    show_box();
    for (bool open = true; open;) {
        Q_msg m;
        if (!host().get_message(m)) {
            host().post_quit(0);
            break;
        }
        switch (m.msg) {
        case QM_KEYDOWN:  // keys held with Alt type nothing here
            if (is_modifier_key(key_scan_code(m.lparam))) {
                pass_on(m);  // the modifier poll and the language switch
                break;
            }
            if (box.takes_text() && key_makes_char()) break;  // its character comes next
            open = box.key(key_scan_code(m.lparam), host().key_is_down(sc_lshift, false));
            if (open) {
                show_box();
            } else if (key_makes_char()) {
                // The answer's key: its character is the box's too, not
                // typed into the text once the box is gone.
                Q_msg c;
                host().peek_message(c, QM_CHAR, QM_UNICHAR, true);
            }
            break;
        case QM_CHAR:
        case QM_UNICHAR:
            if (const char32_t u = char_of_message(m); u && box.takes_text()) {
                open = box.text(u, key_scan_code(m.lparam), host().key_is_down(sc_lshift, false));
                if (open) show_box();
            }
            break;
        case QM_KEYUP:
            if (is_modifier_key(key_scan_code(m.lparam))) pass_on(m);
            break;
        case QM_LBUTTONUP:
        case QM_RBUTTONUP:
        case QM_MBUTTONUP:
            open = box.click(mx, my);
            if (open) show_box();
            break;
        case QM_MOUSEMOVE:
            mx = q_ui16(m.lparam);
            my = q_ui16(q_ui32(m.lparam) >> 16);
            proc(1, m.msg, m.wparam, m.lparam);
            host().present();
            break;
        case QM_PAINT:
        case QM_SIZE:
        case QM_TIMER:
        case QM_SETFOCUS:
        case QM_KILLFOCUS:
        case QM_QUERYNEWPALETTE: pass_on(m); break;
        case QM_DESTROY:
            proc(1, m.msg, m.wparam, m.lparam);
            open = false;
            break;
        default:
            // Alt keys, key releases, characters, button presses, close
            // requests and dropped files do nothing here; the window system's own messages
            // (the frame's) still get its handling.
            if (!is_core_message(m.msg)) host().dispatch_message(m);
            break;
        }
    }
    st.put(mx, my, 2);
    under.restore();
    st.put(mx, my, 0);
    host().present();
}
