// A drawn box in the go-to-line dialog's colours for one line of text: a
// caption over a field showing what is typed so far, or a caption alone
// for a question. The caller turns keys into characters (layout, Shift,
// code page) and repaints the screen once the box closes.
#pragma once
#include "widgets/button.h"

class Q_text_box {
public:
    static constexpr q_ui16 max = 60;  // characters the field holds
    enum Key_result : q_ui16 { go_on = 0, enter = 1, esc = 2, tab = 3 };

    Q_text_box();
    // Builds the box over the rectangle, its field holding the n offered
    // characters (none for a question). Does not draw.
    void make(q_ui16 xx1, q_ui16 yy1, q_ui16 xx2, q_ui16 yy2, const char *caption, const q_ui8 *offered, q_ui16 n,
              bool field);
    void set_caption(const char *caption);  // drawn at the next refresh
    void refresh();
    // One key with the character c it types (0 for none): Backspace
    // takes the last character back, Enter, Esc and Tab end or toggle. The
    // first character typed replaces the offered text, as over a selection;
    // a Backspace first keeps it for editing.
    q_ui16 inp(q_ui8 sc, q_ui8 c);
    const q_ui8 *text() const { return sbuf + 1; }
    q_ui16 size() const { return num; }

private:
    void fit_field();
    Coord w;
    bool with_field = false;
    Button cap, field;
    q_ui8 cap_s[120];
    q_ui8 sbuf[max + 3];  // a blank, the text, the caret mark
    q_ui8 show_s[max + 3];
    q_ui16 num = 0;
    bool fresh = false;  // the offered text is untouched: the first character typed replaces it
};
