// SDL's text input as character messages: the text of the system's layout,
// dead keys, compose and input methods arrives as SDL_TEXTINPUT after the
// key's SDL_KEYDOWN (or alone, from an input method), and becomes one
// QM_UNICHAR a character, carrying the key's scan code. Text that comes of
// a key held with Ctrl or Alt is dropped: those keys are commands of the
// physical key. AltGr (X's ISO_Level3_Shift, which SDL reports as the right
// Alt, or KMOD_MODE) types: with the right Alt alone, a text other than the
// key's own letter is AltGr's.
#pragma once
#include <SDL.h>
#include <deque>
#include "platform/messages.h"

class Sdl_typing {
public:
    // A key went down (sc its set-1 code, 0 for none); the text that may
    // come right after it is its, dropped with the key when hidden.
    void key_down(const SDL_Keysym &k, q_ui8 sc, bool hidden = false);
    // Any other event: text after it belongs to no key.
    void other_event() { have_key = false; }
    // The messages of an SDL_TEXTINPUT's UTF-8 text, queued on out.
    void text(const char *utf8, std::deque<Q_msg> &out);

private:
    bool have_key = false, key_hidden = false;
    SDL_Keysym key{};
    q_ui8 key_sc = 0;
};
