// The main window's label texts, each in a fixed slot as the buttons show
// them. The clock and countdown slots are rewritten at run time.
#pragma once
#include "platform/types.h"

extern q_ui8 b00_s[12][10];      // " Menu" .. " Redo": b[0] to b[11]
extern q_ui8 b12_s[2][14];       // language, by tw.flg_lang
extern q_ui8 b13_s[5][10];       // code page, by tw.flg_code
extern q_ui8 b14_s[37];          // clock text
extern q_ui8 b15_s[2][12];       // " Waiting", " Working"
extern q_ui8 b16_s[14];          // auto-save countdown
extern q_ui8 bh00_s[3][10];      // " Shift", " Cntrl", " Alt"
extern q_ui8 bh03_s[12][8][14];  // F1..F12 labels by the modifiers (Shift 1, Ctrl 2, Alt 4)
extern q_ui8 m00_s[10][14];      // print-font items, then print-resolution items

extern q_pchr b_ps[17];   // first label of each top-bar slot
extern q_pchr bh_ps[15];  // initial label of each bottom-bar button
extern q_pchr pmn01[3];   // print-font menu
extern q_pchr pmn02[7];   // print-resolution menu

// Writes the function-key labels of every layer from the command table.
void fill_key_labels();
