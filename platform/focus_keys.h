// Keys held since before the window had the keyboard focus: the end of a
// chord typed into another window, or a key a program that died left down.
// They are not this editor's: their key-downs, repeats and key-up are
// dropped, and polling sees them up, until they have been released.
#pragma once
#include <bitset>
#include "platform/types.h"

class Focus_keys {
public:
    // The window got the focus; held(sc) tells whether set-1 code sc is down.
    template <class Held> void focus_gained(Held held)
    {
        for (int sc = 1; sc < 256; ++sc) stale.set(std::size_t(sc), held(q_ui8(sc)));
    }
    // A key message of code sc came: true when it is to be dropped. The
    // key-up of a stale key is dropped and ends its staleness.
    bool drop(q_ui8 sc, bool up);
    // Whether sc went down before the focus came and is still down.
    bool is_stale(q_ui8 sc) const { return stale.test(sc); }
    void mark_stale(q_ui8 sc) { stale.set(sc); }

private:
    std::bitset<256> stale;
};
