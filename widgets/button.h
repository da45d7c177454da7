// Labelled buttons: every field, key label, status display and menu entry
// on the screen is a Button.
#pragma once
#include "graphics/coord.h"
#include "platform/colour.h"
#include "platform/types.h"

class Font_chr;

#pragma pack(push, 1)

// A filled rectangle with a label stretched to fill it. The label is not
// owned or copied: it must outlive the button or be replaced by set_str.
class Button : public Coord {
public:
    Col_rgb col_f;      // background (the label colour when reversed)
    Col_rgb col_t;      // label colour (the background when reversed)
    q_pchr p;           // label, may hold LF line breaks; null for none
    q_ui8 flg_reverse;  // 1 while the colours are swapped
    q_fl64 mx, my;      // label scale
    q_si16 x0, y0;      // label position relative to (x1, y1)
    q_ui16 y00;         // extra pixels between label lines
    q_pchr keys;        // a second label, right-aligned on the same line (a menu item's keys); null for none
    q_ui8 small;        // 1 when the fitted label is lettered in LITT's small form

    Button();
    Button(q_ui16 xx1, q_ui16 yy1, q_ui16 xx2, q_ui16 yy2, Col_rgb c_f, Col_rgb c_t, q_pchr pp);
    void refresh();
    // Swaps the colours and draws.
    void reverse();
    // Stores the label and fits its scale and position to the rectangle; does not draw.
    void set_str(q_pchr pp);
    void get_mas(q_fl64 &mmx, q_fl64 &mmy) const;
    // Sets the label scale without refitting or drawing.
    void set_mas(q_fl64 mmx, q_fl64 mmy);
    // Letters a one-line label at scale s both ways, from the left edge and
    // centred in height, with right_label (may be null) right-aligned on
    // its line: the rows of a menu in one size. Does not draw.
    void set_lettering(q_fl64 s, q_pchr right_label);

private:
    q_si16 margin_x() const;
    q_si16 margin_y() const;
    // Whether the label fitted at (mx, my) takes LITT's small form: its
    // cells too narrow for strokes, its pixel letters fitting the button.
    bool fits_small(Font_chr &f) const;
    void draw_small() const;
};

#pragma pack(pop)
