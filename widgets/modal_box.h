// Drawn modal boxes over the main window (warning, file name, print
// destination). run_modal takes the host's messages until the box closes;
// paint, size, timer and mouse-move messages still reach the window
// procedure meanwhile, with the box taken off the screen and drawn again
// on top afterwards, as the platform's own dialogs behave.
#pragma once
#include <string>
#include "platform/messages.h"
#include "widgets/button.h"

class Modal_box {
public:
    virtual ~Modal_box() = default;
    // The rectangle the box covers, for a client area of w x h.
    virtual Coord place(q_ui16 w, q_ui16 h) const = 0;
    virtual void draw() = 0;
    // Each returns false once the box is done.
    virtual bool key(q_ui8 sc, bool shift) = 0;
    virtual bool click(q_ui16 x, q_ui16 y) = 0;
    // Whether the box types the characters the system makes of keys (its
    // layout, an input method); those keys then reach it only as text(u),
    // with the scan code sc of the key (0 for none) and the Shift key.
    virtual bool takes_text() const { return false; }
    virtual bool text(char32_t, q_ui8, bool) { return true; }

protected:
    Coord area;  // set by run_modal from place() before every draw
    friend void run_modal(Modal_box &box, Q_wndproc proc);
};

// Returns once the box is done, or when the window is being closed (the quit
// request then stays pending for the main loop). Shift, Ctrl and Alt still
// reach the window procedure, so the language switch of both Shift keys
// works in a box.
void run_modal(Modal_box &box, Q_wndproc proc);

// How a key types in a box: the display-code (code page 866) character of
// a scan code, 0 for none. The editor sets its keyboard layout here; the US
// layout until then.
using Key_typer = q_ui8 (*)(q_ui8 sc, bool shift);
void set_key_typer(Key_typer t);
q_ui8 box_key_char(q_ui8 sc, bool shift);

// Drawing helpers shared by the boxes, in the editor's colours.
namespace box_look {
extern const Col_rgb frame, face, ink, title_face, title_ink, field_face, field_ink;
// A filled rectangle with a border line of the frame colour.
void panel(const Coord &r, Col_rgb fill);
// A caption or push button: the label fitted to the rectangle, not stretched
// wider than its height allows.
void label(const Coord &r, Col_rgb fill, Col_rgb ink, const char *text);
// UTF-8 text in the editor's 10 x 18 cell font from (x, y), at most n cells,
// each character drawn as in the text (a text that is not UTF-8 as its
// CP866 bytes).
void cells(q_ui16 x, q_ui16 y, const std::string &utf8, q_ui16 n, Col_rgb ink);
}  // namespace box_look
