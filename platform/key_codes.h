// The virtual keys of set-1 scan codes and the key messages a keyboard sends,
// shared by the hosts that make key messages themselves (SDL, headless).
#pragma once
#include "platform/messages.h"

// The virtual-key byte of a scan code: letters and digits as their capital
// ASCII, the rest as the Win32 codes; 0 when the key has none.
q_ui8 vk_of_scan_code(q_ui8 sc);
// A key going down or up, as the SYS variant with the Alt context bit while
// Alt is held.
Q_msg key_message(q_ui8 sc, bool up, bool alt_held);
