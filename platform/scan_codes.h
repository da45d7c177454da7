// The PC keyboard's set-1 scan codes, named after the key on the US layout.
// Keypad keys with a grey twin (Home, arrows, Insert, Delete, ...) share its
// code; the left and right Ctrl and Alt share one code each.
#pragma once
#include "platform/types.h"

// One keyboard row a line.
// clang-format off
enum Scan_code : q_ui8 {
    sc_esc = 1,
    sc_1 = 2, sc_2 = 3, sc_3 = 4, sc_4 = 5, sc_5 = 6, sc_6 = 7, sc_7 = 8, sc_8 = 9, sc_9 = 10,
    sc_0 = 11, sc_minus = 12, sc_equal = 13, sc_backspace = 14,
    sc_tab = 15, sc_q = 16, sc_w = 17, sc_e = 18, sc_r = 19, sc_t = 20, sc_y = 21, sc_u = 22,
    sc_i = 23, sc_o = 24, sc_p = 25, sc_lbracket = 26, sc_rbracket = 27, sc_enter = 28,
    sc_ctrl = 29, sc_a = 30, sc_s = 31, sc_d = 32, sc_f = 33, sc_g = 34, sc_h = 35, sc_j = 36,
    sc_k = 37, sc_l = 38, sc_semicolon = 39, sc_quote = 40, sc_grave = 41,
    sc_lshift = 42, sc_backslash = 43, sc_z = 44, sc_x = 45, sc_c = 46, sc_v = 47, sc_b = 48,
    sc_n = 49, sc_m = 50, sc_comma = 51, sc_period = 52, sc_slash = 53, sc_rshift = 54,
    sc_kp_multiply = 55, sc_alt = 56, sc_space = 57, sc_capslock = 58,
    sc_f1 = 59, sc_f2 = 60, sc_f3 = 61, sc_f4 = 62, sc_f5 = 63, sc_f6 = 64, sc_f7 = 65,
    sc_f8 = 66, sc_f9 = 67, sc_f10 = 68, sc_numlock = 69, sc_scrolllock = 70,
    sc_home = 71, sc_up = 72, sc_page_up = 73, sc_kp_minus = 74,
    sc_left = 75, sc_kp_5 = 76, sc_right = 77, sc_kp_plus = 78,
    sc_end = 79, sc_down = 80, sc_page_down = 81, sc_insert = 82, sc_delete = 83,
    sc_102nd = 86,  // the extra key left of Z on European keyboards
    sc_f11 = 87, sc_f12 = 88,
};
// clang-format on

// Shift, Ctrl or Alt.
constexpr bool is_modifier_key(q_ui8 sc)
{
    return sc == sc_ctrl || sc == sc_lshift || sc == sc_rshift || sc == sc_alt;
}
