/*
 * Gives the main window's repaint, input, timer and command entry points bodies that do nothing.
 */
#include "app/main_window.h"

void M_win::refresh() {}
void M_win::key(q_ui8, q_ui8) {}
void M_win::mouse(q_ui16, q_ui16, q_ui8) {}
q_ui16 M_win::in_tik(q_ui16) { return 0; }
void M_win::tik() {}
void M_win::in_command(q_ui8, void *, q_ui32, q_ui32, q_ui32, q_ui32, q_ui32) {}
void M_win::set_lang_w95() {}
