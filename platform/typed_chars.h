// The characters the window system makes of keys (its layout, dead keys,
// compose, input methods), as character messages after the key's down
// message: QM_CHAR in UTF-16 units, QM_UNICHAR whole, QM_DEADCHAR for a
// dead key waiting for the next, QM_SYSCHAR for keys held with Alt.
#pragma once
#include "platform/messages.h"

// A character that types: control codes (below 0x20, and 0x7F) act by
// their keys only; lone surrogates and values past U+10FFFF are none.
constexpr bool is_typed_char(char32_t u)
{
    return u >= 0x20 && u != 0x7F && u <= 0x10FFFF && !(u >= 0xD800 && u <= 0xDFFF);
}

// Whether the system makes a character of the key whose down message is
// being handled: the next key or character message queued is a QM_CHAR or
// QM_UNICHAR that types, or a QM_DEADCHAR. Such a key is typed by its
// character, never by its scan code as well.
bool key_makes_char();

// The character of a character message (QM_CHAR, QM_UNICHAR), or 0 when it
// gives none that types: half of a surrogate pair (the first half waits for
// the second), a control code, any other message.
char32_t char_of_message(const Q_msg &m);
