/*
 * Translates between SDL's key positions and set-1 codes with one table, read forwards for key
 * events and backwards for questions about keys held down. Several SDL keys may share a code, so
 * the way back has to look at all of them.
 */
#include "hosts/sdl/sdl_keys.h"
#include "platform/scan_codes.h"

namespace {

struct Key_pair {
    SDL_Scancode sdl;
    q_ui8 sc;
};

// Each SDL key stands here once, but a code may appear twice: Home and keypad 7 both give sc_home.
// The keypad digits give these codes whatever Num Lock says, since the table knows only positions.
// A key missing here is ignored by the host.
const Key_pair key_pairs[] = {
    {SDL_SCANCODE_ESCAPE, sc_esc},
    {SDL_SCANCODE_1, sc_1},
    {SDL_SCANCODE_2, sc_2},
    {SDL_SCANCODE_3, sc_3},
    {SDL_SCANCODE_4, sc_4},
    {SDL_SCANCODE_5, sc_5},
    {SDL_SCANCODE_6, sc_6},
    {SDL_SCANCODE_7, sc_7},
    {SDL_SCANCODE_8, sc_8},
    {SDL_SCANCODE_9, sc_9},
    {SDL_SCANCODE_0, sc_0},
    {SDL_SCANCODE_MINUS, sc_minus},
    {SDL_SCANCODE_EQUALS, sc_equal},
    {SDL_SCANCODE_BACKSPACE, sc_backspace},
    {SDL_SCANCODE_TAB, sc_tab},
    {SDL_SCANCODE_Q, sc_q},
    {SDL_SCANCODE_W, sc_w},
    {SDL_SCANCODE_E, sc_e},
    {SDL_SCANCODE_R, sc_r},
    {SDL_SCANCODE_T, sc_t},
    {SDL_SCANCODE_Y, sc_y},
    {SDL_SCANCODE_U, sc_u},
    {SDL_SCANCODE_I, sc_i},
    {SDL_SCANCODE_O, sc_o},
    {SDL_SCANCODE_P, sc_p},
    {SDL_SCANCODE_LEFTBRACKET, sc_lbracket},
    {SDL_SCANCODE_RIGHTBRACKET, sc_rbracket},
    {SDL_SCANCODE_RETURN, sc_enter},
    {SDL_SCANCODE_KP_ENTER, sc_enter},
    {SDL_SCANCODE_LCTRL, sc_ctrl},
    {SDL_SCANCODE_RCTRL, sc_ctrl},
    {SDL_SCANCODE_A, sc_a},
    {SDL_SCANCODE_S, sc_s},
    {SDL_SCANCODE_D, sc_d},
    {SDL_SCANCODE_F, sc_f},
    {SDL_SCANCODE_G, sc_g},
    {SDL_SCANCODE_H, sc_h},
    {SDL_SCANCODE_J, sc_j},
    {SDL_SCANCODE_K, sc_k},
    {SDL_SCANCODE_L, sc_l},
    {SDL_SCANCODE_SEMICOLON, sc_semicolon},
    {SDL_SCANCODE_APOSTROPHE, sc_quote},
    {SDL_SCANCODE_GRAVE, sc_grave},
    {SDL_SCANCODE_LSHIFT, sc_lshift},
    {SDL_SCANCODE_BACKSLASH, sc_backslash},
    {SDL_SCANCODE_NONUSHASH, sc_backslash},
    {SDL_SCANCODE_Z, sc_z},
    {SDL_SCANCODE_X, sc_x},
    {SDL_SCANCODE_C, sc_c},
    {SDL_SCANCODE_V, sc_v},
    {SDL_SCANCODE_B, sc_b},
    {SDL_SCANCODE_N, sc_n},
    {SDL_SCANCODE_M, sc_m},
    {SDL_SCANCODE_COMMA, sc_comma},
    {SDL_SCANCODE_PERIOD, sc_period},
    {SDL_SCANCODE_SLASH, sc_slash},
    {SDL_SCANCODE_KP_DIVIDE, sc_slash},
    {SDL_SCANCODE_RSHIFT, sc_rshift},
    {SDL_SCANCODE_KP_MULTIPLY, sc_kp_multiply},
    {SDL_SCANCODE_LALT, sc_alt},
    {SDL_SCANCODE_RALT, sc_alt},
    {SDL_SCANCODE_SPACE, sc_space},
    {SDL_SCANCODE_CAPSLOCK, sc_capslock},
    {SDL_SCANCODE_F1, sc_f1},
    {SDL_SCANCODE_F2, sc_f2},
    {SDL_SCANCODE_F3, sc_f3},
    {SDL_SCANCODE_F4, sc_f4},
    {SDL_SCANCODE_F5, sc_f5},
    {SDL_SCANCODE_F6, sc_f6},
    {SDL_SCANCODE_F7, sc_f7},
    {SDL_SCANCODE_F8, sc_f8},
    {SDL_SCANCODE_F9, sc_f9},
    {SDL_SCANCODE_F10, sc_f10},
    {SDL_SCANCODE_NUMLOCKCLEAR, sc_numlock},
    {SDL_SCANCODE_SCROLLLOCK, sc_scrolllock},
    {SDL_SCANCODE_HOME, sc_home},
    {SDL_SCANCODE_KP_7, sc_home},
    {SDL_SCANCODE_UP, sc_up},
    {SDL_SCANCODE_KP_8, sc_up},
    {SDL_SCANCODE_PAGEUP, sc_page_up},
    {SDL_SCANCODE_KP_9, sc_page_up},
    {SDL_SCANCODE_KP_MINUS, sc_kp_minus},
    {SDL_SCANCODE_LEFT, sc_left},
    {SDL_SCANCODE_KP_4, sc_left},
    {SDL_SCANCODE_KP_5, sc_kp_5},
    {SDL_SCANCODE_RIGHT, sc_right},
    {SDL_SCANCODE_KP_6, sc_right},
    {SDL_SCANCODE_KP_PLUS, sc_kp_plus},
    {SDL_SCANCODE_END, sc_end},
    {SDL_SCANCODE_KP_1, sc_end},
    {SDL_SCANCODE_DOWN, sc_down},
    {SDL_SCANCODE_KP_2, sc_down},
    {SDL_SCANCODE_PAGEDOWN, sc_page_down},
    {SDL_SCANCODE_KP_3, sc_page_down},
    {SDL_SCANCODE_INSERT, sc_insert},
    {SDL_SCANCODE_KP_0, sc_insert},
    {SDL_SCANCODE_DELETE, sc_delete},
    {SDL_SCANCODE_KP_PERIOD, sc_delete},
    {SDL_SCANCODE_NONUSBACKSLASH, sc_102nd},
    {SDL_SCANCODE_F11, sc_f11},
    {SDL_SCANCODE_F12, sc_f12},
};

// With distinguish, Ctrl and Alt are the left keys only (the Shifts have codes of their own).
bool only_left(SDL_Scancode s) { return s == SDL_SCANCODE_RCTRL || s == SDL_SCANCODE_RALT; }

}  // namespace

// The first match is the only one, as no SDL key is repeated in the table.
q_ui8 set1_of_sdl_scancode(SDL_Scancode s)
{
    for (const Key_pair &k : key_pairs)
        if (k.sdl == s) return k.sc;
    return 0;
}

// With right Ctrl held, sc_ctrl is down without distinguish and up with it. For sc_lshift,
// distinguish decides whether the right Shift counts too; sc_rshift means the right one in both
// cases.
bool sdl_key_is_down(q_ui8 sc, bool distinguish)
{
    // SDL owns this array, indexed by scancode. It changes as events are pumped, so it shows the
    // state as of the last pump and not of the message being handled.
    const Uint8 *state = SDL_GetKeyboardState(nullptr);
    // The right Shift has a code of its own, so the loop below would not find it under sc_lshift.
    if (!distinguish && sc == sc_lshift && state[SDL_SCANCODE_RSHIFT]) return true;
    // The search goes on past a key that is up, because another with the same code may be down:
    // keypad Enter counts though Return is not pressed.
    for (const Key_pair &k : key_pairs)
        if (k.sc == sc && state[k.sdl] && !(distinguish && only_left(k.sdl))) return true;
    return false;
}
