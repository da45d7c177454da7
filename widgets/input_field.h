// The one-line number field and the go-to-line dialog that holds it.
#pragma once
#include "widgets/button.h"

#pragma pack(push, 1)

// A field fed with scan codes; its label is the text typed so far.
class Q_inp {
public:
    q_ui8 sbuf[55];  // typed text; a single blank while empty
    q_ui16 max;      // most characters held: 50
    q_ui16 num;      // characters typed
    Col_rgb c_f1;    // fill
    Col_rgb c_t1;    // lettering
    q_ui8 flg_mode;  // 0 decimal digits; 1 also the letters a to f
    Button *pb;      // the field's button, or null when it could not be made

    // All-zero colours keep the default ones.
    Q_inp(q_ui16 xx1, q_ui16 yy1, q_ui16 xx2, q_ui16 yy2, q_ui8 mode, Col_rgb cf, Col_rgb ct);
    ~Q_inp();
    Q_inp(const Q_inp &) = delete;
    Q_inp &operator=(const Q_inp &) = delete;

    void init();
    // Refits the label to the text and redraws.
    void resize();
    void refresh();
    // Takes one key: 0 go on, 1 Enter, 2 Esc. ci is not consulted.
    q_ui16 inp(q_ui8 sc, q_ui16 ci);
    // The typed digits read as a decimal number, wrapping at 32 bits.
    q_ui32 get_dig();
    q_pchr get_chr();
};

// The go-to-line dialog: a bare decimal field 2 pixels inside its rectangle.
class Q_alt_f8 {
public:
    Q_inp *pinp;   // the field, or null while the dialog is not made
    Col_rgb c_f1;  // the field's fill
    Col_rgb c_t1;  // the field's lettering
    Coord w;       // the rectangle as given to make (not reordered)

    Q_alt_f8();
    ~Q_alt_f8();
    Q_alt_f8(const Q_alt_f8 &) = delete;
    Q_alt_f8 &operator=(const Q_alt_f8 &) = delete;

    void init();
    // Builds and draws the field. All-zero colours keep the current ones.
    // 0 made, 1 not made.
    q_ui16 make(q_ui16 xx1, q_ui16 yy1, q_ui16 xx2, q_ui16 yy2, Col_rgb cf, Col_rgb ct);
    // Deletes the field; flg is not consulted.
    void del(q_ui8 flg);
    void refresh();
    // 0 go on; 0xFFFFFFFF Esc (also when the dialog could not be made);
    // otherwise the number entered.
    q_ui32 inp(q_ui8 sc, q_ui16 ci);
};

#pragma pack(pop)
