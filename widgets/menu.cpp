/*
 * Shows a column of buttons over a saved piece of the screen and reports which one is picked.
 * make() saves the screen and builds the buttons, choice() takes each key or click, and del()
 * releases both. Once an item is chosen or the menu is cancelled, choice() itself calls del(1), so
 * the menu must be made again before it is reused. nv and the reversed button have to move
 * together.
 */
#include "widgets/menu.h"
#include <algorithm>
#include <string>
#include "fonts/stroke_font.h"
#include "graphics/graphics.h"
#include "platform/diagnostics.h"
#include "platform/memory.h"
#include "platform/scan_codes.h"
#include "widgets/small_block.h"

Q_menu::Q_menu()
{
    static const char p_name[] = "Q_menu::Q_menu(void)";
    qcheck(1, 0, p_name);
    init();
    qcheck(2, 0, p_name);
}

Q_menu::~Q_menu()
{
    static const char p_name[] = "Q_menu::~Q_menu(void)";
    qcheck(1, 0, p_name);
    del(0);  // frees the saved screen without putting it back
    qcheck(2, 0, p_name);
}

// Overwrites the fields and frees nothing, so on a made menu it must come after the release, as in
// del(). It also brings back the default colours.
void Q_menu::init()
{
    static const char p_name[] = "void Q_menu::init(void)";
    qcheck(1, 0, p_name);
    buf = nullptr;
    size = 0;
    c_f1 = Col_rgb(110, 70, 255);
    c_t1 = Col_rgb(180, 185, 150);
    w.x1 = w.y1 = w.x2 = w.y2 = 0;
    num = 0;
    nv = 0;
    pt = nullptr;
    pb = nullptr;
    qcheck(2, 0, p_name);
}

q_ui16 Q_menu::make(q_ui16 xx1, q_ui16 yy1, q_ui16 xx2, q_ui16 yy2, q_ui16 n, q_pchr *ptt, Col_rgb cf, Col_rgb ct,
                    const q_pchr *keys)
{
    static const char p_name[] =
        "q_ui16 Q_menu::make(q_ui16 xx1,q_ui16 yy1,q_ui16 xx2,q_ui16 yy2,q_ui16 n,q_pchr *ptt,"
        "Col_rgb cf,Col_rgb ct)";
    qcheck(1, 0, p_name);
    if (buf || pb) del(0);
    w.x1 = xx1;
    w.y1 = yy1;
    w.x2 = xx2;
    w.y2 = yy2;
    num = n;
    pt = ptt;
    if (cf.r | cf.g | cf.b | ct.r | ct.g | ct.b) {
        c_f1 = cf;
        c_t1 = ct;
    }
    q_ui16 result = 0;
    size = image_size(xx1, yy1, xx2, yy2);
    buf = static_cast<q_pui8>(q_alloc(size, 1));
    if (buf)
        get_image(xx1, yy1, xx2, yy2, buf);
    else
        result = 1;

    // Room for n + 3 item pointers; no items (a zero height would divide
    // by zero) or more than one small block holds cannot be made.
    const q_ui32 bytes = q_ui32(sizeof(Button *)) * (q_ui32(n) + 3);
    if (n && bytes <= 0xFFFF) pb = static_cast<Button **>(q_malloc(q_ui16(bytes)));
    if (!pb) {
        del(0);
        qcheck(2, 0, p_name);
        return 2;
    }
    // Cleared first because a failed q_new below calls del(0), which passes all num pointers to
    // q_delete, built or not.
    for (q_ui32 i = 0; i < q_ui32(n) + 3; ++i) pb[i] = nullptr;

    const int xl = 2, yl = 2;
    // The n items share the height left by n + 1 gaps of 2 pixels. For a height of 100 and 4 items
    // yb is (100 - 10) / 4 = 22, so the items cover 2 to 24, 26 to 48 and so on to 96; the
    // division's remainder stays at the bottom.
    const int yb = (yy2 - yy1 - yl * (n + 1)) / n;
    for (int i = 0; i < n; ++i) {
        pb[i] = q_new<Button>(q_ui16(xx1 + xl), q_ui16(yy1 + (yb + yl) * i + yl), q_ui16(xx2 - xl),
                              q_ui16(yy1 + (yb + yl) * (i + 1)), c_f1, c_t1, ptt[i]);
        if (!pb[i]) {
            del(0);
            qcheck(2, 0, p_name);
            return 3;
        }
    }
    if (keys) letter_evenly(keys);
    pb[0]->reverse();
    qcheck(2, 0, p_name);
    return result;
}

void Q_menu::letter_evenly(const q_pchr *keys)
{
    Font_chr *f = Font_chr::p_chr;
    if (!f) return;
    // Starts above any real scale so that the first item replaces it. The smallest fit wins: items
    // that allow 1.4, 1.1 and 1.3 are all lettered at 1.1, which is why the buttons are set in a
    // second pass.
    q_fl64 s = 1e9;
    for (q_ui16 i = 0; i < num; ++i) {
        // The name and its keys with a gap between, inside the margins.
        std::string both = std::string(reinterpret_cast<const char *>(pt[i])) + "    " +
                           reinterpret_cast<const char *>(keys[i]);
        q_fl64 mx = 1, my = 1;
        q_si16 ox = 0, oy = 0;
        const Button &b = *pb[i];
        f->calc_mas(q_si16(b.x2 - b.x1 - 8), q_si16(b.y2 - b.y1 - 4), reinterpret_cast<q_pchr>(both.data()), mx,
                    my, ox, oy, 10, 1);
        s = std::min({s, mx, my});
    }
    for (q_ui16 i = 0; i < num; ++i) pb[i]->set_lettering(s, keys[i]);
}

void Q_menu::del(q_ui8 flg)
{
    static const char p_name[] = "void Q_menu::del(q_ui8 flg)";
    qcheck(1, 0, p_name);
    if (buf) {
        if (flg) put_image(w.x1, w.y1, buf, 0);
        q_free(buf);
    }
    if (pb) {
        for (q_ui16 i = 0; i < num; ++i) q_delete(pb[i]);
        q_mfree(pb);
    }
    // Must come last, since the loop above needs num and pb; afterwards a second del() finds
    // nothing to release.
    init();
    qcheck(2, 0, p_name);
}

void Q_menu::refresh()
{
    static const char p_name[] = "void Q_menu::refresh(void)";
    qcheck(1, 0, p_name);
    if (pb)
        for (q_ui16 i = 0; i < num; ++i) pb[i]->refresh();
    qcheck(2, 0, p_name);
}

q_ui16 Q_menu::choice(q_ui16 x, q_ui16 y)
{
    static const char p_name[] = "q_ui16 Q_menu::choice(q_ui16 x,q_ui16 y)";
    qcheck(1, 0, p_name);
    q_ui16 result = 0;
    if (!pb) {
        // A menu that could not be made has nothing to offer: it closes at once.
        result = 0xFFFF;
    } else if (y) {
        for (q_ui16 i = 0; i < num; ++i) {
            if (!pb[i]->in(x, y)) continue;
            if (i == nv) {
                // Taken before del(1), whose init() sets nv back to 0.
                result = q_ui16(nv + 1);
                del(1);
            } else {
                pb[nv]->reverse();
                pb[i]->reverse();
                nv = q_si16(i);
            }
            break;
        }
    } else {
        // The highlight comes off here and goes back on below, so a key with no case leaves it
        // where it was.
        pb[nv]->reverse();
        switch (x) {
        case sc_esc:
            del(1);
            result = 0xFFFF;
            break;
        case sc_enter:
            result = q_ui16(nv + 1);
            del(1);
            break;
        case sc_up:
        case sc_left:
            // nv is signed so that a step up from 0 shows as -1 and wraps to the last item.
            if (--nv < 0) nv = q_si16(num - 1);
            break;
        case sc_right:
        case sc_down:
            if (++nv >= num) nv = 0;
            break;
        case sc_home: nv = 0; break;
        case sc_end: nv = q_si16(num - 1); break;
        }
        // After a choice del(1) has released the buttons and pb is null.
        if (!result) pb[nv]->reverse();
    }
    qcheck(2, 0, p_name);
    return result;
}
