// The message line: one row over the bottom key labels, for what the
// status field is too short to say (a file name, a count, a reason). Any
// part of the program shows a message with show_message; the main window
// draws it over its labels after every event and gives the labels back at
// the next key, click or second timer tick.
#pragma once
#include <cstddef>

inline constexpr std::size_t message_max = 160;  // bytes of a message kept

#if defined(__GNUC__)
#define TAMO_PRINTF_FORMAT __attribute__((format(printf, 1, 2)))
#else
#define TAMO_PRINTF_FORMAT
#endif

// Shows a message, made from format as printf makes it (so a text that is
// not a literal goes as show_message("%s", text)), in place of the one
// shown. The text is UTF-8, cut to message_max bytes at a character's
// start; a text that is not valid UTF-8 is shown as CP866 bytes.
void show_message(const char *format, ...) TAMO_PRINTF_FORMAT;

// The message shown, as made; empty when none is.
const char *message_text();

// For the main window: takes the message away; true when one was shown,
// so the labels under it are to be drawn again.
bool message_end();
// A timer tick: true from the second one after the message came, when it
// is time to take it away.
bool message_tick();
