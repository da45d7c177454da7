/*
 * Turns scan codes into a short number shown on a button, and wraps that field as a dialog that
 * answers with one value. A key goes through Q_alt_f8::inp to Q_inp::inp, which edits sbuf and has
 * resize refit and redraw the label; on Enter, get_dig converts the text. The button is given sbuf
 * as its label, so the edits keep it a terminated string. The dialog stays made after Enter or
 * Esc, until del, another make or the destructor.
 */
#include "widgets/input_field.h"
#include <cmath>
#include "platform/diagnostics.h"
#include "platform/scan_codes.h"
#include "widgets/small_block.h"

namespace {
// Or-ing the six components tells whether one of them is set, so black on black counts as no
// colours given.
bool any_colour(Col_rgb cf, Col_rgb ct) { return cf.r | cf.g | cf.b | ct.r | ct.g | ct.b; }

// The character a scan code types into the field, or 0 for none.
q_ui8 field_char(q_ui8 sc, q_ui8 mode)
{
    // Relies on sc_1 to sc_9 being consecutive: sc_4 is three past sc_1 and gives '4'. Zero and
    // the letters are matched one by one.
    if (sc >= sc_1 && sc <= sc_9) return q_ui8('1' + (sc - sc_1));
    if (sc == sc_0) return '0';
    if (mode != 1) return 0;
    switch (sc) {
    case sc_a: return 'a';
    case sc_b: return 'b';
    case sc_c: return 'c';
    case sc_d: return 'd';
    case sc_e: return 'e';
    case sc_f: return 'f';
    }
    return 0;
}
}  // namespace

Q_inp::Q_inp(q_ui16 xx1, q_ui16 yy1, q_ui16 xx2, q_ui16 yy2, q_ui8 mode, Col_rgb cf, Col_rgb ct)
{
    static const char p_name[] =
        "Q_inp::Q_inp(q_ui16 xx1,q_ui16 yy1,q_ui16 xx2,q_ui16 yy2,q_ui8 mode,Col_rgb cf,Col_rgb ct)";
    qcheck(1, 0, p_name);
    init();
    flg_mode = mode;
    if (any_colour(cf, ct)) {
        c_f1 = cf;
        c_t1 = ct;
    }
    pb = q_new<Button>(xx1, yy1, xx2, yy2, c_f1, c_t1, sbuf);
    qcheck(2, 0, p_name);
}

Q_inp::~Q_inp()
{
    static const char p_name[] = "Q_inp::~Q_inp(void)";
    qcheck(1, 0, p_name);
    q_delete(pb);
    pb = nullptr;
    qcheck(2, 0, p_name);
}

// Resets the members without releasing pb, so calling it on a field that already has its button
// would lose that button.
void Q_inp::init()
{
    static const char p_name[] = "void Q_inp::init(void)";
    qcheck(1, 0, p_name);
    max = 50;
    num = 0;
    for (q_ui16 i = 0; i < max + 3; ++i) sbuf[i] = 0;
    sbuf[0] = ' ';
    c_f1 = Col_rgb(110, 70, 255);
    c_t1 = Col_rgb(180, 185, 150);
    flg_mode = 0;
    pb = nullptr;
    qcheck(2, 0, p_name);
}

void Q_inp::resize()
{
    static const char p_name[] = "void Q_inp::resize(void)";
    qcheck(1, 0, p_name);
    if (pb) {
        pb->set_str(sbuf);
        q_fl64 mx, my;
        pb->get_mas(mx, my);
        // A short number is not drawn wider per character than it is high.
        const q_fl64 limit_x = std::ceil(my);
        // For example, scales of 3 across and 1.4 up become 2 across and 1.4 up.
        if (mx > limit_x) mx = limit_x;
        pb->set_mas(mx, my);
        refresh();
    }
    qcheck(2, 0, p_name);
}

void Q_inp::refresh()
{
    static const char p_name[] = "void Q_inp::refresh(void)";
    qcheck(1, 0, p_name);
    if (pb) pb->refresh();
    qcheck(2, 0, p_name);
}

q_ui16 Q_inp::inp(q_ui8 sc, q_ui16)
{
    static const char p_name[] = "q_ui16 Q_inp::inp(q_ui8 sc,q_ui16 ci)";
    qcheck(1, 0, p_name);
    q_ui16 result = 0;
    if (num >= max) {
        // Full: the key is dropped and the next character replaces the last.
        --num;
    } else if (sc == sc_esc) {
        result = 2;
    } else if (sc == sc_enter) {
        result = 1;
    } else if (sc == sc_backspace) {
        if (num > 0) {
            // Zeroing the last character makes it the new terminator. When none is left, the blank
            // returns to sbuf[0], and sbuf[1] is still zero from when the first character was
            // typed.
            sbuf[--num] = 0;
            if (num == 0) sbuf[0] = ' ';
            resize();
        }
    } else if (q_ui8 c = field_char(sc, flg_mode)) {
        // The first character overwrites the blank, since num is 0 then. num goes no higher than
        // from 49 to 50 here, which puts the terminator in sbuf[50], within the 55 bytes.
        sbuf[num++] = c;
        sbuf[num] = 0;
        resize();
    }
    qcheck(2, 0, p_name);
    return result;
}

q_ui32 Q_inp::get_dig()
{
    static const char p_name[] = "q_ui32 Q_inp::get_dig(void)";
    qcheck(1, 0, p_name);
    q_ui32 value = 0;
    // Counts by num and not up to the terminator, so the blank of an empty field is not read and
    // the value is 0. The digits 4 and 2 give 4, then 4 * 10 + 2 = 42.
    for (q_ui16 i = 0; i < num; ++i) {
        const q_ui8 c = sbuf[i];
        value = value * 10 + (c >= 'a' ? q_ui32(c - 'a' + 10) : q_ui32(c - '0'));
    }
    qcheck(2, 0, p_name);
    return value;
}

q_pchr Q_inp::get_chr()
{
    static const char p_name[] = "q_pchr Q_inp::get_chr(void)";
    qcheck(1, 0, p_name);
    qcheck(2, 0, p_name);
    return sbuf;
}

Q_alt_f8::Q_alt_f8()
{
    static const char p_name[] = "Q_alt_f8::Q_alt_f8(void)";
    qcheck(1, 0, p_name);
    init();
    qcheck(2, 0, p_name);
}

Q_alt_f8::~Q_alt_f8()
{
    static const char p_name[] = "Q_alt_f8::~Q_alt_f8(void)";
    qcheck(1, 0, p_name);
    del(0);
    qcheck(2, 0, p_name);
}

void Q_alt_f8::init()
{
    static const char p_name[] = "void Q_alt_f8::init(void)";
    qcheck(1, 0, p_name);
    pinp = nullptr;
    c_f1 = Col_rgb(110, 70, 255);
    c_t1 = Col_rgb(180, 185, 150);
    w.x1 = w.y1 = w.x2 = w.y2 = 0;
    qcheck(2, 0, p_name);
}

q_ui16 Q_alt_f8::make(q_ui16 xx1, q_ui16 yy1, q_ui16 xx2, q_ui16 yy2, Col_rgb cf, Col_rgb ct)
{
    static const char p_name[] =
        "q_ui16 Q_alt_f8::make(q_ui16 xx1,q_ui16 yy1,q_ui16 xx2,q_ui16 yy2,Col_rgb cf,Col_rgb ct)";
    qcheck(1, 0, p_name);
    // del resets the rectangle and the colours along with the field, so it has to come before the
    // new ones are stored. After it, all-zero colours mean the defaults set by init.
    if (pinp) del(0);
    w.x1 = xx1;
    w.y1 = yy1;
    w.x2 = xx2;
    w.y2 = yy2;
    if (any_colour(cf, ct)) {
        c_f1 = cf;
        c_t1 = ct;
    }
    pinp = q_new<Q_inp>(q_ui16(xx1 + 2), q_ui16(yy1 + 2), q_ui16(xx2 - 2), q_ui16(yy2 - 2), q_ui8(0), c_f1, c_t1);
    q_ui16 result = 0;
    if (pinp) {
        refresh();
    } else {
        del(0);
        result = 1;
    }
    qcheck(2, 0, p_name);
    return result;
}

// The field is deleted before init clears the pointer, as init alone would lose it. q_delete
// accepts null, so this also works when no field was made.
void Q_alt_f8::del(q_ui8)
{
    static const char p_name[] = "void Q_alt_f8::del(q_ui8 flg)";
    qcheck(1, 0, p_name);
    q_delete(pinp);
    init();
    qcheck(2, 0, p_name);
}

void Q_alt_f8::refresh()
{
    static const char p_name[] = "void Q_alt_f8::refresh(void)";
    qcheck(1, 0, p_name);
    if (pinp) pinp->refresh();
    qcheck(2, 0, p_name);
}

q_ui32 Q_alt_f8::inp(q_ui8 sc, q_ui16 ci)
{
    static const char p_name[] = "q_ui32 Q_alt_f8::inp(q_ui8 sc,q_ui16 ci)";
    qcheck(1, 0, p_name);
    // A dialog that could not be made answers as if cancelled, so its caller closes it.
    q_ui32 result = 0xFFFFFFFF;
    if (pinp) {
        const q_ui16 r = pinp->inp(sc, ci);
        // Enter on an empty field or on zeros gives 0, which the caller reads as go on.
        result = r == 2 ? 0xFFFFFFFF : r == 1 ? pinp->get_dig() : 0;
    }
    qcheck(2, 0, p_name);
    return result;
}
