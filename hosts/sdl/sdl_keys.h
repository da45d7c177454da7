// SDL scancodes as set-1 scan codes (extended flag dropped: the gray keys
// give the keypad codes, right Ctrl/Alt give the left ones).
#pragma once
#include <SDL.h>
#include "platform/types.h"

// 0 for a key the editor does not know.
q_ui8 set1_of_sdl_scancode(SDL_Scancode s);
// Whether the key of set-1 code sc is down in SDL's keyboard state; see
// Host::key_is_down for distinguish.
bool sdl_key_is_down(q_ui8 sc, bool distinguish);
