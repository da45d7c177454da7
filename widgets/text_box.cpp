/*
 * Shows a caption with an optional one-line text field below it and edits the field from key
 * presses. make sets the rectangle, texts and buttons without drawing, and refresh then paints
 * them. The typed text is num characters from sbuf[1] on, with no terminator kept; fit_field
 * rebuilds the displayed copy in show_s, so it has to follow each change to the text.
 */
#include "widgets/text_box.h"
#include <cmath>
#include <cstring>
#include "graphics/graphics.h"
#include "platform/diagnostics.h"
#include "platform/scan_codes.h"

namespace {
const Col_rgb face(110, 70, 255), ink(180, 185, 150);

// Sets a label no wider per character than the rounded-up height scale,
// as the go-to-line field does, so short texts are not stretched.
void fit(Button &b, q_pchr p)
{
    b.set_str(p);
    q_fl64 mx, my;
    b.get_mas(mx, my);
    const q_fl64 limit = std::ceil(my);
    if (mx > limit) b.set_mas(limit, my);
}
}  // namespace

Q_text_box::Q_text_box() { cap_s[0] = sbuf[0] = show_s[0] = 0; }

void Q_text_box::make(q_ui16 xx1, q_ui16 yy1, q_ui16 xx2, q_ui16 yy2, const char *caption, const q_ui8 *offered,
                      q_ui16 n, bool field_wanted)
{
    static const char p_name[] = "void Q_text_box::make(q_ui16 xx1,q_ui16 yy1,q_ui16 xx2,q_ui16 yy2,"
                                 "char *caption,q_ui8 *offered,q_ui16 n,q_ui8 field)";
    qcheck(1, 0, p_name);
    w = Coord(xx1, yy1, xx2, yy2);
    with_field = field_wanted;
    num = n < max ? n : max;
    if (num) std::memcpy(sbuf + 1, offered, num);
    fresh = num > 0;
    // With a field the caption takes the top third: for y from 0 to 90 the split is 30, the
    // caption spans 2 to 30 and the field 32 to 88. Without one the caption fills the box, and the
    // field button is neither fitted nor drawn.
    const q_ui16 split = with_field ? q_ui16(w.y1 + (w.y2 - w.y1) / 3) : q_ui16(w.y2 - 2);
    cap = Button(q_ui16(w.x1 + 2), q_ui16(w.y1 + 2), q_ui16(w.x2 - 2), split, face, ink, nullptr);
    field = Button(q_ui16(w.x1 + 2), q_ui16(split + 2), q_ui16(w.x2 - 2), q_ui16(w.y2 - 2), ink, face, nullptr);
    set_caption(caption);
    fit_field();
    qcheck(2, 0, p_name);
}

void Q_text_box::set_caption(const char *caption)
{
    std::strncpy(reinterpret_cast<char *>(cap_s), caption, sizeof cap_s - 1);
    // strncpy writes no terminator when the caption fills the buffer, so the last byte is set here
    // and a longer caption is cut.
    cap_s[sizeof cap_s - 1] = 0;
    fit(cap, cap_s);
}

void Q_text_box::fit_field()
{
    if (!with_field) return;
    // The field shows a blank, the text and a caret mark after it.
    show_s[0] = ' ';
    std::memcpy(show_s + 1, sbuf + 1, num);
    show_s[num + 1] = '_';
    show_s[num + 2] = 0;
    fit(field, show_s);
}

void Q_text_box::refresh()
{
    static const char p_name[] = "void Q_text_box::refresh(void)";
    qcheck(1, 0, p_name);
    draw_set_col_rgb(ink);
    // Fills the whole box first; what the buttons leave uncovered remains as the border and the
    // line between them.
    kvd(w.x1, w.y1, q_ui16(w.x2 + 1), w.y2);
    cap.refresh();
    if (with_field) field.refresh();
    qcheck(2, 0, p_name);
}

q_ui16 Q_text_box::inp(q_ui8 sc, q_ui8 c)
{
    static const char p_name[] = "q_ui16 Q_text_box::inp(q_ui8 sc,q_ui8 c)";
    qcheck(1, 0, p_name);
    q_ui16 r = go_on;
    // Esc, Enter and Tab are answered before c is looked at, so they never end up in the text.
    if (sc == sc_esc) {
        r = esc;
    } else if (sc == sc_enter) {
        r = enter;
    } else if (sc == sc_tab) {
        r = tab;
    } else if (with_field && sc == sc_backspace) {
        if (num > 0) --num;
        // Backspace accepts the offered text for editing: with "abc" offered, Backspace and then x
        // give "abx", while x alone gives "x".
        fresh = false;
        fit_field();
        field.refresh();
    } else if (with_field && c && num < max) {
        if (fresh) num = 0;
        fresh = false;
        sbuf[1 + num++] = c;
        fit_field();
        field.refresh();
    }
    qcheck(2, 0, p_name);
    return r;
}
