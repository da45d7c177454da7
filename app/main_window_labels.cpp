/*
 * Holds the label texts of the main window in writable arrays, with tables of pointers into them
 * from which btt_resize builds most of the buttons. The function-key texts start empty, so
 * fill_key_labels has to run before the first layout, as the M_win constructor arranges.
 */
#include "app/main_window_labels.h"
#include <cstdio>
#include "app/command_table.h"

q_ui8 b00_s[12][10] = {" Menu",  " File",    " Save", " Load",    " Copy", " Paste",
                       " Print", " Refresh", " Find", " Replace", " Undo", " Redo"};
q_ui8 b12_s[2][14] = {" English", " Russian"};
q_ui8 b13_s[5][10] = {" Ansi", " Win1251", " Koi8", " Iso8859", " Unicode"};
q_ui8 b14_s[37] = "";
q_ui8 b15_s[2][12] = {" Waiting", " Working"};
q_ui8 b16_s[14] = " Au 00700 ";
q_ui8 bh00_s[3][10] = {" Shift", " Cntrl", " Alt"};

// By the modifiers in effect (Shift 1, Ctrl 2, Alt 4): the command
// table's labels, and " F4-    " where a key has none in that layer.
q_ui8 bh03_s[12][8][14];

q_ui8 m00_s[10][14] = {" Condensed", " Display", " Normal",   " 75 dpi",   " 150 dpi",
                       " 300 dpi",   " 600 dpi", " 1200 dpi", " 2400 dpi", " Auto"};

q_pchr b_ps[17] = {b00_s[0], b00_s[1],  b00_s[2],  b00_s[3], b00_s[4], b00_s[5], b00_s[6], b00_s[7], b00_s[8],
                   b00_s[9], b00_s[10], b00_s[11], b12_s[0], b13_s[0], b14_s,    b15_s[0], b16_s};
// Entries 3 to 14 point at layer 0 of F1 to F12, the labels with no modifier held.
q_pchr bh_ps[15] = {bh00_s[0],    bh00_s[1],    bh00_s[2],    bh03_s[0][0],  bh03_s[1][0],
                    bh03_s[2][0], bh03_s[3][0], bh03_s[4][0], bh03_s[5][0],  bh03_s[6][0],
                    bh03_s[7][0], bh03_s[8][0], bh03_s[9][0], bh03_s[10][0], bh03_s[11][0]};
q_pchr pmn01[3] = {m00_s[0], m00_s[1], m00_s[2]};
q_pchr pmn02[7] = {m00_s[3], m00_s[4], m00_s[5], m00_s[6], m00_s[7], m00_s[8], m00_s[9]};

void fill_key_labels()
{
    for (int k = 0; k < key_label_slots; ++k)
        for (q_ui8 m = 0; m < 8; ++m) {
            char *to = reinterpret_cast<char *>(bh03_s[k][m]);
            // The command table counts keys from 1 and the slots count from 0, so k = 11 asks for
            // key 12. Both writes below are bounded by the slot: a label over 13 characters is cut
            // and still ends in a zero.
            const Command *c = labelled_command(q_ui8(k + 1), m);
            if (c)
                std::snprintf(to, sizeof bh03_s[k][m], "%s", c->label);
            else
                std::snprintf(to, sizeof bh03_s[k][m], " F%d-    ", k + 1);
        }
}
