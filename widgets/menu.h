// The pop-up menu: a vertical list of item buttons over a saved piece of
// the screen, one item highlighted, chosen by keys or by clicks.
#pragma once
#include "widgets/button.h"

#pragma pack(push, 1)

class Q_menu {
public:
    q_pui8 buf;    // the screen under the menu, or null
    q_ui32 size;   // byte size of buf
    Col_rgb c_f1;  // item fill
    Col_rgb c_t1;  // item lettering
    Coord w;       // the menu rectangle as given to make (not reordered)
    q_ui16 num;    // items; 0 while no menu is made
    q_si16 nv;     // highlighted item, from 0
    q_pchr *pt;    // the caller's item labels (not owned)
    Button **pb;   // the item buttons, or null while no menu is made

    Q_menu();
    // Releases the saved screen without putting it back.
    ~Q_menu();
    Q_menu(const Q_menu &) = delete;
    Q_menu &operator=(const Q_menu &) = delete;

    void init();
    // Saves the screen under (xx1, yy1, xx2, yy2), builds n items labelled
    // ptt[0..n-1] and highlights the first. All-zero colours keep the
    // current ones. 0 made; 1 made, screen not saved; 2 or 3 not made.
    // With keys (n more labels), each item shows its keys right-aligned,
    // and every item is lettered in one size: the largest at which each
    // fits; without, each label is stretched to fill its item.
    q_ui16 make(q_ui16 xx1, q_ui16 yy1, q_ui16 xx2, q_ui16 yy2, q_ui16 n, q_pchr *ptt, Col_rgb cf, Col_rgb ct,
                const q_pchr *keys = nullptr);
    // Empties the menu; a non-zero flg first puts the saved screen back.
    void del(q_ui8 flg);
    void refresh();
    // A click at (x, y) with y > 0, or a key as (scan code, 0).
    // 0 nothing chosen yet; an item number from 1; 0xFFFF cancelled.
    q_ui16 choice(q_ui16 x, q_ui16 y);

private:
    void letter_evenly(const q_pchr *keys);
};

#pragma pack(pop)
