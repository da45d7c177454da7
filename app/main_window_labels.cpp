/*
 * Keeps the button and menu texts in writable fixed-size buffers, with pointer tables over them
 * for the layout and menu code. In several buffers an index is a state of the window, such as the
 * language, the code page or the held modifiers, so a new state means picking another row.
 * label_variant turns a modifier combination into the column of the function-key table.
 */
#include "app/main_window_labels.h"

// btt_resize puts even entries in the upper row and odd ones below: Menu stands over File, Save
// over Load.
q_ui8 b00_s[12][10] = {" Menu",  " File",    " Save", " Load",    " Copy", " Paste",
                       " Print", " Refresh", " Find", " Replace", " Undo", " Redo"};
q_ui8 b12_s[2][14] = {" English", " Russian"};
// A click on the page button steps through entries 0 to 3 only.
q_ui8 b13_s[5][10] = {" Ansi", " Win1251", " Koi8", " Iso8859", " Unicode"};
q_ui8 b14_s[37] = "";
q_ui8 b15_s[2][12] = {" Waiting", " Working"};
q_ui8 b16_s[14] = " Au 00700 ";
q_ui8 bh00_s[3][10] = {" Shift", " Cntrl", " Alt"};

// Variants: none, Shift, Ctrl, Alt, Shift+Ctrl, Shift+Alt, Ctrl+Alt, all three.
q_ui8 bh03_s[12][8][14] = {
    {" F1-Help", " F1-Help", " F1-Help", " F1-Help", " F1-Help", " F1-Help", " F1-Help", " F1-Help"},
    {" F2-Save", " F2-SvAs", " F2-'b.b'", " F2-SvBl", " F2-    ", " F2-    ", " F2-    ", " F2-Dump"},
    {" F3-Load", " F3-    ", " F3-'a.a'", " F3-App", " F3-    ", " F3-    ", " F3-    ", " F3-    "},
    {" Tab    ", " Tab    ", " 1-ANSI", " F4-    ", " F4-    ", " F4-    ", " F4-    ", " F4-    "},
    {" F5-    ", " F5-    ", " 2-WIN1251", " Q-Ex&Sv", " F5-    ", " F5-    ", " F5-    ", " F5-    "},
    {" F6-    ", " F6-    ", " 3-KOI8", " Z-Exit", " F6-    ", " F6-    ", " F6-    ", " F6-    "},
    {" F7-Blmark", " F7-Blmark", " 4-ISO8859", " X-Abort", " F7-    ", " F7-    ", " F7-    ", " F7-    "},
    {" F8-    ", " F8-    ", " F8-    ", " F8-Goto", " F8-    ", " F8-    ", " F8-    ", " F8-    "},
    {" F9-Blcopy", " F9-    ", " F9-Bloff", " F9-    ", " F9-    ", " F9-    ", " F9-    ", " F9-    "},
    {" F10-Blmove", " F10-Blmove", " F10-Bldel", " F10-    ", " F10-    ", " F10-    ", " F10-    ", " F10-    "},
    {" F11-Clcopy", " F11-Clcopy", " F11-Clcopy", " F11-Clcopy", " F11-Clcopy", " F11-Clcopy", " F11-Clcopy",
     " F11-Clcopy"},
    {" F12-Clpste", " F12-Clpste", " F12-Clpste", " F12-Clpste", " F12-Clpste", " F12-Clpste", " F12-Clpste",
     " F12-Clpste"},
};

q_ui8 m00_s[10][14] = {" Condensed", " Display", " Normal",   " 75 dpi",   " 150 dpi",
                       " 300 dpi",   " 600 dpi", " 1200 dpi", " 2400 dpi", " Auto"};

q_pchr b_ps[17] = {b00_s[0], b00_s[1],  b00_s[2],  b00_s[3], b00_s[4], b00_s[5], b00_s[6], b00_s[7], b00_s[8],
                   b00_s[9], b00_s[10], b00_s[11], b12_s[0], b13_s[0], b14_s,    b15_s[0], b16_s};
q_pchr bh_ps[15] = {bh00_s[0],    bh00_s[1],    bh00_s[2],    bh03_s[0][0],  bh03_s[1][0],
                    bh03_s[2][0], bh03_s[3][0], bh03_s[4][0], bh03_s[5][0],  bh03_s[6][0],
                    bh03_s[7][0], bh03_s[8][0], bh03_s[9][0], bh03_s[10][0], bh03_s[11][0]};
q_pchr pmn01[3] = {m00_s[0], m00_s[1], m00_s[2]};
// menu_choice passes the count 7 to menu.make as a literal, so a change of length must be made
// there too.
q_pchr pmn02[7] = {m00_s[3], m00_s[4], m00_s[5], m00_s[6], m00_s[7], m00_s[8], m00_s[9]};

q_ui8 label_variant(q_ui8 c)
{
    // The label table lists single keys first, so 3 and 4 trade places: Shift+Ctrl is 1 + 2 = 3
    // and gives 4, Alt alone is 4 and gives 3.
    static const q_ui8 variant[8] = {0, 1, 2, 4, 3, 5, 6, 7};
    return c < 8 ? variant[c] : 0;
}
