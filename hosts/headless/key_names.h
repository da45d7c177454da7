// Key names of the headless scripts and the US layout used by `type`.
#pragma once
#include <string_view>
#include "platform/types.h"

// The set-1 scan code of a key name ("a", "F5", "PgDn", "sc:57"; case does
// not matter); false for an unknown name.
bool scan_code_of_key_name(std::string_view name, q_ui8 &sc);
// The key and Shift state that type c on a US keyboard; false when no key
// types it.
bool us_key_of_char(char c, q_ui8 &sc, bool &shift);
// The key `text` sends u with: an ASCII character's US key, a Cyrillic
// letter's key on the Russian (ЙЦУКЕН) layout, 0 for any other (a character
// of no key, as Windows' VK_PACKET).
q_ui8 layout_key_of_char(char32_t u);
